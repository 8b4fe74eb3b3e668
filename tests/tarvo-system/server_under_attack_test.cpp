// The server program under a hostile user's traffic on loopback: a flood of log-ins with made-up
// names, a guesser of one user's password, connections that hold unfinished bodies. The ordinary
// user is still served, the guesser is slowed and the user is not, memory stays bounded, and the
// log gives an operator every request's time, client, identifier, operation, result and duration
// and none of the secrets. The figures each test measures are printed for the record.
//
// The password hash is made cheap here (passwordHashMemoryMiB, passwordHashPasses) so that the
// bounds of the hashing pool, not the hash, are what the flood meets; TARVO_ATTACK_FULL_COST=1
// measures with the service's own cost.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "kestrin/online/soap_keys.h"
#include "raw_traffic.h"
#include "service_calls.h"
#include "service_database_backends.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {
namespace {

using kestrin::SoapOperationId;

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// Writes the service's configuration beside `database` (owner-only, as the service demands).
bool writeConfiguration(const QString& database, const QStringList& lines) {
    QFile file(serviceConfigurationPath(database));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QStringList all = lines;
    if (qEnvironmentVariableIntValue("TARVO_ATTACK_FULL_COST") == 0) {
        all << QStringLiteral("passwordHashMemoryMiB = 8")
            << QStringLiteral("passwordHashPasses = 1");
    }
    return file.write((all.join(u'\n') + u'\n').toUtf8()) > 0;
}

// A server built with AddressSanitizer holds its shadow memory from the start and answers
// several times slower: its memory bound is its growth, and the flood's timings are only recorded.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

quint16 portOf(const test::SystemServerProcess& server) {
    return quint16(QUrl(server.address()).port());
}

struct Account {
    QString login;
    QString password;
    QString userUUID;
    QString deviceSecret;
};

Account createAccount(const QString& address, const QString& login, const QString& password) {
    const QStringList created = test::answerFieldsFrom(
        address, SoapOperationId::addTarvoSystemAccount,
        test::filledRequest(SoapOperationId::addTarvoSystemAccount,
                            {{key(kestrin::TRSOAPLogin), login},
                             {key(kestrin::TRSOAPPassword), password},
                             {key(kestrin::TRSOAPEmailAddress), login + QStringLiteral("@x.org")},
                             {key(kestrin::TRSOAPSecretHintResponse), QString()}}));
    EXPECT_EQ(created.value(0), "SUCCESS") << created.join(u'|').toStdString();
    return {login, password, created.value(1), created.value(2)};
}

// The restored reply's fields: "FAILURE", code, text; or "SUCCESS", ...
QStringList logInFields(const test::RawAnswer& answer) {
    return test::replyFields(answer.body, SoapOperationId::validateLogin);
}

// What the application's data-updates check of a production sends, with the device's secret.
QByteArray updatesCheck(const Account& account) {
    return test::httpRequestBytes(SoapOperationId::checkForDataUpdates,
                                  {{key(kestrin::TRSOAPProductionUUID),
                                    QStringLiteral("0d9c3a1e-5b0e-4a51-8d84-7b6b83e2a001")},
                                   {key(kestrin::TRSOAPLastDownloadedBatchID), QStringLiteral("0")},
                                   {key(kestrin::TRTarvoSystemUserUUID), account.userUUID}},
                                  account.deviceSecret);
}

void record(const char* figure, qint64 value) {
    std::printf("[ figure ] %s: %lld\n", figure, static_cast<long long>(value));
    ::testing::Test::RecordProperty(figure, std::to_string(value));
}

// Every line of the server's log: the time in UTC, the client's address (or "-"), the request's
// identifier (or "-"), then the message; each request closes with one line naming its operation,
// result and duration. None holds a secret of the test.
void expectOperatorLog(const QString& log, const QStringList& secrets) {
    static const QRegularExpression line(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z) (\S+) (\S+) (.+)$)"));
    static const QRegularExpression closing(
        QStringLiteral(R"(^answered (\S+) (\S+) in (\d+) ms$)"));
    int requests = 0;
    QSet<QString> closed;
    for (const QString& text : log.split(u'\n', Qt::SkipEmptyParts)) {
        if (text == QLatin1String("Stopped.")) {
            continue;
        }
        const QRegularExpressionMatch match = line.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        EXPECT_TRUE(QDateTime::fromString(match.captured(1), Qt::ISODateWithMs).isValid());
        const QRegularExpressionMatch answered = closing.match(match.captured(4));
        if (answered.hasMatch()) {
            ++requests;
            EXPECT_NE(match.captured(2), "-") << text.toStdString();
            EXPECT_FALSE(closed.contains(match.captured(3))) << text.toStdString();
            closed.insert(match.captured(3));
        }
        for (const QString& secret : secrets) {
            EXPECT_FALSE(!secret.isEmpty() && text.contains(secret, Qt::CaseInsensitive))
                << "a secret in: " << text.toStdString();
        }
    }
    EXPECT_GT(requests, 0);
}

TEST(ServerUnderAttackTest, ALogInFloodLeavesOtherRequestsAnswered) {
    test::TempFolder folder;
    const QString database = folder.filePath(QStringLiteral("service.db"));
    ASSERT_TRUE(writeConfiguration(
        database, {QStringLiteral("passwordWorkers = 2"), QStringLiteral("passwordQueue = 16")}));
    test::SystemServerProcess server;
    ASSERT_TRUE(server.start({QStringLiteral("--database"), database}));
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
        ASSERT_EQ(fields.value(0).toUpper(), "FAILURE") << fields.join(u'|').toStdString();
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
        ASSERT_EQ(fields.value(0).toUpper(), "FAILURE") << fields.join(u'|').toStdString();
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

TEST(ServerUnderAttackTest, HeldBodiesStayWithinTheMemoryBound) {
    test::TempFolder folder;
    const QString database = folder.filePath(QStringLiteral("service.db"));
    ASSERT_TRUE(writeConfiguration(database, {}));
    test::SystemServerProcess server;
    ASSERT_TRUE(server.start({QStringLiteral("--database"), database}));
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
    const int check = traffic.send(
        test::httpRequestBytes(SoapOperationId::checkForAppUpdates,
                               {{key(kestrin::OSKELARProduct), QStringLiteral("TARVO")},
                                {key(kestrin::OSKELARPlatform), QStringLiteral("2")}}));
    ASSERT_TRUE(traffic.waitForAll(30'000));
    const qint64 peak = test::peakResidentMiB(server.processId());
    record("resident_at_start_MiB", started);
    record("peak_resident_MiB", peak);
    record("held_connections_closed", traffic.heldClosed());
    const test::RawAnswer& answer = traffic.answers().at(check);
    EXPECT_EQ(test::replyFields(answer.body, SoapOperationId::checkForAppUpdates).value(0),
              "SUCCESS");
    EXPECT_LT(kSanitized ? peak - started : peak, 150);
    EXPECT_GT(traffic.heldClosed(), 0);
    expectOperatorLog(server.stopAndReadLog(), {});
}

}  // namespace
}  // namespace tarvo::system
