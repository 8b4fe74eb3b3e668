// The transport to a Tarvo System on the network: each request is POSTed with Qt Network, never
// answered from a cache and never redirected. The synchronous form waits in a local event loop
// up to the request's time-out. Lives on the thread that made it (its network manager does too).

#pragma once

#include <QNetworkAccessManager>

#include "app/service_client/service_transport.h"

class QNetworkReply;

namespace tarvo {

class HttpsTransport : public ServiceTransport {
public:
    explicit HttpsTransport(kestrin::ServiceConfiguration configuration);
    ~HttpsTransport() override;

    // The configuration for a service host setting: a host name gives https://host, a URL with a
    // scheme is taken as it is (the builders refuse plain http for credentials except on loopback).
    static kestrin::ServiceConfiguration configurationForHosts(const QString& serviceHost,
                                                               const QString& utilitiesHost);

    kestrin::ServiceConfiguration configuration() const override { return m_configuration; }
    ServiceReply send(const kestrin::TarvSOAPRequest& request) override;
    void sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                   Completion completion) override;

private:
    // Starts the POST with a total time-out; nothing when the URL's scheme is not http(s).
    QNetworkReply* start(const kestrin::TarvSOAPRequest& request);
    static ServiceReply replyFrom(QNetworkReply* reply);

    kestrin::ServiceConfiguration m_configuration;
    QNetworkAccessManager m_manager;
};

}  // namespace tarvo
