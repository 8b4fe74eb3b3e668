#include "tarvo-system/notification_answers.h"

#include <QStringList>

#include "kestrin/online/soap_keys.h"
#include "tarvo-system/mail_outbox.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

const QString kEntrySeparator = QStringLiteral("<p>");

struct Recipient {
    QString participantUUID;
    QString phone;
    QString email;
};

NotificationDeliveryCode deliver(const Recipient& recipient, int messageType,
                                 const QString& subject, const QString& body,
                                 const MailOutbox& outbox) {
    const bool byText = (messageType == 1 || messageType == 3) && !recipient.phone.isEmpty() &&
                        outbox.send(QStringLiteral("sms:") + recipient.phone, subject, body);
    const bool byEmail = (messageType == 2 || messageType == 3) && !recipient.email.isEmpty() &&
                         outbox.send(recipient.email, subject, body);
    if (byText && byEmail) {
        return NotificationDeliveryCode::Both;
    }
    if (byText) {
        return NotificationDeliveryCode::Text;
    }
    return byEmail ? NotificationDeliveryCode::Email : NotificationDeliveryCode::NotDelivered;
}

}  // namespace

QString answerSendNotification(const QHash<QString, QString>& values, const QString& callerUUID,
                               SharingStore& sharing, const MailOutbox& outbox) {
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID).toLower();
    if (callerUUID.isEmpty() || !sharing.isMember(production, callerUUID)) {
        return notSharingAnswer();
    }
    const int messageType = answerValue(values, kestrin::TRSOAPMessageType).toInt();
    const QStringList entries = answerValue(values, kestrin::TRSOAPSendToParticipants)
                                    .split(kEntrySeparator, Qt::SkipEmptyParts);
    if (messageType < 1 || messageType > 3 || entries.isEmpty()) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The notification names no recipient."));
    }
    const QString sender = answerValue(values, kestrin::TRSOAPFileOwnerLastName);
    const QString subject = answerValue(values, kestrin::TRSOAPEmailSubject);
    const QString body =
        answerValue(values, kestrin::TRSOAPMessageBody) + QStringLiteral("\n\n— ") + sender;
    QStringList answers;
    for (const QString& entry : entries) {
        const QStringList fields = entry.split(u'|');
        const Recipient recipient{fields.value(0), fields.value(2).trimmed(),
                                  fields.value(3).trimmed()};
        if (recipient.participantUUID.isEmpty()) {
            continue;
        }
        const NotificationDeliveryCode code =
            fields.size() == 4 ? deliver(recipient, messageType, subject, body, outbox)
                               : NotificationDeliveryCode::NotDelivered;
        answers.append(recipient.participantUUID + u'|' + QString::number(static_cast<int>(code)));
    }
    return QStringLiteral("Success|") + answers.join(kEntrySeparator);
}

}  // namespace tarvo::system
