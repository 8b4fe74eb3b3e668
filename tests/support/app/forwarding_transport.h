// A transport that passes every request on to another one, with its configuration: a test's
// transport derives from it and overrides only what it does differently.

#pragma once

#include "app/service_client/service_transport.h"

#include <utility>

namespace tarvo::test {

class ForwardingTransport : public ServiceTransport {
public:
    explicit ForwardingTransport(ServiceTransport& service) : m_service(service) {}
    kestrin::ServiceConfiguration configuration() const override {
        return m_service.configuration();
    }
    ServiceReply send(const kestrin::TarvSOAPRequest& request) override {
        return m_service.send(request);
    }
    void sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                   Completion completion) override {
        m_service.sendAsync(request, context, std::move(completion));
    }

protected:
    ServiceTransport& service() const { return m_service; }

private:
    ServiceTransport& m_service;
};

}  // namespace tarvo::test
