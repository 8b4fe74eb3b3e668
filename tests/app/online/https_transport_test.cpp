// HttpsTransport against a small HTTP server on the loopback interface that answers with the
// in-process service: the synchronous and asynchronous forms, refused redirects, the time-out.

#include "app/service_client/https_transport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "app/service_client/account_client.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "support/temp_folder.h"
#include "tarvo-system/system_service.h"

namespace tarvo {
namespace {

// Answers each POST with the stand-in service, or with a fixed response, or not at all.
class LoopbackServer : public QObject {
public:
    // Service hands the body to the SystemService, Redirect answers 302 without asking it, and
    // Silent reads the request but leaves the connection open with no answer, so the client has to
    // end the wait itself.
    enum class Mode { Service, Redirect, Silent };

    // Listening starts here with no port named, so the system picks a free one. url() therefore
    // has a real port as soon as the object exists, and two servers can run in one test.
    LoopbackServer(system::SystemService& service, Mode mode) : m_service(service), m_mode(mode) {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }
    QByteArray lastRequestHead() const { return m_lastHead; }

private:
    void accept() {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // emptied until it gives null.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // TCP may deliver a request in pieces. They gather per socket, and each arrival
                // checks again whether the request is whole.
                m_buffers[socket] += socket->readAll();
                respondIfComplete(socket);
            });
        }
    }

    void respondIfComplete(QTcpSocket* socket) {
        const QByteArray& data = m_buffers[socket];
        const qsizetype headEnd = data.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return;
        }
        const QByteArray head = data.left(headEnd);
        // A request without a Content-Length header keeps length 0 and is complete at the blank
        // line.
        qsizetype length = 0;
        for (const QByteArray& line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:")) {
                // The header name with its colon is 15 characters. Splitting at the line feed
                // leaves a carriage return, which trimmed() removes: "Content-Length: 120\r" gives
                // 120.
                length = line.mid(15).trimmed().toLongLong();
            }
        }
        // The 4 is the blank line's "\r\n\r\n". With a head of 200 bytes and a body of 120,
        // nothing is answered before 324 bytes are there.
        if (data.size() < headEnd + 4 + length) {
            return;
        }
        // Stored before the mode is looked at, so the head is kept even for a request that gets no
        // answer.
        m_lastHead = head;
        // The second word of the request line, as in "POST /AccountService.asmx HTTP/1.1".
        const QByteArray path = head.split(' ').value(1);
        const QByteArray body = data.mid(headEnd + 4, length);
        switch (m_mode) {
            case Mode::Silent:
                // Returning instead of breaking skips the disconnect below; a closed connection
                // would end the request before its time-out.
                return;
            case Mode::Redirect:
                socket->write(
                    "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\n"
                    "Content-Length: 0\r\nConnection: close\r\n\r\n");
                break;
            case Mode::Service: {
                const system::SystemReply reply = m_service.handle(QString::fromLatin1(path), body);
                // The reason phrase is X for every status, so a client has to go by the number.
                socket->write("HTTP/1.1 " + QByteArray::number(reply.httpStatus) +
                              " X\r\nContent-Type: application/soap+xml; charset=utf-8\r\n"
                              "Content-Length: " +
                              QByteArray::number(reply.body.size()) +
                              "\r\nConnection: close\r\n\r\n" + reply.body);
                break;
            }
        }
        // Qt sends the bytes still waiting to be written before it closes, so the reply is not cut
        // short.
        socket->disconnectFromHost();
    }

    // Held by reference, so the service must outlive this server.
    system::SystemService& m_service;
    Mode m_mode;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QByteArray m_lastHead;
};

class HttpsTransportTest : public ::testing::Test {
protected:
    // Made at the first call and shared by later ones, so every server in a test sees the same
    // accounts.
    system::SystemService& service() {
        if (!m_service) {
            m_service = std::make_unique<system::SystemService>(system::SystemServiceOptions{
                .databasePath = m_folder.filePath(QStringLiteral("tarvo-system.db")),
                .scramblerKey = {},
                .latestApplicationVersion = QStringLiteral("4.0.0")});
        }
        return *m_service;
    }

    // Both addresses lead to the one server, so a request reaches it whichever of them the client
    // picks.
    static kestrin::ServiceConfiguration configurationFor(const LoopbackServer& server) {
        kestrin::ServiceConfiguration configuration;
        configuration.serviceURL = server.url();
        configuration.utilitiesURL = server.url();
        return configuration;
    }

