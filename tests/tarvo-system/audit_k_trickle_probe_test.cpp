// Probe (audit k): slow heads, or bodies, that bring a byte every 50 ms (never idle for the 100 ms
// after which a slot may be taken), from more addresses than the server's bound, reconnecting
// when closed: a user's request should still be answered within 2 s (issue 128 item 2's bar).
// Fails on main at e5d5466d: heads 19-22 s (held to requestHeadSeconds), bodies 6-7 s (held to
// the once-a-second sweep after the 2 s grace).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <vector>

#include "raw_traffic.h"
#include "server_attack_support.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"

namespace tarvo::system {
namespace {

using namespace attack;

class Trickler : public QObject {
public:
    Trickler(quint16 port, QHostAddress from, int everyMs, bool body)
        : m_port(port), m_from(std::move(from)), m_body(body) {
        m_timer.setInterval(everyMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
        open();
    }
    int reopened = 0;

private:
    void open() {
        m_socket = std::make_unique<QTcpSocket>();
        m_socket->bind(m_from, 0);
        connect(m_socket.get(), &QTcpSocket::disconnected, this, [this] {
            ++reopened;
            QTimer::singleShot(0, this, [this] { open(); });
        });
        m_socket->connectToHost(QHostAddress::LocalHost, m_port);
        if (m_body) {
            m_socket->write(
                "POST /AccountService.asmx HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                "Content-Type: application/soap+xml\r\nContent-Length: 100000\r\n\r\n");
        } else {
            m_socket->write("POST /AccountService.asmx HTTP/1.1\r\nX-Pad: ");
        }
    }
    void tick() {
        if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
            m_socket->write("a");
        }
    }
    quint16 m_port;
    QHostAddress m_from;
    bool m_body;
    QTimer m_timer;
    std::unique_ptr<QTcpSocket> m_socket;
};

void run(bool body) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(startServer(server, folder, {QStringLiteral("maximumConnections = 24")}));
    std::vector<std::unique_ptr<Trickler>> slow;
    for (int i = 0; i < 60; ++i) {
        slow.push_back(std::make_unique<Trickler>(
            portOf(server), QHostAddress(QStringLiteral("127.0.9.%1").arg(10 + i)), 50, body));
    }
    test::RawTraffic traffic(portOf(server));
    traffic.pass(3000);
    qint64 slowest = 0;
    for (int i = 0; i < 3; ++i) {
        const int check = traffic.send(test::appUpdatesCheck());
        traffic.passUntil([&] { return traffic.answers().at(check).milliseconds >= 0; }, 60'000);
        const test::RawAnswer& answer = traffic.answers().at(check);
        std::printf("[ probe ] %s check %d: answered %d in %lld ms\n", body ? "body" : "head", i,
                    int(answer.answered), static_cast<long long>(answer.milliseconds));
        slowest = std::max(slowest, answer.milliseconds < 0 ? 60'000 : answer.milliseconds);
    }
    int reopened = 0;
    for (const auto& s : slow) {
        reopened += s->reopened;
    }
    std::printf("[ probe ] reopened %d slowest %lld\n", reopened, static_cast<long long>(slowest));
    EXPECT_LE(slowest, 2000);
    slow.clear();
    server.stopAndReadLog();
}

TEST(AuditKTrickleProbe, HeadsBringingAByteEvery50Ms) { run(false); }
TEST(AuditKTrickleProbe, BodiesBringingAByteEvery50Ms) { run(true); }

}  // namespace
}  // namespace tarvo::system
