// The server program under a hostile user's traffic on loopback: a flood of log-ins with made-up
// names, a guesser of one user's password, connections that hold unfinished bodies or heads, and
// a burst of ordinary requests. The ordinary user is still served, the guesser is slowed and the
// user is not, memory and open connections stay bounded, and the log gives an operator every
// request's time, client, identifier, operation, result and duration, in one line, and none of
// the secrets. The figures each test measures are printed for the record; how fast is the
// benchmarks' concern (bench/system_log_in_flood_bench.cpp, bench/system_server_traffic_bench.cpp).
// (server_attack_support.h makes the password hash cheap.)

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "kestrin/online/soap_keys.h"
#include "raw_traffic.h"
#include "server_attack_support.h"
#include "service_calls.h"
#include "service_database_backends.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {
namespace {

using kestrin::SoapOperationId;
using namespace attack;

TEST(ServerUnderAttackTest, ALogInFloodLeavesOtherRequestsAnswered) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(
        startServer(server, folder,
                    {QStringLiteral("passwordWorkers = 2"), QStringLiteral("passwordQueue = 16")}));
    const Account user = createAccount(server.address(), QStringLiteral("lumikki"),
                                       QStringLiteral("routa-kaamos-55"));

    test::RawTraffic traffic(portOf(server));
    QElapsedTimer flood;
    flood.start();
    int floodLeft = 100;
    qint64 floodMilliseconds = 0;
    for (int i = 0; i < 100; ++i) {
        traffic.send(test::logInRequest(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                        QStringLiteral("arvaus-%1").arg(i)),
                     QHostAddress(QStringLiteral("127.0.1.%1").arg(10 + i)),
                     [&floodLeft, &floodMilliseconds, &flood](const test::RawAnswer&) {
                         if (--floodLeft == 0) {
                             floodMilliseconds = flood.elapsed();
                         }
                     });
    }
    // The user's updates check, one after another while the flood lasts: how long each took,
    // and when into the flood it was answered.
    QList<qint64> checks;
    QList<qint64> answeredAt;
    std::function<void()> checkAgain = [&] {
        traffic.send(updatesCheck(user), QHostAddress::LocalHost,
                     [&](const test::RawAnswer& answer) {
                         EXPECT_TRUE(answer.answered);
                         checks.append(answer.milliseconds);
                         answeredAt.append(flood.elapsed());
                         if (floodLeft > 0) {
                             QTimer::singleShot(20, &traffic, checkAgain);
                         }
                     });
    };
    checkAgain();
    ASSERT_TRUE(traffic.waitForAll(120'000));

    int busy = 0;
    int failed = 0;
    for (qsizetype i = 0; i < 100; ++i) {
        const QStringList fields = logInFields(traffic.answers().at(i));
        ASSERT_EQ(fields.value(0), "FAILURE") << fields.join(u'|').toStdString();
        if (fields.value(1) == QLatin1String(kErrorServiceBusy)) {
            ++busy;
        } else {
            EXPECT_EQ(fields.value(1), kErrorLoginFailed);
            ++failed;
        }
    }
    const qint64 slowest = checks.isEmpty() ? -1 : *std::max_element(checks.begin(), checks.end());
    record("flood_milliseconds", floodMilliseconds);
    record("slowest_update_check_milliseconds", slowest);
    record("update_checks", checks.size());
    record("log_ins_busy", busy);
    record("log_ins_checked", failed);
    record("peak_resident_MiB", test::peakResidentMiB(server.processId()));
    EXPECT_GT(failed, 0);
    EXPECT_FALSE(checks.isEmpty());
    // The user is served while the flood is checked, not after it: several checks come back
    // before the flood's last log-in is answered, which none queued behind its hashes would. How
    // fast is the benchmark's concern (bench/system_log_in_flood_bench.cpp).
    const auto duringFlood = std::count_if(answeredAt.cbegin(), answeredAt.cend(),
                                           [&](qint64 at) { return at < floodMilliseconds; });
    if (!kSanitized) {
        EXPECT_GT(busy, 0);
        EXPECT_GE(duringFlood, 2) << "the flood took " << floodMilliseconds << " ms";
    }
    expectOperatorLog(server.stopAndReadLog(), {user.password, user.deviceSecret});
}

// A guesser of one login from one address; then the user from another address and from the
// guesser's own, through the other server when there are two over one database.
class ServerThrottleTest : public ::testing::TestWithParam<ServiceDatabase::Kind> {};

TEST_P(ServerThrottleTest, SlowsTheGuessersAddressNotTheUser) {
    test::TempFolder folder;
    const bool shared = GetParam() == ServiceDatabase::Kind::PostgreSQL;
    QString connection;
    if (shared) {
        QString problem;
        connection = test::newPostgresDatabase(&problem);
        ASSERT_FALSE(connection.isEmpty()) << problem.toStdString();
    }
    test::SystemServerProcess servers[2];
    const int count = shared ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(QDir().mkpath(folder.filePath(QString::number(i))));
        const QString database = folder.filePath(QStringLiteral("%1/service.db").arg(i));
        ASSERT_TRUE(writeConfiguration(
            database, {QStringLiteral("failedLogInFirstWaitMilliseconds = 200"),
                       QStringLiteral("failedLogInLongestWaitMilliseconds = 800")}));
        if (shared) {
            ASSERT_TRUE(
                test::nameDatabaseInConfiguration(serviceConfigurationPath(database), connection));
        }
        ASSERT_TRUE(servers[i].start({QStringLiteral("--database"), database}));
    }
    test::SystemServerProcess& first = servers[0];
    test::SystemServerProcess& other = servers[count - 1];
    const Account user =
        createAccount(first.address(), QStringLiteral("revontuli"), QStringLiteral("tunturi-9134"));
    const QHostAddress guesser(QStringLiteral("127.0.0.2"));
    const QHostAddress elsewhere(QStringLiteral("127.0.0.3"));

    test::RawTraffic guesses(portOf(first));
    for (int i = 0; i < 40; ++i) {
        guesses.send(test::logInRequest(user.login, QStringLiteral("arvaus-%1").arg(i)), guesser);
    }
    ASSERT_TRUE(guesses.waitForAll(60'000));
    int checked = 0;
    for (const test::RawAnswer& answer : guesses.answers()) {
        const QStringList fields = logInFields(answer);
        ASSERT_EQ(fields.value(0), "FAILURE") << fields.join(u'|').toStdString();
        checked += fields.value(1) == QLatin1String(kErrorLoginFailed) ? 1 : 0;
    }
    record("guesses_checked", checked);
    EXPECT_GE(checked, 2);

    test::RawTraffic user_(portOf(other));
    const int fromElsewhere =
        user_.send(test::logInRequest(user.login, user.password, user.deviceSecret), elsewhere);
    ASSERT_TRUE(user_.waitForAll(30'000));
    const int fromGuesser =
        user_.send(test::logInRequest(user.login, user.password, user.deviceSecret), guesser);
    ASSERT_TRUE(user_.waitForAll(30'000));
    const test::RawAnswer& clean = user_.answers().at(fromElsewhere);
    const test::RawAnswer& slowed = user_.answers().at(fromGuesser);
    record("user_elsewhere_milliseconds", clean.milliseconds);
    record("user_at_guesser_milliseconds", slowed.milliseconds);
    EXPECT_EQ(logInFields(clean).value(0), "SUCCESS")
        << logInFields(clean).join(u'|').toStdString();
    EXPECT_EQ(logInFields(slowed).value(0), "SUCCESS")
        << logInFields(slowed).join(u'|').toStdString();
    // The guesser's address waits out its failures before its next try is checked.
    EXPECT_GE(slowed.milliseconds, 150);
    for (int i = 0; i < count; ++i) {
        expectOperatorLog(servers[i].stopAndReadLog(), {user.password, user.deviceSecret});
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerThrottleTest,
                         ::testing::Values(ServiceDatabase::Kind::SQLite,
                                           ServiceDatabase::Kind::PostgreSQL),
                         test::backendName);

// Guesses at one login, each from an address of its own, through two servers over one PostgreSQL
// database: past the login's bound of failures they are checked one at a time, a wait apart, for
// all of them together, each when the turn it booked comes; while they go on, the owner logs in
// from a new address without his device (his try books a turn behind the few guesses under way,
// and is checked then), and after them from the address of an earlier log-in and, elsewhere, on
// the device of one.
TEST(ServerUnderAttackTest, GuessesFromManyAddressesAreSlowedButNotTheOwner) {
    test::TempFolder folder;
    QString problem;
    const QString connection = test::newPostgresDatabase(&problem);
    ASSERT_FALSE(connection.isEmpty()) << problem.toStdString();
    test::SystemServerProcess servers[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(QDir().mkpath(folder.filePath(QString::number(i))));
        const QString database = folder.filePath(QStringLiteral("%1/service.db").arg(i));
        ASSERT_TRUE(writeConfiguration(database,
                                       {QStringLiteral("failedLogInFirstWaitMilliseconds = 200"),
                                        QStringLiteral("failedLogInLongestWaitMilliseconds = 800"),
                                        QStringLiteral("failedLogInLoginUnderAttack = 5")}));
        ASSERT_TRUE(
            test::nameDatabaseInConfiguration(serviceConfigurationPath(database), connection));
        ASSERT_TRUE(servers[i].start({QStringLiteral("--database"), database}));
    }
    const Account owner =
        createAccount(servers[0].address(), QStringLiteral("kuura"), QStringLiteral("jäkälä-5521"));
    test::RawTraffic traffic(portOf(servers[0]));
    test::RawTraffic other(portOf(servers[1]));
    // The owner's earlier log-in, from 127.0.0.1.
    const int earlier = traffic.send(test::logInRequest(owner.login, owner.password));
    ASSERT_TRUE(traffic.waitForAll(30'000));
    ASSERT_EQ(logInFields(traffic.answers().at(earlier)).value(0), "SUCCESS");

    // 30 guesses, four at a time, each from another address, taking turns at the two servers;
    // once 12 are answered, the owner from a new address.
    constexpr int kGuesses = 30;
    QElapsedTimer guessing;
    guessing.start();
    int sent = 0;
    int checked = 0;
    int refused = 0;
    int newAddress = -1;
    std::function<void()> guess = [&] {
        if (checked + refused == 12 && newAddress < 0) {
            newAddress = other.send(test::logInRequest(owner.login, owner.password),
                                    QHostAddress(QStringLiteral("127.0.3.4")));
        }
        if (sent == kGuesses) {
            return;
        }
        const int n = sent++;
        const QHostAddress from(QStringLiteral("127.0.2.%1").arg(10 + n));
        (n % 2 == 0 ? traffic : other)
            .send(test::logInRequest(owner.login, QStringLiteral("arvaus-%1").arg(n)), from,
                  [&](const test::RawAnswer& answer) {
                      const QStringList fields = logInFields(answer);
                      EXPECT_EQ(fields.value(0), "FAILURE") << fields.join(u'|').toStdString();
                      checked += fields.value(1) == QLatin1String(kErrorLoginFailed) ? 1 : 0;
                      refused += fields.value(1) == QLatin1String(kErrorLoginClosed) ? 1 : 0;
                      guess();
                  });
    };
    for (int i = 0; i < 4; ++i) {
        guess();
    }
    ASSERT_TRUE(traffic.passUntil([&] { return checked + refused == kGuesses; }, 120'000));
    const qint64 guessingMilliseconds = guessing.elapsed();
    ASSERT_GE(newAddress, 0);
    ASSERT_TRUE(other.waitForAll(30'000));

    // The owner, at once after the guesses: from the earlier log-in's address, and from a new one
    // on the device that log-in registered.
    const int fromHome = traffic.send(test::logInRequest(owner.login, owner.password));
    const int onDevice =
        other.send(test::logInRequest(owner.login, owner.password, owner.deviceSecret),
                   QHostAddress(QStringLiteral("127.0.3.3")));
    ASSERT_TRUE(traffic.waitForAll(30'000));
    ASSERT_TRUE(other.waitForAll(30'000));
    record("guesses_checked", checked);
    record("guesses_refused_unchecked", refused);
    record("guessing_milliseconds", guessingMilliseconds);
    record("owner_at_a_new_address_milliseconds", other.answers().at(newAddress).milliseconds);
    record("owner_at_home_milliseconds", traffic.answers().at(fromHome).milliseconds);
    record("owner_on_device_milliseconds", other.answers().at(onDevice).milliseconds);
    // The login's 5 failures and the 4 guesses under way as they came, then one check at most each
    // 200 ms or more, for all addresses and the owner together.
    EXPECT_LE(checked, 5 + 4 + 2 + guessingMilliseconds / 200)
        << "in " << guessingMilliseconds << " ms";
    const QStringList elsewhere = logInFields(other.answers().at(newAddress));
    const QStringList home = logInFields(traffic.answers().at(fromHome));
    const QStringList device = logInFields(other.answers().at(onDevice));
    EXPECT_EQ(elsewhere.value(0), "SUCCESS") << elsewhere.join(u'|').toStdString();
    EXPECT_EQ(home.value(0), "SUCCESS") << home.join(u'|').toStdString();
    EXPECT_EQ(device.value(0), "SUCCESS") << device.join(u'|').toStdString();
    for (test::SystemServerProcess& server : servers) {
        expectOperatorLog(server.stopAndReadLog(), {owner.password, owner.deviceSecret});
    }
}

TEST(ServerUnderAttackTest, HeldBodiesStayWithinTheMemoryBound) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(startServer(server, folder, {}));
    const qint64 started = test::peakResidentMiB(server.processId());

    // Each connection announces a body one byte short of the largest and sends half of it.
    constexpr qsizetype kAnnounced = 16 * 1024 * 1024 - 1;
    const QByteArray half(kAnnounced / 2, 'x');
    const QByteArray head =
        "POST /AccountService.asmx HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: application/soap+xml\r\nContent-Length: " +
        QByteArray::number(kAnnounced) + "\r\n\r\n";
    test::RawTraffic traffic(portOf(server));
    for (int i = 0; i < 60; ++i) {
        traffic.hold(head + half, QHostAddress(QStringLiteral("127.0.0.2")));
    }
    traffic.pass(3000);
    // Another client is still answered meanwhile.
    const int check = traffic.send(test::appUpdatesCheck());
    ASSERT_TRUE(traffic.waitForAll(30'000));
    const qint64 peak = test::peakResidentMiB(server.processId());
    record("resident_at_start_MiB", started);
    record("peak_resident_MiB", peak);
    record("held_connections_closed", traffic.heldClosed());
    EXPECT_TRUE(succeeded(traffic.answers().at(check)));
    EXPECT_LT(kSanitized ? peak - started : peak, 150);
    EXPECT_GT(traffic.heldClosed(), 0);
    expectOperatorLog(server.stopAndReadLog(), {});
}

// Slow clients of one address, each holding a head it never finishes: each beyond the address's
// bound is closed at once, and a user of another address is answered while the rest are held.
TEST(ServerUnderAttackTest, SlowClientsOfOneAddressAreClosedBeyondItsBound) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    // Their heads may take the whole request's time: only the address's bound closes any here.
    ASSERT_TRUE(startServer(server, folder,
                            {QStringLiteral("maximumConnectionsPerAddress = 8"),
                             QStringLiteral("requestHeadSeconds = 30")}));
    const int idle = test::openSockets(server.processId());

    constexpr int kSlow = 200;
    test::RawTraffic traffic(portOf(server));
    for (int i = 0; i < kSlow; ++i) {
        traffic.hold(kUnfinishedHead, QHostAddress(QStringLiteral("127.0.0.2")));
    }
    EXPECT_TRUE(traffic.passUntil([&] { return traffic.heldClosed() >= kSlow - 8; }, 20'000));
    const int held = test::openSockets(server.processId()) - idle;
    const int check = traffic.send(test::appUpdatesCheck());
    ASSERT_TRUE(traffic.waitForAll(30'000));
    record("slow_connections_closed", traffic.heldClosed());
    record("server_sockets_held", held);
    EXPECT_EQ(traffic.heldClosed(), kSlow - 8);
    EXPECT_LE(held, 8);
    EXPECT_TRUE(succeeded(traffic.answers().at(check)));
    const QString log = server.stopAndReadLog();
    EXPECT_TRUE(log.contains(QRegularExpression(
        QStringLiteral(" 127\\.0\\.0\\.2 - the most connections of this address are open"))))
        << log.toStdString();
    expectOperatorLog(log, {});
}

// Slow clients of several addresses fill the server's bound of connections: the server holds no
// more (each beyond it takes the slot of the head idle longest), a head not brought in its time
// loses its connection, and a user who comes meanwhile is answered.
TEST(ServerUnderAttackTest, SlowClientsFillNoMoreThanTheBoundAndTheirHeadsTimeOut) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(startServer(server, folder,
                            {QStringLiteral("maximumConnections = 24"),
                             QStringLiteral("maximumConnectionsPerAddress = 8"),
                             QStringLiteral("requestHeadSeconds = 2")}));
    const int idle = test::openSockets(server.processId());

    constexpr int kSlow = 32;
    test::RawTraffic traffic(portOf(server));
    for (int i = 0; i < kSlow; ++i) {
        traffic.hold(kUnfinishedHead, QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i % 4)));
    }
    // The user comes once the server holds its bound.
    int held = 0;
    EXPECT_TRUE(passUntilHolding(traffic, server, idle, 24, held));
    traffic.passUntil([] { return false; }, 100);
    const int check = traffic.send(test::appUpdatesCheck());
    // The most sockets the server held at once, besides its own; one beyond the bound may be seen
    // between its accept and its close.
    EXPECT_TRUE(traffic.passUntil(
        [&] {
            held = std::max(held, test::openSockets(server.processId()) - idle);
            return traffic.heldClosed() == kSlow && traffic.answers().at(check).milliseconds >= 0;
        },
        20'000));
    record("server_sockets_held", held);
    record("user_waited_milliseconds", traffic.answers().at(check).milliseconds);
    EXPECT_LE(held, 24 + 1);
    EXPECT_TRUE(succeeded(traffic.answers().at(check)));
    expectOperatorLog(server.stopAndReadLog(), {});
}

// Slow clients of many addresses, one connection each, hold heads they never finish and connect
// again whenever closed, more of them than the server's bound of connections: each new connection
// takes the slot of the head idle longest, so a user's request is answered while the slow heads
// still have their time, and the server holds no more connections than its bound.
TEST(ServerUnderAttackTest, SlowClientsOfManyAddressesLeaveTheUserServed) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(startServer(
        server, folder,
        {QStringLiteral("maximumConnections = 24"), QStringLiteral("requestHeadSeconds = 60")}));
    const int idle = test::openSockets(server.processId());

    constexpr int kSlow = 60;
    test::RawTraffic traffic(portOf(server));
    for (int i = 0; i < kSlow; ++i) {
        traffic.keepHolding(kUnfinishedHead,
                            QHostAddress(QStringLiteral("127.0.4.%1").arg(10 + i)));
    }
    int held = 0;
    EXPECT_TRUE(passUntilHolding(traffic, server, idle, 24, held));
    traffic.pass(500);
    // A user's requests one after another while the flood goes on.
    userChecksDuringFlood(traffic, server, idle, held, 30'000);
    // One beyond the bound may be seen between its accept and the close of the head it replaces.
    EXPECT_LE(held, 24 + 1);
    EXPECT_GT(traffic.reopened(), 0);
    const QString log = server.stopAndReadLog();
    EXPECT_TRUE(
        log.contains(QStringLiteral("each new one takes the slot of a head idle or below its "
                                    "least rate")))
        << log.toStdString();
    expectOperatorLog(log, {});
}

// Over TLS, a connection counts from its accept, before its handshake: those of one address that
// never start one are closed at once beyond the address's bound, the rest once their head's time
// is out, and another client's encrypted request is answered meanwhile.
TEST(ServerUnderAttackTest, ConnectionsCountBeforeTheirTlsHandshake) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    const QString fixtures = QStringLiteral(TARVO_TEST_DATA_DIR "/tarvo-system-server/");
    ASSERT_TRUE(startServer(server, folder,
                            {QStringLiteral("maximumConnectionsPerAddress = 4"),
                             QStringLiteral("requestHeadSeconds = 2")},
                            {QStringLiteral("--certificate"), fixtures + "certificate.pem",
                             QStringLiteral("--key"), fixtures + "key.pem"}));

    constexpr int kSilent = 20;
    test::RawTraffic traffic(portOf(server));
    for (int i = 0; i < kSilent; ++i) {
        traffic.hold({}, QHostAddress(QStringLiteral("127.0.0.2")));
    }
    EXPECT_TRUE(traffic.passUntil([&] { return traffic.heldClosed() >= kSilent - 4; }, 20'000));
    QSslSocket encrypted;
    encrypted.setPeerVerifyMode(QSslSocket::VerifyNone);
    encrypted.connectToHostEncrypted(QStringLiteral("127.0.0.1"), portOf(server));
    ASSERT_TRUE(encrypted.waitForEncrypted(10'000)) << encrypted.errorString().toStdString();
    encrypted.write(test::appUpdatesCheck());
    QByteArray answer;
    while (encrypted.state() == QAbstractSocket::ConnectedState &&
           encrypted.waitForReadyRead(10'000)) {
        answer += encrypted.readAll();
    }
    answer += encrypted.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\n")) << answer.left(200).toStdString();
    EXPECT_TRUE(traffic.passUntil([&] { return traffic.heldClosed() == kSilent; }, 20'000));
    expectOperatorLog(server.stopAndReadLog(), {});
}

// A burst of ordinary requests, some thousands from 16 clients at once, and one of a method the
// service does not answer: each answered and logged in one line with its client, no connection
// left open after them, and the next request answered.
TEST(ServerUnderAttackTest, ABurstOfRequestsLeavesNoConnectionBehind) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(startServer(server, folder, {}));
    const int idle = test::openSockets(server.processId());

    test::RawTraffic traffic(portOf(server));
    const int refused =
        traffic.send("GET /AccountService.asmx HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    constexpr int kRequests = 2000;
    constexpr int kClients = 16;
    int sent = 0;
    int answered = 0;
    QElapsedTimer burst;
    burst.start();
    std::function<void()> next = [&] {
        if (sent < kRequests) {
            ++sent;
            traffic.send(test::appUpdatesCheck(), QHostAddress::LocalHost,
                         [&](const test::RawAnswer& answer) {
                             answered += succeeded(answer) ? 1 : 0;
                             next();
                         });
        }
    };
    for (int i = 0; i < kClients; ++i) {
        next();
    }
    ASSERT_TRUE(traffic.waitForAll(300'000));
    const qint64 burstMilliseconds = burst.elapsed();
    EXPECT_TRUE(
        traffic.passUntil([&] { return test::openSockets(server.processId()) <= idle; }, 20'000));
    const int after = traffic.send(test::appUpdatesCheck());
    ASSERT_TRUE(traffic.waitForAll(30'000));
    record("burst_milliseconds", burstMilliseconds);
    record("after_burst_milliseconds", traffic.answers().at(after).milliseconds);
    EXPECT_EQ(answered, kRequests);
    EXPECT_EQ(traffic.answers().at(refused).status, 405);
    EXPECT_TRUE(succeeded(traffic.answers().at(after)));
    const QStringList otherLines = expectOperatorLog(server.stopAndReadLog(), {});
    EXPECT_TRUE(otherLines.isEmpty()) << otherLines.value(0).toStdString();
}

}  // namespace
}  // namespace tarvo::system
