// Requests to the in-process service as the application's builders make them, and the fields of
// its replies.

#pragma once

#include <QString>
#include <QStringList>

#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/online/tarv_soap_request.h"
#include "tarvo-system/blob_store_access.h"

namespace tarvo::system {
class SystemService;
}

namespace tarvo::test {

// The blob emulator's account, as a service's configuration names it; its endpoint is empty when
// no emulator runs.
system::BlobStoreSettings emulatorStorage();

// Every parameter of the operation, "x" unless `given`.
kestrin::RequestDictionary filledRequest(kestrin::SoapOperationId id,
                                         const kestrin::RequestDictionary& given = {});

// The operation's request with the values, for a service on this machine, `device` in the
// caller's device header when given, answered by `service`: the fields of its restored result,
// empty when the reply holds none (the test then fails).
QStringList answerFields(system::SystemService& service, kestrin::SoapOperationId id,
                         const kestrin::RequestDictionary& values, const QString& device = {});
// The same request's whole reply body, empty when the request could not be built.
QByteArray answerBody(system::SystemService& service, kestrin::SoapOperationId id,
                      const kestrin::RequestDictionary& values, const QString& device = {});

// An account made through the service's own request (password "secret-<login>", e-mail address
// "<login>@example.com", no secret answer), logged in on the device its creation registered.
struct ServiceAccount {
    QString login;
    QString password;
    QString userUUID;
    QString deviceID;
};
ServiceAccount signUp(system::SystemService& service, const QString& login);

// The same, answered by the server program listening at `serverAddress` (e.g.
// "http://127.0.0.1:40123") over HTTP.
QStringList answerFieldsFrom(const QString& serverAddress, kestrin::SoapOperationId id,
                             const kestrin::RequestDictionary& values, const QString& device = {});

// The whole HTTP request the application's builders make for the operation, as a client writes it
// on a connection of its own to a server on this machine.
QByteArray httpRequestBytes(kestrin::SoapOperationId id, const kestrin::RequestDictionary& values,
                            const QString& device = {});
// The fields of the restored result in a reply body of the operation; empty when it holds none.
QStringList replyFields(const QByteArray& body, kestrin::SoapOperationId id);

}  // namespace tarvo::test
