// The verify-only log-in of a user whose device secret this run could not read (no secret store):
// the device the service gives at the log-in is kept, so that the requests without a password
// that follow are the device's again.

#include "app/online/login_window.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "kestrin/platform/user_defaults.h"
#include "support/app/service_accounts.h"
#include "support/app/shell_fixture.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo {
namespace {

TEST(VerifyLoginDevice, AUserWithoutADeviceSecretGetsOneBackFromTheLogIn) {
    test::ShellFixture shell;
    const CreateAccountResult account =
        shell.app().accountClient().createAccount(test::accountNamed(QStringLiteral("maija")));
    ASSERT_TRUE(account.succeeded());
    auto& defaults = kestrin::UserDefaults::standard();
    defaults.setString(QString::fromLatin1(TRTarvoSystemUserUUID), account.userUUID);
    defaults.setString(QString::fromLatin1(TRTarvoSystemUserName), QStringLiteral("maija-login"));
    DeviceSecret::clear();

    TarvoSystemLoginWindow login(shell.app());
    login.setVerifyOnly(true);
    login.tfPassword()->setText(QStringLiteral("secret-maija-login"));
    login.cmdLogin()->click();
    const QString kept = DeviceSecret::current();
    EXPECT_FALSE(kept.isEmpty());

    // A device the service knows keeps its secret through the next check of the password.
    TarvoSystemLoginWindow again(shell.app());
    again.setVerifyOnly(true);
    again.tfPassword()->setText(QStringLiteral("secret-maija-login"));
    again.cmdLogin()->click();
    EXPECT_EQ(DeviceSecret::current(), kept);
    // A wrong password keeps what there is.
    TarvoSystemLoginWindow wrong(shell.app());
    wrong.setVerifyOnly(true);
    wrong.tfPassword()->setText(QStringLiteral("not it"));
    wrong.cmdLogin()->click();
    EXPECT_EQ(DeviceSecret::current(), kept);
}

}  // namespace
}  // namespace tarvo
