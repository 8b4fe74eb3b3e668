// The transport of the service host setting "local": every request is answered by the
// tarvo-system stand-in linked into the application, with its own SQLite file in the user's data
// folder. The service is made at the first request (or use of service()), so a start-up that asks
// nothing of it pays nothing for it; the containers transfers left behind are swept apart from
// the requests, on a thread of its own, now and then after one. Used on the thread that made it.

#pragma once

#include <memory>

#include "app/service_client/service_transport.h"
#include "tarvo-system/container_sweeper.h"
#include "tarvo-system/system_service.h"

namespace tarvo {

class InProcessTransport : public ServiceTransport {
public:
    // The local service's base URL: a loopback address, so the builders accept credentials for it.
    static constexpr char kLocalServiceURL[] = "http://localhost";

    // A service with `options`; the empty database path means the default file. Its throttle
    // after failed log-ins reads `loginClock` (empty: the steady clock) and never waits.
    explicit InProcessTransport(system::SystemServiceOptions options = {},
                                system::LoginClock loginClock = {});
    ~InProcessTransport() override;

    kestrin::ServiceConfiguration configuration() const override;
    ServiceReply send(const kestrin::TarvSOAPRequest& request) override;
    void sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                   Completion completion) override;

    // The service itself (tests, and the data-sharing code once it records sharing).
    system::SystemService& service();

private:
    QByteArray m_scramblerKey;
    // Until the service is made.
    system::SystemServiceOptions m_options;
    system::LoginClock m_loginClock;
    std::unique_ptr<system::SystemService> m_service;
    // Goes first: its sweep under way ends before the service does.
    system::ContainerSweeper m_sweeper;
};

}  // namespace tarvo
