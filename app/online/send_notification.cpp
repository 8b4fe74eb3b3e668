/*
 * Turns the ticked participants into the text a request carries, and the reply's text into the
 * participants that were reached. Both texts use the same two separators, "|" between fields and
 * "<p>" between entries. The route hands the window its participants, subject and message under
 * names that the window must read back unchanged.
 */
#include "app/online/send_notification.h"

#include <QVariant>

namespace tarvo {

namespace {

const QString kEntrySeparator = QStringLiteral("<p>");

// "A|B<p>C" becomes "A B C".
QString withoutSeparators(QString value) {
    return value.replace(kEntrySeparator, QStringLiteral(" ")).replace(u'|', u' ');
}

}  // namespace

WindowRoute sendNotificationRoute(const SendNotificationRecipients& participants,
                                  const QString& subject, const QString& message) {
    WindowRoute route = singleWindowRoute(kSendNotificationStoryboard, kSendNotificationIdentifier,
                                          "SendNotificationViewController");
    route.alwaysNew = true;
    route.arguments = {
        {QStringLiteral("participants"), QVariant::fromValue(participants)},
        {QStringLiteral("subject"), subject},
        {QStringLiteral("message"), message},
    };
    return route;
}

QString recipientsText(const SendNotificationRecipients& participants) {
    QStringList entries;
    for (const SendNotificationParticipantPtr& participant : participants) {
        // Null entries are skipped like unticked ones, so with nobody ticked the text is empty.
        if (!participant || !participant->selected) {
            continue;
        }
        entries.append(QStringList{withoutSeparators(participant->participantUUID),
                                   withoutSeparators(participant->participantName),
                                   withoutSeparators(participant->phone),
                                   withoutSeparators(participant->email)}
                           .join(u'|'));
    }
    return entries.join(kEntrySeparator);
}

QStringList deliveredParticipantUUIDs(const QString& deliveries) {
    QStringList delivered;
    for (const QString& entry : deliveries.split(kEntrySeparator, Qt::SkipEmptyParts)) {
        const QStringList fields = entry.split(u'|');
        // "u1|1<p>u2|3" gives only u1. An entry without a code reads as 0 and so counts as
        // delivered.
        if (fields.value(1).toInt() != kNotificationNotDelivered) {
            delivered.append(fields.value(0));
        }
    }
    return delivered;
}

}  // namespace tarvo
