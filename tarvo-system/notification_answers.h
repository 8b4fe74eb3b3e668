// The service's answer to a notification a participant sends about a production: each recipient
// gets it by text message, e-mail or both, written to the service's outbox.

#pragma once

#include <QHash>
#include <QString>

namespace tarvo::system {

class MailOutbox;
class SharingStore;

// Delivery codes of the answer, per recipient.
enum class NotificationDeliveryCode { Text = 1, Email = 2, NotDelivered = 3, Both = 4 };

// "Success|<uuid>|<code><p><uuid>|<code>..." for a live participant `callerUUID` of the
// production; a recipient without the phone or e-mail address the message type needs, or whose
// entry is malformed, gets code 3. "Failure|..." for anyone else or a message without recipients.
QString answerSendNotification(const QHash<QString, QString>& values, const QString& callerUUID,
                               SharingStore& sharing, const MailOutbox& outbox);

}  // namespace tarvo::system
