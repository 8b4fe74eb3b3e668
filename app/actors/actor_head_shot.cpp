// Actor photos of the casting rows.

#include "app/actors/actor_head_shot.h"

#include "kestrin/core/repository.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/attachment_row_state.h"
#include "kestrin/notes/head_shot_reference.h"
#include "kestrin/records/attachment.h"

namespace tarvo {

namespace {

// Actors and crew members name their photo the same way.
template <class Person>
QImage imageForPerson(kestrin::Production& production, Person& person) {
    const QString key = person.headShotAttachmentUUID();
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
            // The person stops naming the photo; when that cannot be written the record keeps
            // what the file holds, and the photo is asked for again next time.
            (void)kestrin::forgetMissingHeadShot(person);
            return QImage();
        case kestrin::AttachmentRowState::Unknown:
            break;
    }
    return QImage();
}

}  // namespace

QImage ActorHeadShot::imageForActor(kestrin::Production& production, kestrin::Actor& actor) {
    return imageForPerson(production, actor);
}

QImage ActorHeadShot::imageForParticipant(kestrin::Production& production,
                                          kestrin::Participant& participant) {
    return imageForPerson(production, participant);
}

}  // namespace tarvo
