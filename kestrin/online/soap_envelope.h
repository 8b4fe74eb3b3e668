// The SOAP 1.2 envelope of an online request, written as one line in a fixed form:
//   <?xml ...?><soap12:Envelope xmlns:xsi=".." xmlns:xsd=".." xmlns:soap12="..">
//   <soap12:Body><OPERATION xmlns="SERVICE-NS"><BLOCK><string>v1</string>...</BLOCK></OPERATION>
//   </soap12:Body></soap12:Envelope>
// Every value is XML-escaped, whatever produced it.

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace kestrin {

enum class SoapParameterBlock {
    ValueList,  // <asValue><string>..</string>...</asValue>
    Array,      // <arr><string>..</string>...</arr>
    None,       // the operation element is empty
};

inline constexpr char kSoap12EnvelopeNamespace[] = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr char kXmlSchemaNamespace[] = "http://www.w3.org/2001/XMLSchema";
inline constexpr char kXmlSchemaInstanceNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";

// The envelope text, or nothing when a value holds a character that XML 1.0 cannot carry at all
// (a control character other than tab, line feed and carriage return, or an unpaired surrogate).
std::optional<QString> soapEnvelope(QStringView operationElement, QStringView serviceNamespace,
                                    SoapParameterBlock block, const QStringList& values);

// `text` escaped for element content and attribute values: & < > " ' and carriage return (which
// a parser would otherwise turn into a line feed) become references. Nothing for text that XML
// cannot carry.
std::optional<QString> xmlEscaped(QStringView text);

}  // namespace kestrin
