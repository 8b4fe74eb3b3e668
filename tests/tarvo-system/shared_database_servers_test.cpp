// Two server programs over one PostgreSQL database serve the same users: an account created
// through one logs in through the other, and a device logged in through one is known to both.

#include <gtest/gtest.h>

#include <QDir>

#include "kestrin/online/soap_keys.h"
#include "service_calls.h"
#include "service_database_backends.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/sqlite_service_database.h"

namespace tarvo::system {
namespace {

using kestrin::SoapOperationId;

QString requestKey(const char* key) {
    return QString::fromLatin1(key);
}

// A server of its own folder whose configuration names the shared database.
bool startServerOver(test::SystemServerProcess& server, const QString& folder,
                     const QString& connectionSettings) {
    // The configuration's path is derived from the database path, and the settings must be in it
    // before the server starts. If they cannot be written, the && leaves the server unstarted.
    const QString database = QDir(folder).filePath(QStringLiteral("service.db"));
    return test::nameDatabaseInConfiguration(serviceConfigurationPath(database),
                                             connectionSettings) &&
           server.start({"--database", database});
}

TEST(SharedDatabaseServersTest, TwoServersOverOneDatabaseServeOneUser) {
    QString problem;
    // Empty settings mean that no database could be made; the test then fails with the reason
    // rather than being skipped.
    const QString settings = test::newPostgresDatabase(&problem);
    ASSERT_FALSE(settings.isEmpty()) << problem.toStdString();
    test::TempFolder folder;
    // Both servers name their file service.db, so separate folders keep their files and
    // configurations apart.
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("one"))));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("two"))));
    test::SystemServerProcess one;
    test::SystemServerProcess two;
    // Both servers run before the account exists, so the second cannot have read it while
    // starting.
    ASSERT_TRUE(startServerOver(one, folder.filePath(QStringLiteral("one")), settings));
    ASSERT_TRUE(startServerOver(two, folder.filePath(QStringLiteral("two")), settings));

    const QStringList created = test::answerFieldsFrom(
        one.address(), SoapOperationId::addTarvoSystemAccount,
        test::filledRequest(
            SoapOperationId::addTarvoSystemAccount,
            {{requestKey(kestrin::TRSOAPLogin), QStringLiteral("ilmari")},
             {requestKey(kestrin::TRSOAPPassword), QStringLiteral("kuutamo-7431")},
             {requestKey(kestrin::TRSOAPEmailAddress), QStringLiteral("ilmari@x.org")},
             {requestKey(kestrin::TRSOAPFirstName), QStringLiteral("Ilmari")},
             {requestKey(kestrin::TRSOAPSecretHintResponse), QString()}}));
    ASSERT_EQ(created.value(0), "SUCCESS") << created.join(u'|').toStdString();

    // The account was made as "ilmari" and logs in as "Ilmari", so the login has to match whatever
    // its case. Field 2 of the creation's reply is the device ID given out by the first server,
    // which the second has to accept.
    const QStringList logIn = test::answerFieldsFrom(
        two.address(), SoapOperationId::validateLogin,
        {{requestKey(kestrin::TRSOAPLogin), QStringLiteral("Ilmari")},
         {requestKey(kestrin::TRSOAPPassword), QStringLiteral("kuutamo-7431")},
         {requestKey(kestrin::TRSOAPDeviceID), created.value(2)},
         {requestKey(kestrin::TRSOAPAppNumber), QStringLiteral("1")},
         {requestKey(kestrin::TRSOAPDeviceType), QStringLiteral("1")}});
    ASSERT_EQ(logIn.value(0), "SUCCESS") << logIn.join(u'|').toStdString();

    // The user UUID is left empty, so the login and password alone have to find the account.
    const QStringList info = test::answerFieldsFrom(
        two.address(), SoapOperationId::getTarvoSystemAccountInfo,
        {{requestKey(kestrin::TRSOAPLogin), QStringLiteral("ilmari")},
         {requestKey(kestrin::TRSOAPPassword), QStringLiteral("kuutamo-7431")},
         {requestKey(kestrin::TRSOAPTarvoSystemUserUUID), QString()}});
    EXPECT_EQ(info.value(0), "SUCCESS") << info.join(u'|').toStdString();
    EXPECT_EQ(info.value(1), created.value(1));
    // Field 4 is the first name given at creation, told from the login "ilmari" by its capital.
    EXPECT_EQ(info.value(4), "Ilmari");

    // Neither server's own file holds the accounts: they are the shared database's.
    for (const char* server : {"one", "two"}) {
        SqliteServiceDatabase file(folder.filePath(QStringLiteral("%1/service.db").arg(server)));
        // A row here would mean that the server had made an account table in its own file.
        EXPECT_TRUE(
            file.run("SELECT 1 FROM sqlite_master WHERE name = 'tblAccount'").rows.isEmpty());
    }
    // Stopping comes last, since the requests above need both servers running. Both were sent the
    // password, and "dbname=" would come from the PostgreSQL connection settings, so the checks
    // cover the two logs joined.
    const QString log = one.stopAndReadLog() + two.stopAndReadLog();
    EXPECT_FALSE(log.contains(QLatin1String("kuutamo-7431"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("dbname="))) << log.toStdString();
}

}  // namespace
}  // namespace tarvo::system
