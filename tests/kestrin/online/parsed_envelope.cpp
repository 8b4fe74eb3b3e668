// Strict reader of request envelopes for the online request tests.

#include "parsed_envelope.h"

#include <QXmlStreamReader>

#include "kestrin/online/soap_envelope.h"

namespace tarvo::test {

namespace {

// Next start or end element, skipping nothing else: any text between tags is an error.
QXmlStreamReader::TokenType nextTag(QXmlStreamReader& reader, QString& error) {
    // Only the start of the document is passed over. Text, including line breaks and indentation
    // between tags, is an error, and so are comments and processing instructions; the envelope has
    // to be written without any filler.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement ||
            token == QXmlStreamReader::EndDocument) {
            return token;
        }
        if (token == QXmlStreamReader::Invalid) {
            error = reader.errorString();
            return token;
        }
        if (token != QXmlStreamReader::StartDocument) {
            error = QStringLiteral("unexpected content: ") + reader.tokenString();
            return QXmlStreamReader::Invalid;
        }
    }
    // Reached when the reader was already at its end on entry. No message is set in that case, so
    // the caller's own text is the one that tells what was missing.
    return QXmlStreamReader::Invalid;
}

}  // namespace

// Walks the one accepted shape in document order: Envelope, Body, an operation element, and in it
// at most one block holding string elements. An empty error means success; on failure the fields
// read up to that point stay filled, so callers have to look at error first.
ParsedEnvelope parseEnvelope(const QByteArray& body) {
    ParsedEnvelope parsed;
    // Refers to the field in the result, so what nextTag writes is returned with it.
    QString& error = parsed.error;
    // Compared byte for byte, so single quotes, another letter case in the encoding or a byte
    // order mark in front are refused.
    if (!body.startsWith(R"(<?xml version="1.0" encoding="utf-8"?>)")) {
        error = QStringLiteral("missing XML declaration");
        return parsed;
    }
    const QString soap = QString::fromLatin1(kestrin::kSoap12EnvelopeNamespace);
    QXmlStreamReader reader(body);
    // The token is tested first, so the name and namespace belong to a start element. Comparing
    // the namespace leaves the sender free to choose the prefix.
    if (nextTag(reader, error) != QXmlStreamReader::StartElement || reader.name() != u"Envelope" ||
        reader.namespaceUri() != soap) {
        // Appended and not assigned, which keeps a message from nextTag in front of this one.
        error += QStringLiteral(" / no SOAP 1.2 Envelope");
        return parsed;
    }
    if (nextTag(reader, error) != QXmlStreamReader::StartElement || reader.name() != u"Body" ||
        reader.namespaceUri() != soap) {
        error += QStringLiteral(" / no SOAP 1.2 Body");
        return parsed;
    }
    if (nextTag(reader, error) != QXmlStreamReader::StartElement) {
        error += QStringLiteral(" / no operation element");
        return parsed;
    }
    parsed.operationElement = reader.name().toString();
    parsed.operationNamespace = reader.namespaceUri().toString();
    // A start tag here opens the block. An end tag closes an operation without one; it skips the
    // branch and is the first of the three closing tags counted below.
    auto token = nextTag(reader, error);
    if (token == QXmlStreamReader::StartElement) {
        parsed.blockName = reader.name().toString();
        if (reader.namespaceUri() != parsed.operationNamespace) {
            error = QStringLiteral("block outside the service namespace");
            return parsed;
        }
        while ((token = nextTag(reader, error)) == QXmlStreamReader::StartElement) {
            if (reader.name() != u"string" || reader.namespaceUri() != parsed.operationNamespace) {
                error = QStringLiteral("unexpected element ") + reader.name().toString();
                return parsed;
            }
            // Leaves the reader on the string's own end tag, so the next nextTag gives either
            // another string or the end of the block. An empty element adds an empty value, which
            // keeps the positions of the others; an element nested inside is an error.
            parsed.values.append(
                reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
            if (reader.hasError()) {
                error = reader.errorString();
                return parsed;
            }
        }
        if (token != QXmlStreamReader::EndElement) {
            error += QStringLiteral(" / block not closed");
            return parsed;
        }
        // Moves from the block's end to the operation's, so both paths enter the loop below with
        // the same tag in hand.
        token = nextTag(reader, error);
    }
    // Operation element, Body and Envelope close, and nothing follows.
    for (int closing = 0; closing < 3; ++closing) {
        // Each pass checks the tag read before it and then reads on, so after the third pass token
        // holds whatever follows the Envelope.
        if (token != QXmlStreamReader::EndElement) {
            error += QStringLiteral(" / unexpected element after the block");
            return parsed;
        }
        token = nextTag(reader, error);
    }
    if (token != QXmlStreamReader::EndDocument || reader.hasError()) {
        error += QStringLiteral(" / trailing content ") + reader.errorString();
    }
    return parsed;
}

}  // namespace tarvo::test
