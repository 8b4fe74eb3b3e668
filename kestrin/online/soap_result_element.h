// The element of a service reply that carries an operation's result: the operation's element
// with "Result" appended, except where the service names it apart. Shared by the clients that read
// replies and the stand-in service that writes them.

#pragma once

#include "kestrin/online/soap_operation.h"

#include <QString>

namespace kestrin {

QString soapResultElement(SoapOperationId operation);

}  // namespace kestrin
