// Requests to the in-process stand-in service: the request's path and body go straight to it.

#include "app/service_client/in_process_transport.h"

#include <QMetaObject>
#include <QPointer>

#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/system_logging.h"

namespace tarvo {

// The service is given no wait after failed log-ins: it answers on the window's thread, where a
// wait would freeze the application, so a try too soon after failures is refused at once instead.
InProcessTransport::InProcessTransport(system::SystemServiceOptions options,
                                       system::LoginClock loginClock)
    : m_scramblerKey(options.scramblerKey),
      m_options(std::move(options)),
      m_loginClock(std::move(loginClock)),
      m_sweeper(m_options) {}

system::SystemService& InProcessTransport::service() {
    if (!m_service) {
        m_service = std::make_unique<system::SystemService>(m_options, m_loginClock);
    }
    return *m_service;
}

InProcessTransport::~InProcessTransport() = default;

kestrin::ServiceConfiguration InProcessTransport::configuration() const {
    kestrin::ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QString::fromLatin1(kLocalServiceURL));
    configuration.utilitiesURL = configuration.serviceURL;
    configuration.scramblerKey = m_scramblerKey;
    // Read from the configuration beside the service's file, without making the service.
    const QString database = m_options.databasePath.isEmpty()
                                 ? system::SystemService::defaultDatabasePath()
                                 : m_options.databasePath;
    if (const auto storage =
            system::readBlobStoreSettings(system::serviceConfigurationPath(database))) {
        configuration.blobStorageURL = storage->endpoint;
    }
    return configuration;
}

ServiceReply InProcessTransport::send(const kestrin::TarvSOAPRequest& request) {
    if (request.method() != QLatin1String("POST")) {
        return ServiceReply::failure(QStringLiteral("the local service only answers POST"));
    }
    const system::SystemReply reply =
        service().handle(request.url().path(), request.body(), request.headers());
    // The service's line for each request; the server program writes its own, with the client.
    qCInfo(lcTarvoSystem).noquote() << reply.operation << "answered" << reply.result;
    m_sweeper.sweepSoon();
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
