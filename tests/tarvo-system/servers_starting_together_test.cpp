// Two server programs, each in a folder of its own as on two machines, started at the same instant
// over one new PostgreSQL database: the tables are made once, under the database's lock, so both
// start and both serve, however their starts fall.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "kestrin/online/soap_keys.h"
#include "service_calls.h"
#include "service_database_backends.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/service_configuration_file.h"

namespace tarvo::system {
namespace {

// Starts may meet at different points from one round to the next, so twenty rounds, each with a
// new database and new folders, give an overlap many chances to show. Inside a round the order
// matters: both configurations are written, both programs launched, both awaited, and only then is
// a request sent to either.
TEST(ServersStartingTogetherTest, BothServeOverANewDatabaseEveryTime) {
    for (int round = 0; round < 20; ++round) {
        QString problem;
        const QString connection = test::newPostgresDatabase(&problem);
        ASSERT_FALSE(connection.isEmpty()) << problem.toStdString();
        test::TempFolder machines[2];
        test::SystemServerProcess servers[2];
        for (int i = 0; i < 2; ++i) {
            // The configuration's path follows from the database path, so the file must lie there
            // before the program is launched with that same path.
            ASSERT_TRUE(test::nameDatabaseInConfiguration(
                serviceConfigurationPath(machines[i].filePath(QStringLiteral("tarvo-system.db"))),
                connection));
        }
        // Launching and waiting are separate loops: waiting here would let the first server finish
        // its tables before the second began.
        for (int i = 0; i < 2; ++i) {
            servers[i].launch({QStringLiteral("--database"),
                               machines[i].filePath(QStringLiteral("tarvo-system.db"))});
        }
        for (int i = 0; i < 2; ++i) {
            // The streamed part runs only on failure, so a server that listens is not stopped for
            // its log.
            ASSERT_TRUE(servers[i].waitUntilListening())
                << "round " << round << ", server " << i << ":\n"
                << servers[i].stopAndReadLog().toStdString();
        }
        for (int i = 0; i < 2; ++i) {
            // Both servers write to one database, so the login carries the server's number: round
            // 3, server 1 gives "user-3-1".
            const QString name = QStringLiteral("user-%1-%2").arg(round).arg(i);
            const QStringList answer = test::answerFieldsFrom(
                servers[i].address(), kestrin::SoapOperationId::addTarvoSystemAccount,
                test::filledRequest(kestrin::SoapOperationId::addTarvoSystemAccount,
                                    {{QString::fromLatin1(kestrin::TRSOAPLogin), name},
                                     {QString::fromLatin1(kestrin::TRSOAPPassword),
                                      QStringLiteral("secret-") + name},
                                     {QString::fromLatin1(kestrin::TRSOAPEmailAddress),
                                      name + QStringLiteral("@example.com")}}));
            EXPECT_EQ(answer.value(0), QStringLiteral("SUCCESS"))
                << "round " << round << ", server " << i << ": " << answer.join(u'|').toStdString();
        }
    }
}

}  // namespace
}  // namespace tarvo::system
