// Requests to an in-process SystemService as the application builds them, for the service's
// tests: accounts made through the service itself, and replies read back as their fields.

#pragma once

#include <QString>
#include <QStringList>

#include "kestrin/online/soap_operation.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "tarvo-system/system_service.h"

namespace tarvo::test {

QString keyText(const char* key);
// A new lower-case UUID.
QString newUUID();

class ServiceTestClient {
public:
    explicit ServiceTestClient(system::SystemService& service) : m_service(service) {}

    // Values "x" for every parameter of the operation.
    static kestrin::RequestDictionary filled(kestrin::SoapOperationId id);

    // The reply's fields; `device` goes in the caller's device header when given.
    QStringList post(kestrin::SoapOperationId id, const kestrin::RequestDictionary& values,
                     const QString& device = {}) const;
    // An account of the login, with the password "secret-1": SUCCESS, its UUID and its device.
    QStringList addAccount(const QString& login) const;

private:
    system::SystemService& m_service;
};

}  // namespace tarvo::test
