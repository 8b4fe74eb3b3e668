// Writing the one-line SOAP 1.2 envelope. Written by hand rather than with a stream writer so the
// form stays exactly as the service expects: empty values as a start tag directly followed by its
// end tag, double-quoted attributes, no white space between tags.

#include "kestrin/online/soap_envelope.h"

namespace kestrin {

namespace {

// The ranges leave out the surrogates, U+FFFE and U+FFFF, along with most control characters.
bool isXmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

// Walks the UTF-16 units once and copies or replaces each, so the ampersand of a reference it has
// written is not escaped again: "Q&A" becomes "Q&amp;A".
std::optional<QString> xmlEscaped(QStringView text) {
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A high and a low surrogate together always form a character from U+10000 to U+10FFFF,
        // all of which XML allows, so the pair is copied without a further test. The extra
        // increment steps over the low half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            escaped += c;
            escaped += text[++i];
            continue;
        }
        // A surrogate that gets here has no partner, and one such unit makes the whole text
        // unusable.
        if (c.isSurrogate() || !isXmlCharacter(c.unicode())) {
            return std::nullopt;
        }
        switch (c.unicode()) {
            case u'&':
                escaped += QLatin1String("&amp;");
                break;
            case u'<':
                escaped += QLatin1String("&lt;");
                break;
            case u'>':
                escaped += QLatin1String("&gt;");
                break;
            case u'"':
                escaped += QLatin1String("&quot;");
                break;
            case u'\'':
                escaped += QLatin1String("&apos;");
                break;
            case u'\r':
                escaped += QLatin1String("&#13;");
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// The operation element is written as it stands, unlike the namespace and the values, so the
// caller must pass a valid XML name.
std::optional<QString> soapEnvelope(QStringView operationElement, QStringView serviceNamespace,
                                    SoapParameterBlock block, const QStringList& values) {
    const std::optional<QString> namespaceText = xmlEscaped(serviceNamespace);
    if (!namespaceText) {
        return std::nullopt;
    }
    QString envelope;
    // The declaration promises UTF-8, so whoever turns the returned text into bytes has to encode
    // it that way.
    envelope += QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    envelope += QLatin1String("<soap12:Envelope xmlns:xsi=\"") +
                QLatin1String(kXmlSchemaInstanceNamespace) + QLatin1String("\" xmlns:xsd=\"") +
                QLatin1String(kXmlSchemaNamespace) + QLatin1String("\" xmlns:soap12=\"") +
                QLatin1String(kSoap12EnvelopeNamespace) + QLatin1String("\">");
    envelope += QLatin1String("<soap12:Body>");
    envelope.append(QLatin1Char('<')).append(operationElement);
    // Declared as the default namespace, it also applies to the block and string elements inside,
    // which carry no prefix.
    envelope.append(QLatin1String(" xmlns=\"")).append(*namespaceText).append(QLatin1String("\">"));
    // With None the values are ignored. With the other two an empty list still writes the block's
    // start and end tags.
    if (block != SoapParameterBlock::None) {
        const QLatin1String blockName(block == SoapParameterBlock::Array ? "arr" : "asValue");
        envelope += QLatin1Char('<') + blockName + QLatin1Char('>');
        for (const QString& value : values) {
            const std::optional<QString> escaped = xmlEscaped(value);
            // One value that cannot be carried discards the whole envelope, so no request goes out
            // with a value missing or shifted.
            if (!escaped) {
                return std::nullopt;
            }
            envelope += QLatin1String("<string>") + *escaped + QLatin1String("</string>");
        }
        envelope += QLatin1String("</") + blockName + QLatin1Char('>');
    }
    envelope.append(QLatin1String("</")).append(operationElement).append(QLatin1Char('>'));
    envelope += QLatin1String("</soap12:Body></soap12:Envelope>");
    return envelope;
}

}  // namespace kestrin
