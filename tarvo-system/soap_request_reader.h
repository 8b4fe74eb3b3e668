// Reads the body of an incoming SOAP 1.2 request into its operation and its unscrambled values.
// The body must have exactly the form the client's builders write; anything else (another XML
// shape, a DTD, a wrong operation code, a value that does not unscramble) is refused. Pure: safe
// on any thread.

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include "kestrin/online/soap_operation.h"

namespace tarvo::system {

// Largest request body accepted, in bytes.
inline constexpr qsizetype kMaximumRequestBytes = 1024 * 1024;

struct SoapRequestReading {
    enum class Status {
        Read,           // `operation` and `values` are set
        BadValues,      // `operation` is known, but its values are not what it sends
        NotRecognised,  // the body is not a request of any operation of this service
    };

    Status status = Status::NotRecognised;
    const kestrin::SoapOperation* operation = nullptr;
    // Parameter key text to unscrambled value; keys as in the operation's parameter list.
    QHash<QString, QString> values;
    QString problem;  // why the request was refused; never quotes a value
};

// Reads `body` sent to `service`, unscrambling with `scramblerKey` (empty: the default key).
SoapRequestReading readSoapRequest(kestrin::SoapService service, const QByteArray& body,
                                   QByteArrayView scramblerKey);

}  // namespace tarvo::system
