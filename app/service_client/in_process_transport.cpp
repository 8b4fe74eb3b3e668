// Requests to the in-process stand-in service: the request's path and body go straight to it.

#include "app/service_client/in_process_transport.h"

#include <QMetaObject>
#include <QPointer>

namespace tarvo {

namespace {

// The in-process service answers on the window's thread: a wait after failed log-ins there would
// freeze the application, and would guard nothing, since the service's file lies in the user's own
// folder. A network service waits for real.
class NoWaitSleeper : public system::Sleeper {
public:
    void sleep(std::chrono::milliseconds) override {}
};

}  // namespace

InProcessTransport::InProcessTransport(system::SystemServiceOptions options)
    : m_scramblerKey(options.scramblerKey),
      m_service(std::make_unique<system::SystemService>(std::move(options),
                                                        std::make_shared<NoWaitSleeper>())) {}

InProcessTransport::~InProcessTransport() = default;

kestrin::ServiceConfiguration InProcessTransport::configuration() const {
    kestrin::ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QString::fromLatin1(kLocalServiceURL));
    configuration.utilitiesURL = configuration.serviceURL;
    configuration.scramblerKey = m_scramblerKey;
    return configuration;
}

ServiceReply InProcessTransport::send(const kestrin::TarvSOAPRequest& request) {
    if (request.method() != QLatin1String("POST")) {
        return ServiceReply::failure(QStringLiteral("the local service only answers POST"));
    }
    const system::SystemReply reply =
        m_service->handle(request.url().path(), request.body(), request.headers());
    if (reply.httpStatus != 200) {
        return ServiceReply::failure(
            QStringLiteral("the local service refused the request (status %1)")
                .arg(reply.httpStatus),
            reply.httpStatus, reply.body);
    }
    return ServiceReply::success(reply.body, reply.httpStatus);
}

void InProcessTransport::sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                                   Completion completion) {
    if (context == nullptr || !completion) {
        return;
    }
    // Answered now, delivered later through the context's event loop, as a network reply would be.
    const ServiceReply reply = send(request);
    QMetaObject::invokeMethod(
        context, [reply, completion = std::move(completion)] { completion(reply); },
        Qt::QueuedConnection);
}

}  // namespace tarvo
