/*
 * Turns a service reply into fields and words its failures for the user. Reading stops early, with
 * the failed flag still at its initial true and no fields, when no reply came or the result can't
 * be restored; only the reason then says what happened. The wording methods work from what the
 * reading left.
 */
#include "app/online/sharing_answer.h"

#include "app/online/tr.h"
#include "app/service_client/service_transport.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "tarvo-system/system_service.h"

namespace tarvo {

QStringList SharingAnswer::values() const {
    // value(0) is an empty string when there are no fields, so an unread answer gives an empty
    // list. "Success|7" gives {"7"}, and "7" alone gives the same.
    if (fields.value(0).compare(QLatin1String("Success"), Qt::CaseInsensitive) == 0) {
        return fields.mid(1);
    }
    return fields;
}

QString SharingAnswer::told() const {
    // "Failure|<code>|<message>"
    if (fields.size() >= 3 && fields.value(0) == QLatin1String("Failure") &&
        fields.value(1).startsWith(u'-')) {
        // "Failure|-5|a|b" is told as "a|b (-5)": the message may itself hold the separator, so
        // its pieces are joined again.
        return QStringLiteral("%1 (%2)").arg(fields.mid(2).join(u'|').trimmed(), fields.value(1));
    }
    if (!reason.isEmpty()) {
        return reason;
    }
    return text.isEmpty() ? online::Tr::tr("the service gave no answer") : text;
}

QString SharingAnswer::failureText() const {
    // A storage service that does not answer is named, not quoted with its code.
    if (fields.value(2) == QLatin1String(system::kStorageNotAnswering)) {
        return online::Tr::tr("the storage service is not answering");
    }
    const QLatin1String failure("Failure|");
    return text.startsWith(failure) ? text.mid(failure.size()) : told();
}

SharingAnswer readSharingAnswer(const ServiceReply& reply, kestrin::SoapOperationId operation,
                                QByteArrayView scramblerKey) {
    SharingAnswer answer;
    if (!reply.ok) {
        answer.reason = reply.errorMessage.isEmpty() ? online::Tr::tr("no reply from the service")
                                                     : reply.errorMessage;
        return answer;
    }
    const QString tag =
        QLatin1String(kestrin::soapOperation(operation).element) + QStringLiteral("Result");
    const QString value = kestrin::valueForTag(QString::fromUtf8(reply.body), tag).trimmed();
    bool readable = false;
    answer.text =
        value.isEmpty() ? QString() : kestrin::stringWithDecryption(value, scramblerKey, &readable);
    if (!readable) {
        answer.reason = online::Tr::tr("the reply cannot be read");
        return answer;
    }
    answer.fields = answer.text.split(QLatin1Char('|'));
    answer.failed = answer.text.contains(QLatin1String("Failure"));
    // Skips the eight characters of "Failure|".
    answer.reason = answer.failed ? answer.text.mid(8) : QString();
    return answer;
}

}  // namespace tarvo
