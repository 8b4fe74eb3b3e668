// The actor rows' head shot.

#include "app/callsheet_panels/actor_row_head_shot.h"

#include "app/actors/actor_head_shot.h"
#include "app/shell/dialogs/send_notification_participant_cell_view.h"

namespace tarvo {

QPixmap actorRowHeadShot(kestrin::Production& production, kestrin::Actor& actor) {
    const QImage image = ActorHeadShot::imageForActor(production, actor);
    if (image.isNull()) {
        return SendNotificationParticipantCellView::genericUserImage(kActorRowHeadShotSide);
    }
    return QPixmap::fromImage(image.scaled(kActorRowHeadShotSide, kActorRowHeadShotSide,
                                           Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace tarvo
