// The actor rows' head shot.

#include "app/callsheet_panels/actor_row_head_shot.h"

#include "app/actors/actor_head_shot.h"
#include "app/shell/dialogs/send_notification_participant_cell_view.h"

#include <QPixmapCache>

namespace tarvo {

// Carries a head shot from the actor's record to the pixmap a row paints: it is read and shrunk as
// an image, null when there is none, and only the last step turns null into the shared generic
// picture. Proportions are kept, so 52 by 104 becomes 13 by 26.
QImage rowSizedHeadShot(const QImage& image) {
    return image.isNull() ? QImage()
                          : image.scaled(kActorRowHeadShotSide, kActorRowHeadShotSide,
                                         Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage actorRowHeadShot(kestrin::Production& production, kestrin::Actor& actor) {
    return rowSizedHeadShot(ActorHeadShot::imageForActor(production, actor));
}

QPixmap actorRowHeadShotPixmap(const QImage& headShot) {
    if (!headShot.isNull()) {
        return QPixmap::fromImage(headShot);
    }
    const QString key = QStringLiteral("tarvo-actor-row-generic-user");
    QPixmap generic;
    // The cache may drop entries at any time, so a miss redraws the picture.
    if (!QPixmapCache::find(key, &generic)) {
        generic = SendNotificationParticipantCellView::genericUserImage(kActorRowHeadShotSide);
        QPixmapCache::insert(key, generic);
    }
    return generic;
}

}  // namespace tarvo
