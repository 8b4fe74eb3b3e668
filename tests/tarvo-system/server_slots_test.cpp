// The server program's slots under more connections than its bound: slow request bodies give
// their slots to new connections as slow heads do, and a burst of log-ins whose bytes wait to be
// read is never taken for slow heads: each such log-in is answered, none loses its connection.

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QString>

#include "kestrin/online/soap_keys.h"
#include "raw_traffic.h"
#include "server_attack_support.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {
namespace {

using namespace attack;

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
    const QByteArray slowBody =
        "POST /AccountService.asmx HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: application/soap+xml\r\nContent-Length: 4096\r\n\r\n<?xml";
    test::RawTraffic traffic(portOf(server));
    for (int i = 0; i < kSlow; ++i) {
        traffic.keepHolding(slowBody, QHostAddress(QStringLiteral("127.0.5.%1").arg(10 + i)));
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

}  // namespace
}  // namespace tarvo::system