    // Declared before the service, so it is destroyed after it and the database's folder outlasts
    // its user.
    test::TempFolder m_folder;
    std::unique_ptr<system::SystemService> m_service;
};

TEST_F(HttpsTransportTest, AccountOperationsTravelOverHttp) {
    LoopbackServer server(service(), LoopbackServer::Mode::Service);
    HttpsTransport transport(configurationFor(server));
    AccountClient client(transport);

    AccountDetails account;
    account.login = QStringLiteral("helmi");
    account.password = QStringLiteral("salasana");
    account.email = QStringLiteral("helmi@example.com");
    // The server lives on the test's own thread, so this blocking call can succeed only if that
    // thread's events keep running during the wait.
    const CreateAccountResult created = client.createAccount(account);
    ASSERT_TRUE(created.succeeded()) << created.errorMessage.toStdString();
    EXPECT_TRUE(server.lastRequestHead().startsWith("POST /AccountService.asmx HTTP/1.1"));
    // Header names are case-insensitive, so the head is lowered before the comparison.
    EXPECT_TRUE(server.lastRequestHead().toLower().contains(
        "content-type: application/soap+xml; charset=utf-8"));

    const LoginResult login = client.logIn(account.login, account.password, {}, {});
    ASSERT_TRUE(login.succeeded());
    EXPECT_EQ(login.userUUID, created.userUUID);

    QObject context;
    std::optional<UpdateCheckResult> update;
    client.checkForUpdatesAsync(&context, [&](const UpdateCheckResult& r) { update = r; });
    // The callback must not run inside the call itself; the answer arrives once events are
    // processed below.
    EXPECT_FALSE(update.has_value());
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    while (!update && loop.processEvents(QEventLoop::WaitForMoreEvents)) {
    }
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(update->latestVersion, "4.0.0");
}

TEST_F(HttpsTransportTest, ServiceFaultsAndRedirectsAreErrors) {
    LoopbackServer server(service(), LoopbackServer::Mode::Service);
    HttpsTransport transport(configurationFor(server));
    kestrin::TarvSOAPRequest request = kestrin::TarvSOAPRequest::requestWithURL(
        QUrl(server.url().toString() + QStringLiteral("/AccountService.asmx")),
        QStringLiteral("<not-a-request/>"));
    // Sent through the transport directly to see the raw reply: a 400 is not ok, yet its status
    // and fault body are still passed on.
    const ServiceReply fault = transport.send(request);
    EXPECT_FALSE(fault.ok);
    EXPECT_EQ(fault.httpStatus, 400);
    EXPECT_TRUE(fault.body.contains("soap:Fault"));

    LoopbackServer redirecting(service(), LoopbackServer::Mode::Redirect);
    HttpsTransport redirected(configurationFor(redirecting));
    AccountClient client(redirected);
    const LoginResult login =
        client.logIn(QStringLiteral("helmi"), QStringLiteral("salasana"), {}, {});
    // The 302 counts as no reply at all, rather than as an answer from the service.
    EXPECT_EQ(login.outcome, ServiceOutcome::NoReply);
}

TEST_F(HttpsTransportTest, SilentServiceEndsAtTheRequestTimeOut) {
    LoopbackServer server(service(), LoopbackServer::Mode::Silent);
    HttpsTransport transport(configurationFor(server));
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(transport.configuration())
            .checkForAppUpdates({{QStringLiteral("oskelarProduct"), QStringLiteral("TARVO")},
                                 {QStringLiteral("oskelarPlatform"), QStringLiteral("2")}});
    // The builder returns an optional, which must hold a request before it is dereferenced below.
    ASSERT_TRUE(request);
    request->setTimeoutSeconds(1);
    QElapsedTimer clock;
    clock.start();
    const ServiceReply reply = transport.send(*request);
    EXPECT_FALSE(reply.ok);
    // The request's own limit is one second; the bound of five leaves room for a slow machine.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(reply.errorMessage.isEmpty());
}

// Needs no fixture, since the request is expected to fail without any server of the test's.
TEST(HttpsTransport, RequestsToOtherSchemesAreNotSent) {
    HttpsTransport transport(kestrin::ServiceConfiguration{});
    const kestrin::TarvSOAPRequest request = kestrin::TarvSOAPRequest::requestWithURL(
        QUrl(QStringLiteral("ftp://127.0.0.1/AccountService.asmx")), QStringLiteral("<x/>"));
    EXPECT_FALSE(transport.send(request).ok);
}

}  // namespace
}  // namespace tarvo
