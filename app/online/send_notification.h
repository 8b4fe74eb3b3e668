// What the send-notification window sends and reads back: the recipients text of the ticked
// participants, the message type of the delivery choice, and the deliveries the service reports.

#pragma once

#include "app/shell/dialogs/send_notification_participant.h"
#include "app/shell/window_route.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace tarvo {

inline constexpr char kSendNotificationStoryboard[] = "SendNotification";
inline constexpr char kSendNotificationIdentifier[] = "sendNotificationWindowController";

enum class NotificationDelivery { Text = 1, Email = 2, Both = 3 };

// A delivery code the service gives a recipient it could not reach.
inline constexpr int kNotificationNotDelivered = 3;

using SendNotificationRecipients = QList<SendNotificationParticipantPtr>;

// The route that opens a new send-notification window for `participants`, with the subject and
// message prepared by the opener.
WindowRoute sendNotificationRoute(const SendNotificationRecipients& participants,
                                  const QString& subject, const QString& message);

// "<uuid>|<name>|<phone>|<e-mail>" of each ticked participant in list order, joined by "<p>". A
// separator inside a value would split its entry, so it becomes a space there.
QString recipientsText(const SendNotificationRecipients& participants);

// The recipients a reply names with a delivery code other than 3, from "uuid|code<p>uuid|code"
// (the result after its "Success|").
QStringList deliveredParticipantUUIDs(const QString& deliveries);

}  // namespace tarvo

Q_DECLARE_METATYPE(tarvo::SendNotificationParticipantPtr)
Q_DECLARE_METATYPE(tarvo::SendNotificationRecipients)
