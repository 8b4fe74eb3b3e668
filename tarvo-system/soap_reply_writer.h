// The SOAP 1.2 reply bodies of the stand-in service: the result envelope that carries one
// operation's result text ("<element>Response><element>Result>..."), and a fault for a body that
// is no request of the service. Pure: safe on any thread.

#pragma once

#include <QByteArray>
#include <QString>

namespace kestrin {
struct SoapOperation;
}

namespace tarvo::system {

// The reply envelope of `operation` carrying `resultText`, scrambled with `scramblerKey` when the
// operation's values are scrambled (the client reads the result element and unscrambles it).
QByteArray soapResultReply(const kestrin::SoapOperation& operation, const QString& resultText,
                           QByteArrayView scramblerKey);

// A SOAP 1.2 fault with the code "soap:Sender" and `reason` (plain text; escaped here).
QByteArray soapFaultReply(const QString& reason);

}  // namespace tarvo::system
