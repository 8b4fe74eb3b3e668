// The account record: empty after creation, values kept per field, copies independent, and
// accessors safe under concurrent use.

#include "kestrin/online/tr_tarvo_system_account.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

using kestrin::TRTarvoSystemAccount;

TEST(TRTarvoSystemAccount, StartsEmptyAndKeepsEachField) {
    TRTarvoSystemAccount account;
    EXPECT_EQ(account.username(), QString());
    EXPECT_EQ(account.masterCountryUUID(), QString());
    EXPECT_EQ(account.communicationsMethod(), 0);

    QString name = QStringLiteral("aino");
    account.setUsername(name);
    name.append(QStringLiteral("-changed"));
    account.setPassword(QStringLiteral("pässword"));
    account.setPostalCode(QStringLiteral("00100"));
    account.setCommunicationsMethod(3);
    EXPECT_EQ(account.username(), QStringLiteral("aino"));
    EXPECT_EQ(account.password(), QStringLiteral("pässword"));
    EXPECT_EQ(account.confirmPassword(), QString());
    EXPECT_EQ(account.postalCode(), QStringLiteral("00100"));
    EXPECT_EQ(account.communicationsMethod(), 3);

    TRTarvoSystemAccount copy = account;
    copy.setUsername(QStringLiteral("other"));
    EXPECT_EQ(account.username(), QStringLiteral("aino"));
    EXPECT_EQ(copy.password(), QStringLiteral("pässword"));
}

TEST(TRTarvoSystemAccount, ReadsNeverSeeHalfWrittenValues) {
    TRTarvoSystemAccount account;
    const QString first(500, QLatin1Char('a'));
    const QString second(700, QLatin1Char('b'));
    account.setEmail(first);
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int i = 0; i < 5000; ++i) {
            account.setEmail(i % 2 == 0 ? second : first);
        }
        done = true;
    });
    int badReads = 0;
    while (!done) {
        const QString value = account.email();
        if (value != first && value != second) {
            ++badReads;
        }
    }
    writer.join();
    EXPECT_EQ(badReads, 0);
}

}  // namespace
