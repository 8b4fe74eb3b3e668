// Actor photos of the casting rows.

#include "app/actors/actor_head_shot.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/single_save.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/attachment_row_state.h"
#include "kestrin/records/attachment.h"

namespace tarvo {

QImage ActorHeadShot::imageForActor(kestrin::Production& production, kestrin::Actor& actor) {
    const QString key = actor.headShotAttachmentUUID();
    if (key.isEmpty()) {
        return QImage();
    }
    switch (kestrin::attachmentRowStateForUUID(production, key)) {
        case kestrin::AttachmentRowState::Live: {
            const auto attachment = kestrin::getRecordForUUID<kestrin::Attachment>(production, key);
            const auto thumbnail =
                attachment ? kestrin::getThumbnail(*attachment) : std::optional<QByteArray>();
            return thumbnail ? QImage::fromData(*thumbnail) : QImage();
        }
        case kestrin::AttachmentRowState::Missing:
        case kestrin::AttachmentRowState::Deleted:
            // The actor stops naming the photo; when that cannot be written the record keeps
            // what the file holds, and the photo is asked for again next time.
            actor.setHeadShotAttachmentUUID(QString());
            if (!actor.save()) {
                kestrin::putBackAfterFailedSave(production, actor);
            }
            return QImage();
        case kestrin::AttachmentRowState::Unknown:
            break;
    }
    return QImage();
}

}  // namespace tarvo
