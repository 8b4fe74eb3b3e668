// The SOAP 1.2 reply bodies of the stand-in service: the result envelope that carries one
// operation's result text ("<element>Response><element>Result>...") with its status in its
// service's form, and a fault for a body that is no request of the service. Pure: safe on any
// thread.

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "kestrin/online/service_configuration.h"

namespace kestrin {
struct SoapOperation;
}

namespace tarvo::system {

// `answer` with the status in its field 0 written as `service` writes it: "SUCCESS" / "FAILURE"
// for the account service, "Success" / "Failure" for the others. Answers are made in either form;
// a field 0 that is no status is left as it is.
QString withServiceStatus(kestrin::SoapService service, const QString& answer);

// The reply envelope of `operation` carrying `answer`, its status written as the operation's
// service writes it (withServiceStatus), scrambled with `scramblerKey` when the operation's values
// are scrambled (the client reads the result element and unscrambles it).
QByteArray soapResultReply(const kestrin::SoapOperation& operation, const QString& answer,
                           QByteArrayView scramblerKey);

// A SOAP 1.2 fault with the code "soap:Sender" and `reason` (plain text; escaped here).
QByteArray soapFaultReply(const QString& reason);

}  // namespace tarvo::system
