// One recipient of a notification (a crew participant or an actor), as the places that send
// notifications list them for the send-notification window. A plain value; nothing is stored.

#pragma once

#include <QString>
#include <memory>

namespace tarvo {

// Main thread only. Shared between the recipient list and the cells that show it.
struct SendNotificationParticipant {
    QString participantUUID;  // a participant's or, for an actor, the actor's UUID
    QString participantName;  // full name
    QString title;            // title in the department; empty for actors
    QString phone;
    QString email;
    QString headShotAttachmentUUID;  // the Attachment holding the head shot, or empty
    bool selected = false;           // on; every builder creates its recipients on
};

using SendNotificationParticipantPtr = std::shared_ptr<SendNotificationParticipant>;

}  // namespace tarvo
