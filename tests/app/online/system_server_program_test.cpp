// The application's transport against the tarvo-system-server program, started by the test on a
// free loopback port and named by the service host setting: account creation, log-in, the device
// secret in the header, log-out, and a log of the run that holds no secret.

#include <gtest/gtest.h>

#include <memory>

#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "kestrin/platform/user_defaults.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

TEST(SystemServerProgramTest, AnswersTheApplicationsTransportAndLogsNoSecret) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(server.start({"--database", folder.filePath(QStringLiteral("service.db"))}));
    kestrin::UserDefaults defaults(folder.filePath(QStringLiteral("defaults.ini")));
    registerServiceTransportDefaults(defaults);
    defaults.setString(QString::fromLatin1(TRServiceHostSetting), server.address());
    const std::unique_ptr<ServiceTransport> transport = makeServiceTransport(defaults);
    AccountClient client(*transport);

    AccountDetails details;
    details.login = QStringLiteral("ilmari");
    details.password = QStringLiteral("kuutamo-7431");
    details.secretAnswer = QStringLiteral("sampo-vene-88");
    const CreateAccountResult created = client.createAccount(details);
    ASSERT_TRUE(created.succeeded()) << created.errorMessage.toStdString();
    const LoginResult logIn =
        client.logIn(details.login, details.password, created.userUUID, created.deviceID);
    ASSERT_TRUE(logIn.succeeded()) << logIn.errorMessage.toStdString();
    EXPECT_EQ(logIn.deviceID, created.deviceID);
    const LoginResult wrong = client.logIn(details.login, QStringLiteral("kuutamo-7432"), {}, {});
    EXPECT_EQ(wrong.outcome, ServiceOutcome::Failure);

    // A wrong device secret is refused; the right one logs the device out, once.
    QString altered = created.deviceID;
    altered[1] = altered[1] == u'x' ? u'y' : u'x';
    EXPECT_EQ(client.logOut(created.userUUID, altered).outcome, ServiceOutcome::Failure);
    EXPECT_TRUE(client.logOut(created.userUUID, created.deviceID).succeeded());
    EXPECT_EQ(client.logOut(created.userUUID, created.deviceID).outcome, ServiceOutcome::Failure);

    const QString log = server.stopAndReadLog();
    EXPECT_TRUE(log.contains(QLatin1String("answered validateLogin "))) << log.toStdString();
    for (const QString& secret : {details.password, QStringLiteral("kuutamo-7432"),
                                  details.secretAnswer, created.deviceID, altered}) {
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString() << " in\n" << log.toStdString();
    }
}

}  // namespace
}  // namespace tarvo
