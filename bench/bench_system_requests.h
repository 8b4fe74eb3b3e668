// The Tarvo System's requests as the application's builders make them, for the service's
// benchmarks: in process, and as the HTTP bytes a client writes on a connection of its own.

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

#include "kestrin/online/service_configuration.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/online/tarv_soap_request.h"
#include "kestrin/online/tr_schedule_requests.h"

namespace tarvo::bench {

// The request the application sends for `id`, every parameter given ("x" where `values` has none),
// with `device` in the caller's device header when given.
inline kestrin::TarvSOAPRequest systemRequest(kestrin::SoapOperationId id,
                                              const QHash<QString, QString>& values,
                                              const QString& device = {}) {
    kestrin::RequestDictionary filled;
    for (const kestrin::SoapParameter& parameter : kestrin::soapOperation(id).parameters) {
        if (parameter.key != nullptr) {
            filled.insert(QString::fromLatin1(parameter.key), QStringLiteral("x"));
        }
    }
    for (auto it = values.begin(); it != values.end(); ++it) {
        filled.insert(it.key(), it.value());
    }
    kestrin::ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QStringLiteral("http://localhost"));
    configuration.utilitiesURL = configuration.serviceURL;
    kestrin::TarvSOAPRequest request =
        *kestrin::TRScheduleRequests(configuration).request(id, filled);
    request.setCallerDevice(device);
    return request;
}

// The whole HTTP request, as a client writes it to a server on this machine.
inline QByteArray httpRequestBytes(const kestrin::TarvSOAPRequest& request) {
    QByteArray bytes = "POST " + request.url().path().toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const kestrin::TarvSOAPRequest::Header& header : request.headers()) {
        if (header.first.compare("Host", Qt::CaseInsensitive) != 0 &&
            header.first.compare("Content-Length", Qt::CaseInsensitive) != 0) {
            bytes += header.first + ": " + header.second + "\r\n";
        }
    }
    bytes += "Content-Length: " + QByteArray::number(request.body().size()) + "\r\n\r\n";
    return bytes + request.body();
}

}  // namespace tarvo::bench
