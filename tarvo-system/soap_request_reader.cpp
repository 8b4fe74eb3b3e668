// Envelope reading for the stand-in service: a strict walk over the one form the builders write,
// then the operation code and every value checked and unscrambled.

#include "tarvo-system/soap_request_reader.h"

#include <QStringList>
#include <QXmlStreamReader>

#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/service_configuration.h"
#include "kestrin/online/soap_envelope.h"

namespace tarvo::system {

namespace {

using Status = SoapRequestReading::Status;

SoapRequestReading refused(Status status, QString problem,
                           const kestrin::SoapOperation* operation = nullptr) {
    SoapRequestReading reading;
    reading.status = status;
    reading.operation = operation;
    reading.problem = std::move(problem);
    return reading;
}

// Next token that matters: start and end elements. Comments, processing instructions and
// whitespace between elements are passed over; a DTD, an entity reference or text outside a
// value make the body unreadable.
QXmlStreamReader::TokenType nextElementToken(QXmlStreamReader& reader) {
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
            case QXmlStreamReader::StartElement:
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return token;
            case QXmlStreamReader::Characters:
                if (reader.isWhitespace()) {
                    continue;
                }
                return QXmlStreamReader::Invalid;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                return QXmlStreamReader::Invalid;
            default:
                continue;
        }
    }
    return QXmlStreamReader::Invalid;
}

bool isElement(const QXmlStreamReader& reader, QLatin1String name, const QString& ns) {
    return reader.name() == name && reader.namespaceUri() == ns;
}

// The texts of the <string> children of the parameter block; the reader is at the block's start.
// Gives false when the block holds anything else.
bool readStrings(QXmlStreamReader& reader, const QString& ns, QStringList& texts) {
    for (;;) {
        const QXmlStreamReader::TokenType token = nextElementToken(reader);
        if (token == QXmlStreamReader::EndElement) {
            return true;  // end of the block
        }
        if (token != QXmlStreamReader::StartElement ||
            !isElement(reader, QLatin1String("string"), ns)) {
            return false;
        }
        QString text;
        for (;;) {
            const QXmlStreamReader::TokenType inner = reader.readNext();
            if (inner == QXmlStreamReader::Characters) {
                text += reader.text();
            } else if (inner == QXmlStreamReader::EndElement) {
                break;
            } else if (inner != QXmlStreamReader::Comment) {
                return false;
            }
        }
        texts.append(text);
    }
}

}  // namespace

SoapRequestReading readSoapRequest(kestrin::SoapService service, const QByteArray& body,
                                   QByteArrayView scramblerKey) {
    if (body.isEmpty() || body.size() > kMaximumRequestBytes) {
        return refused(Status::NotRecognised, QStringLiteral("empty or oversized request body"));
    }
    const QString soapNs = QString::fromLatin1(kestrin::kSoap12EnvelopeNamespace);
    const QString serviceNs = kestrin::serviceNamespace(service);

    // A DTD is refused as soon as it is met, so no declared entity is ever expanded.
    QXmlStreamReader reader(body);

    if (nextElementToken(reader) != QXmlStreamReader::StartElement ||
        !isElement(reader, QLatin1String("Envelope"), soapNs)) {
        return refused(Status::NotRecognised, QStringLiteral("no SOAP 1.2 envelope"));
    }
    if (nextElementToken(reader) != QXmlStreamReader::StartElement ||
        !isElement(reader, QLatin1String("Body"), soapNs)) {
        return refused(Status::NotRecognised, QStringLiteral("no SOAP body"));
    }
    if (nextElementToken(reader) != QXmlStreamReader::StartElement ||
        reader.namespaceUri() != serviceNs) {
        return refused(Status::NotRecognised, QStringLiteral("no operation of this service"));
    }
    const kestrin::SoapOperation* operation =
        kestrin::soapOperationForElement(service, reader.name());
    if (operation == nullptr) {
        return refused(Status::NotRecognised, QStringLiteral("unknown operation element"));
    }

    QStringList texts;
    const QXmlStreamReader::TokenType afterOperation = nextElementToken(reader);
    if (operation->block == kestrin::SoapParameterBlock::None) {
        if (afterOperation != QXmlStreamReader::EndElement) {
            return refused(Status::BadValues, QStringLiteral("unexpected parameter block"),
                           operation);
        }
    } else {
        const QLatin1String blockName(
            operation->block == kestrin::SoapParameterBlock::Array ? "arr" : "asValue");
        if (afterOperation != QXmlStreamReader::StartElement ||
            !isElement(reader, blockName, serviceNs) || !readStrings(reader, serviceNs, texts) ||
            nextElementToken(reader) != QXmlStreamReader::EndElement) {
            return refused(Status::BadValues, QStringLiteral("malformed parameter block"),
                           operation);
        }
    }
    // </Body></Envelope> and nothing after them.
    if (nextElementToken(reader) != QXmlStreamReader::EndElement ||
        nextElementToken(reader) != QXmlStreamReader::EndElement ||
        nextElementToken(reader) != QXmlStreamReader::EndDocument || reader.hasError()) {
        return refused(Status::BadValues, QStringLiteral("malformed envelope"), operation);
    }

    const qsizetype expected =
        static_cast<qsizetype>(operation->parameters.size()) + (operation->code ? 1 : 0);
    if (texts.size() != expected) {
        return refused(Status::BadValues, QStringLiteral("wrong number of values"), operation);
    }
    qsizetype index = 0;
    if (operation->code != nullptr) {
        bool ok = false;
        const QString code = kestrin::stringWithDecryption(texts[index++], scramblerKey, &ok);
        if (!ok || code != QLatin1String(operation->code)) {
            return refused(Status::BadValues, QStringLiteral("wrong operation code"), operation);
        }
    }

    SoapRequestReading reading;
    reading.status = Status::Read;
    reading.operation = operation;
    for (const kestrin::SoapParameter& parameter : operation->parameters) {
        const QString& text = texts[index++];
        if (parameter.key == nullptr) {
            if (!text.isEmpty()) {
                return refused(Status::BadValues, QStringLiteral("unexpected fixed value"),
                               operation);
            }
            continue;
        }
        QString value = text;
        if (operation->scrambled) {
            bool ok = false;
            value = kestrin::stringWithDecryption(text, scramblerKey, &ok);
            if (!ok) {
                return refused(Status::BadValues, QStringLiteral("a value does not unscramble"),
                               operation);
            }
        }
        reading.values.insert(QString::fromLatin1(parameter.key), value);
    }
    return reading;
}

}  // namespace tarvo::system
