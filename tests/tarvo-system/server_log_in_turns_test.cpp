// The server program's turns of a login under attack, against guessers that keep them booked:
// guessers of many addresses try again as soon as each answer comes, and the owner at a new
// address, without his device, comes back when he is told to. His try keeps the place it took in
// the order of the tries, so it is checked within one turn of each guessing address, and the
// guesses stay slowed to one check a turn.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "raw_traffic.h"
#include "server_attack_support.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {
namespace {

using namespace attack;

// The seconds a refusal of a try unchecked tells its client to wait; -1 for another answer.
int secondsToWait(const QStringList& fields) {
    if (fields.value(1) != QLatin1String(kErrorLoginClosed)) {
        return -1;
    }
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("Try again in (\\d+) seconds?\\."))
            .match(fields.value(2));
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

TEST(ServerLogInTurnsTest, TheOwnerIsCheckedWithinATurnOfEachGuessingAddress) {
    constexpr int kApartMilliseconds = 200;
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(startServer(
        server, folder,
        {QStringLiteral("failedLogInFirstWaitMilliseconds = 100"),
         QStringLiteral("failedLogInLongestWaitMilliseconds = %1").arg(kApartMilliseconds),
         QStringLiteral("failedLogInLoginUnderAttack = 5")}));
    const Account owner = createAccount(server.address(), QStringLiteral("hanki"),
                                        QStringLiteral("kinos-ja-nietos-7"));
    test::RawTraffic traffic(portOf(server));

    constexpr int kGuessers = 40;
    int checked = 0;
    int refused = 0;
    bool ending = false;
    std::function<void(int)> guess = [&](int guesser) {
        if (ending) {
            return;
        }
        traffic.send(test::logInRequest(owner.login, QStringLiteral("arvaus-%1").arg(guesser)),
                     QHostAddress(QStringLiteral("127.0.7.%1").arg(10 + guesser)),
                     [&, guesser](const test::RawAnswer& answer) {
                         const QStringList fields = logInFields(answer);
                         checked += fields.value(1) == QLatin1String(kErrorLoginFailed) ? 1 : 0;
                         refused += fields.value(1) == QLatin1String(kErrorLoginClosed) ? 1 : 0;
                         QTimer::singleShot(20, &traffic, [&, guesser] { guess(guesser); });
                     });
    };
    QElapsedTimer guessing;
    guessing.start();
    for (int guesser = 0; guesser < kGuessers; ++guesser) {
        guess(guesser);
    }
    // The login is under attack once its first failures are in.
    ASSERT_TRUE(traffic.passUntil([&] { return checked > 5; }, 20'000));
    traffic.pass(1000);

    int ownerTries = 0;
    bool ownerIn = false;
    QElapsedTimer owner_;
    owner_.start();
    std::function<void()> logIn = [&] {
        ++ownerTries;
        traffic.send(test::logInRequest(owner.login, owner.password),
                     QHostAddress(QStringLiteral("127.0.8.1")), [&](const test::RawAnswer& answer) {
                         const QStringList fields = logInFields(answer);
                         ownerIn = fields.value(0) == QLatin1String("SUCCESS");
                         const int wait = secondsToWait(fields);
                         if (!ownerIn && wait >= 0) {
                             QTimer::singleShot(wait * 1000, &traffic, logIn);
                         } else {
                             EXPECT_TRUE(ownerIn) << fields.join(u'|').toStdString();
                         }
                     });
    };
    logIn();
    // Each guessing address holds one place before his, a turn apart, and the server holds his
    // try until his own turn.
    constexpr qint64 kBound = (kGuessers + 1) * kApartMilliseconds;
    traffic.passUntil([&] { return ownerIn; }, int(kBound) + 20'000);
    const qint64 ownerMilliseconds = owner_.elapsed();
    // The guesses under way are answered as their turns come.
    ending = true;
    traffic.waitForAll(30'000);
    const qint64 guessingMilliseconds = guessing.elapsed();
    record("owner_tries", ownerTries);
    record("owner_milliseconds", ownerMilliseconds);
    record("guesses_checked", checked);
    record("guesses_refused_unchecked", refused);
    record("guessing_milliseconds", guessingMilliseconds);
    EXPECT_TRUE(ownerIn);
    EXPECT_LE(ownerMilliseconds, kBound + 5000);
    // The login's first failures and the tries under way as the attack began, then one check a
    // turn for all addresses together.
    EXPECT_LE(checked, 5 + kGuessers + guessingMilliseconds / kApartMilliseconds)
        << "in " << guessingMilliseconds << " ms";
    expectOperatorLog(server.stopAndReadLog(), {owner.password, owner.deviceSecret});
}

}  // namespace
}  // namespace tarvo::system
