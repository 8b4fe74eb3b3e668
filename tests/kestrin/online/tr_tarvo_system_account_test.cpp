// The account record: empty after creation, values kept per field, copies independent, and
// accessors safe under concurrent use.

#include "kestrin/online/tr_tarvo_system_account.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

using kestrin::TRTarvoSystemAccount;

// Every field stays whole and its own while one thread sets all fields and another reads them:
// a read gives one of the values written to that very field, never a mix or another field's.
TEST(TRTarvoSystemAccount, EveryFieldStaysWholeUnderConcurrentSetAndGet) {
    struct Field {
        const char* name;
        void (TRTarvoSystemAccount::*set)(const QString&);
        QString (TRTarvoSystemAccount::*get)() const;
    };
    const Field fields[] = {
        {"username", &TRTarvoSystemAccount::setUsername, &TRTarvoSystemAccount::username},
        {"password", &TRTarvoSystemAccount::setPassword, &TRTarvoSystemAccount::password},
        {"hint", &TRTarvoSystemAccount::setHint, &TRTarvoSystemAccount::hint},
        {"answer", &TRTarvoSystemAccount::setAnswer, &TRTarvoSystemAccount::answer},
        {"phone", &TRTarvoSystemAccount::setPhone, &TRTarvoSystemAccount::phone},
        {"email", &TRTarvoSystemAccount::setEmail, &TRTarvoSystemAccount::email},
        {"city", &TRTarvoSystemAccount::setCity, &TRTarvoSystemAccount::city},
        {"state", &TRTarvoSystemAccount::setState, &TRTarvoSystemAccount::state},
    };
    auto valueOf = [](const char* name, int round) {
        // Lengths differ per round, so a torn read could not pass for a whole one.
        return QStringLiteral("%1:%2").arg(QString::fromLatin1(name),
                                           QString(100 + round % 2 * 300, u'x'));
    };
    TRTarvoSystemAccount account;
    for (const Field& field : fields) {
        (account.*field.set)(valueOf(field.name, 0));
    }
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int round = 1; round < 2000; ++round) {
            for (const Field& field : fields) {
                (account.*field.set)(valueOf(field.name, round));
            }
            account.setCommunicationsMethod(round % 2 == 0 ? 2 : 7);
        }
        done = true;
    });
    int badReads = 0;
    while (!done) {
        for (const Field& field : fields) {
            const QString value = (account.*field.get)();
            if (value != valueOf(field.name, 0) && value != valueOf(field.name, 1)) {
                ++badReads;
            }
        }
        const qint64 method = account.communicationsMethod();
        if (method != 0 && method != 2 && method != 7) {
            ++badReads;
        }
    }
    writer.join();
    EXPECT_EQ(badReads, 0);

    // A copy is a value of its own.
    TRTarvoSystemAccount copy = account;
    copy.setUsername(QStringLiteral("other"));
    EXPECT_EQ(account.username(), valueOf("username", 1999));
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
