// The diagnostic socket test: the service's "StartCommunications" request over the usual channel,
// and a TLS stream to the socket server on port 1111 that writes three lines. Both only log.

#include "app/online/socket_test.h"
#include "app/online/communicator.h"
#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/subsystems.h"
#include "kestrin/online/tr_schedule_requests.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace tarvo {

namespace {

Q_LOGGING_CATEGORY(lcSocketTestRequest, "tarvo.online.socket")

constexpr int kRequestTimeoutSeconds = 120;

}  // namespace

QUrl socketTestServer(const ServiceTransport& transport) {
    const QString stored = storedDefault(kSocketTestHostKey);
    if (!stored.isEmpty()) {
        const QUrl url = QUrl::fromUserInput(stored);
        if (url.isValid() && !url.host().isEmpty()) {
            return url;
        }
    }
    const QUrl service = transport.configuration().serviceURL;
    QUrl server;
    server.setScheme(QStringLiteral("https"));
    server.setHost(service.host().isEmpty() ? QStringLiteral("localhost") : service.host());
    return server;
}

void testSocket(ServiceTransport& transport, const QUrl& server, int port) {
    const kestrin::TRScheduleRequests builders(transport.configuration());
    std::optional<kestrin::TarvSOAPRequest> request =
        builders.testSocket({{QStringLiteral("testValue"), QString()}});
    if (request) {
        request->setTimeoutSeconds(kRequestTimeoutSeconds);
        transport.sendAsync(*request, QCoreApplication::instance(), [](const ServiceReply&) {
            qCInfo(lcSocketTestRequest).noquote() << "task completed";
        });
    }
    Communicator communicator(server, port);
    communicator.setup();
    communicator.writeOut(QStringLiteral("Hello from Tarvo.\n"));
    communicator.writeOut(QStringLiteral("Testing the connection.\n"));
    communicator.writeOut(QStringLiteral("Stop"));
    communicator.close();
}

namespace {

void registerSocketTest(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.commands.addApplicationCommand(QStringLiteral("testSocket"), [&services](const QString&) {
        ServiceTransport& transport = services.accountClient().transport();
        testSocket(transport, socketTestServer(transport), kSocketTestPort);
    });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(27, "socket test", tarvo::registerSocketTest)
