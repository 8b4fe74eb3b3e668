// The server program's slots under more connections than its bound: slow request bodies give
// their slots to new connections as slow heads do, and so do heads and bodies that bring a byte
// every few hundredths of a second, a burst of log-ins whose bytes wait to be
// read is never taken for slow heads (each such log-in is answered, none loses its connection),
// and nor is a far TLS client whose answer to the server's handshake is on its way.

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "kestrin/online/soap_keys.h"
#include "raw_traffic.h"
#include "server_attack_support.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {
namespace {

using namespace attack;

// Stands for clients far away in front of the server: a connection's first bytes go through at
// once (they leave with the client's connection, as its accept), and its further ones a round
// trip later than they were written, as a far client's answers to what the server sent it.
class FarAwayRelay : public QObject {
public:
    FarAwayRelay(quint16 target, int roundTripMilliseconds) {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this, target, roundTripMilliseconds] {
            while (QTcpSocket* client = m_server.nextPendingConnection()) {
                client->setParent(this);
                auto* server = new QTcpSocket(this);
                server->connectToHost(QHostAddress::LocalHost, target);
                auto first = std::make_shared<bool>(true);
                connect(client, &QTcpSocket::readyRead, server,
                        [client, server, first, roundTripMilliseconds] {
                            const QByteArray bytes = client->readAll();
                            if (std::exchange(*first, false)) {
                                server->write(bytes);
                                return;
                            }
                            QTimer::singleShot(roundTripMilliseconds, server,
                                               [server, bytes] { server->write(bytes); });
                        });
                connect(server, &QTcpSocket::readyRead, client,
                        [client, server] { client->write(server->readAll()); });
                connect(server, &QTcpSocket::disconnected, client, [client, server] {
                    client->write(server->readAll());
                    client->disconnectFromHost();
                });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

// A TLS client that sends the application's update check once its handshake is done and keeps
// what comes back until the server closes the connection.
struct TlsCheck {
    explicit TlsCheck(quint16 port) {
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        QObject::connect(&socket, &QSslSocket::encrypted,
                         [this] { socket.write(test::appUpdatesCheck()); });
        QObject::connect(&socket, &QSslSocket::readyRead, [this] { answer += socket.readAll(); });
        QObject::connect(&socket, &QSslSocket::disconnected, [this] { ended = true; });
        QObject::connect(&socket, &QAbstractSocket::errorOccurred,
                         [this](QAbstractSocket::SocketError) { ended = true; });
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    }
    bool answered() const { return answer.startsWith("HTTP/1.1 200 OK\r\n"); }

    QSslSocket socket;
    QByteArray answer;
    bool ended = false;
};

// A whole head that announces a body, and the body's first bytes.
constexpr char kSlowBody[] =
    "POST /AccountService.asmx HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/soap+xml\r\nContent-Length: 4096\r\n\r\n<?xml";

// Slow clients of many addresses, one connection each, send a whole head that announces a body
// and then hold the body unfinished, connecting again whenever closed, more of them than the
// server's bound of connections: a body below the least rate gives its slot to a new connection,
// so a user's requests are answered long before the bodies' whole-request time runs out, and the
// server holds no more connections than its bound.
TEST(ServerSlotsTest, SlowBodiesOfManyAddressesLeaveTheUserServed) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(startServer(server, folder, {QStringLiteral("maximumConnections = 24")}));
    const int idle = test::openSockets(server.processId());

    constexpr int kSlow = 60;
    test::RawTraffic traffic(portOf(server));
    for (int i = 0; i < kSlow; ++i) {
        traffic.keepHolding(kSlowBody, QHostAddress(QStringLiteral("127.0.5.%1").arg(10 + i)));
    }
    int held = 0;
    EXPECT_TRUE(passUntilHolding(traffic, server, idle, 24, held));
    traffic.pass(500);
    // A user's requests one after another while the flood goes on; each must come back well
    // within the 30 s a whole request has, which a server holding the bodies to it would take.
    userChecksDuringFlood(traffic, server, idle, held, 15'000);
    // One beyond the bound may be seen between its accept and the close of the body it replaces.
    EXPECT_LE(held, 24 + 1);
    EXPECT_GT(traffic.reopened(), 0);
    expectOperatorLog(server.stopAndReadLog(), {});
}

// Slow clients of many addresses, more than the server's bound, each sending a byte of its head,
// or of its body after a whole head, every 50 ms, never idle for the tenth of a second after
// which a head's slot is taken, and connecting again whenever closed: a head or body below its
// least rate past its grace gives its slot to a new connection however lately it sent a byte, and
// one in its grace does when there is none, so a user's requests are answered within 2 s.
TEST(ServerSlotsTest, HeadsOrBodiesTricklingFromManyAddressesLeaveTheUserServed) {
    for (const QByteArray& start : {QByteArray(kUnfinishedHead), QByteArray(kSlowBody)}) {
        SCOPED_TRACE(start.endsWith("<?xml") ? "bodies" : "heads");
        test::TempFolder folder;
        test::SystemServerProcess server;
        ASSERT_TRUE(startServer(server, folder, {QStringLiteral("maximumConnections = 24")}));
        const int idle = test::openSockets(server.processId());
        test::RawTraffic traffic(portOf(server));
        for (int i = 0; i < 60; ++i) {
            traffic.keepHolding(start, QHostAddress(QStringLiteral("127.0.7.%1").arg(10 + i)), 50);
        }
        int held = 0;
        EXPECT_TRUE(passUntilHolding(traffic, server, idle, 24, held));
        // Past the bodies' grace, so that the flood is as it goes on.
        traffic.pass(3000);
        userChecksDuringFlood(traffic, server, idle, held, 2000);
        EXPECT_LE(held, 24 + 1);
        expectOperatorLog(server.stopAndReadLog(), {});
    }
}

// Right log-ins of one account at once from as many addresses, each written as soon as its
// connection stands, three times the server's bound of connections: while the first ones wait
// for their password checks, no slot is taken from those whose bytes wait to be read, and the
// rest wait to be accepted. Each is
// answered, its success or the busy code; none loses its connection unanswered.
TEST(ServerSlotsTest, ALogInBurstBeyondTheBoundIsAnsweredWithoutResets) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(
        startServer(server, folder,
                    {QStringLiteral("maximumConnections = 16"),
                     QStringLiteral("passwordWorkers = 2"), QStringLiteral("passwordQueue = 8")}));
    const Account user = createAccount(server.address(), QStringLiteral("tuisku"),
                                       QStringLiteral("pakkanen-ja-kuura-4"));

    constexpr int kLogIns = 48;
    test::RawTraffic traffic(portOf(server));
    for (int i = 0; i < kLogIns; ++i) {
        traffic.sendAtOnce(test::logInRequest(user.login, user.password),
                           QHostAddress(QStringLiteral("127.0.6.%1").arg(10 + i)));
    }
    ASSERT_TRUE(traffic.waitForAll(60'000));
    int succeededLogIns = 0;
    int busy = 0;
    int lost = 0;
    for (const test::RawAnswer& answer : traffic.answers()) {
        if (!answer.answered) {
            ++lost;
            continue;
        }
        const QStringList fields = logInFields(answer);
        succeededLogIns += fields.value(0) == QLatin1String("SUCCESS") ? 1 : 0;
        busy += fields.value(1) == QLatin1String(kErrorServiceBusy) ? 1 : 0;
    }
    record("log_ins_succeeded", succeededLogIns);
    record("log_ins_busy", busy);
    record("log_ins_lost", lost);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(succeededLogIns + busy, kLogIns);
    EXPECT_GT(succeededLogIns, 0);
    expectOperatorLog(server.stopAndReadLog(), {user.password, user.deviceSecret});
}

// Over TLS, clients a round trip of a third of a second away fill the server's slots; near
// clients come while their handshakes wait on them. A far client is not taken for an idle one
// while its answer to the server's handshake is on its way: each far client's request is
// answered, and the near ones are served after them.
TEST(ServerSlotsTest, AFarTlsClientKeepsItsSlotThroughItsHandshake) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    const QString fixtures = QStringLiteral(TARVO_TEST_DATA_DIR "/tarvo-system-server/");
    ASSERT_TRUE(startServer(server, folder, {QStringLiteral("maximumConnections = 4")},
                            {QStringLiteral("--certificate"), fixtures + "certificate.pem",
                             QStringLiteral("--key"), fixtures + "key.pem"}));
    constexpr int kClients = 4;
    FarAwayRelay relay(portOf(server), 300);
    std::vector<std::unique_ptr<TlsCheck>> far;
    for (int i = 0; i < kClients; ++i) {
        far.push_back(std::make_unique<TlsCheck>(relay.port()));
    }
    test::RawTraffic traffic(portOf(server));
    traffic.pass(50);
    std::vector<std::unique_ptr<TlsCheck>> near;
    for (int i = 0; i < kClients; ++i) {
        near.push_back(std::make_unique<TlsCheck>(portOf(server)));
    }
    const auto allEnded = [](const std::vector<std::unique_ptr<TlsCheck>>& clients) {
        return std::all_of(clients.begin(), clients.end(),
                           [](const std::unique_ptr<TlsCheck>& client) { return client->ended; });
    };
    ASSERT_TRUE(traffic.passUntil([&] { return allEnded(far) && allEnded(near); }, 30'000));
    for (int i = 0; i < kClients; ++i) {
        EXPECT_TRUE(far[i]->answered())
            << "far client " << i << ": " << far[i]->answer.left(100).toStdString();
        EXPECT_TRUE(near[i]->answered())
            << "near client " << i << ": " << near[i]->answer.left(100).toStdString();
    }
    expectOperatorLog(server.stopAndReadLog(), {});
}

}  // namespace
}  // namespace tarvo::system
