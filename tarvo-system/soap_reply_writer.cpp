// Writing the stand-in's reply envelopes. The result element carries no attributes, so a client
// that looks for the literal "<elementResult>" tag finds it.

#include "tarvo-system/soap_reply_writer.h"

#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/service_configuration.h"
#include "kestrin/online/soap_envelope.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/online/soap_result_element.h"

namespace tarvo::system {

namespace {

QString envelopeOpening() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
               "<soap:Envelope xmlns:soap=\"%1\" xmlns:xsi=\"%2\" xmlns:xsd=\"%3\">"
               "<soap:Body>")
        .arg(QLatin1String(kestrin::kSoap12EnvelopeNamespace),
             QLatin1String(kestrin::kXmlSchemaInstanceNamespace),
             QLatin1String(kestrin::kXmlSchemaNamespace));
}

const QString kEnvelopeClosing = QStringLiteral("</soap:Body></soap:Envelope>");

// Escaped text, with characters XML cannot carry dropped (replies are built from stored values).
QString escapedForXml(const QString& text) {
    if (const std::optional<QString> escaped = kestrin::xmlEscaped(text)) {
        return *escaped;
    }
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') {
            if (!c.isSurrogate()) {
                kept += c;
            }
        }
    }
    return kestrin::xmlEscaped(kept).value_or(QString());
}

}  // namespace

QString withServiceStatus(kestrin::SoapService service, const QString& answer) {
    const qsizetype separator = answer.indexOf(u'|');
    const qsizetype length = separator < 0 ? answer.size() : separator;
    const QStringView status = QStringView(answer).left(length);
    for (const QLatin1String word : {QLatin1String("Success"), QLatin1String("Failure")}) {
        if (status.compare(word, Qt::CaseInsensitive) == 0) {
            const QString written =
                service == kestrin::SoapService::Account ? QString(word).toUpper() : QString(word);
            return written + answer.mid(length);
        }
    }
    return answer;
}

QByteArray soapResultReply(const kestrin::SoapOperation& operation, const QString& answer,
                           QByteArrayView scramblerKey) {
    const QString resultText = withServiceStatus(operation.service, answer);
    const QString element = QLatin1String(operation.element);
    const QString result = kestrin::soapResultElement(operation.id);
    const QString value = operation.scrambled
                              ? kestrin::stringWithEncryption(resultText, scramblerKey)
                              : escapedForXml(resultText);
    const QString body = envelopeOpening() + u'<' + element + QStringLiteral("Response xmlns=\"") +
                         kestrin::serviceNamespace(operation.service) + QStringLiteral("\"><") +
                         result + u'>' + value + QStringLiteral("</") + result +
                         QStringLiteral("></") + element + QStringLiteral("Response>") +
                         kEnvelopeClosing;
    return body.toUtf8();
}

QByteArray soapFaultReply(const QString& reason) {
    const QString body = envelopeOpening() +
                         QStringLiteral(
                             "<soap:Fault><soap:Code><soap:Value>soap:Sender"
                             "</soap:Value></soap:Code><soap:Reason>"
                             "<soap:Text xml:lang=\"en\">") +
                         escapedForXml(reason) +
                         QStringLiteral("</soap:Text></soap:Reason></soap:Fault>") +
                         kEnvelopeClosing;
    return body.toUtf8();
}

}  // namespace tarvo::system
