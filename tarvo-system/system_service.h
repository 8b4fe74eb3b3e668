// The online service's stand-in: answers a SOAP request body with the service's reply text.

#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo::system {

class SystemService {
public:
    // The reply body for a POST of `body` to `path` ("/AccountService.asmx" ...).
    QByteArray handle(const QString& path, const QByteArray& body);
};

}  // namespace tarvo::system
