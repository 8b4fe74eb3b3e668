// Start-up of the application with empty settings: the log-in window, an account created against
// the in-process service, the master preferences file with its records, and the File items.

#include "shell_test_support.h"

#include "app/online/account_window.h"
#include "app/online/login_window.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/main_menu.h"
#include "app/shell/start_window.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/user_defaults.h"

#include <sqlite3.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

qint64 countIn(const QString& path, const char* sql, const QString& value = QString()) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READONLY, nullptr);
    qint64 count = -1;
    {
        kestrin::Statement statement;
        if (statement.prepare(database, sql)) {
            if (!value.isNull()) {
                statement.bindText(1, value);
            }
            if (statement.step() == SQLITE_ROW) {
                count = statement.columnInteger(0);
            }
        }
    }
    sqlite3_close(database);
    return count;
}

void fill(TarvoSystemUserAccountWindow& window, const QString& name, const QString& text) {
    QLineEdit* field = window.field(name);
    ASSERT_NE(field, nullptr) << name.toStdString();
    field->setText(text);
}

TEST(AppControllerTest, FirstStartCreatesAccountAndMasterPreferences) {
    test::TemporaryHome home;
    AppController app;
    bool terminated = false;
    app.setTerminateHandler([&] { terminated = true; });
    app.applicationDidFinishLaunching({QStringLiteral("tarvo")});

    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() && app.loginWindow()->isVisible(); }));
    EXPECT_FALSE(app.mainMenu().item(QStringLiteral("menuFNew"))->isEnabled());
    app.loginWindow()->tfLogin()->setText(QStringLiteral("aino"));
    test::saveScreenshot(app.loginWindow(), QStringLiteral("shell-login-window.png"));
    app.loginWindow()->createNewAccount();

    ASSERT_TRUE(
        test::waitFor([&] { return app.accountWindow() && app.accountWindow()->isVisible(); }));
    TarvoSystemUserAccountWindow& account = *app.accountWindow();
    EXPECT_EQ(account.mode(), TarvoSystemUserAccountWindow::kModeCreate);
    fill(account, "tfUsername", "aino");
    fill(account, "tfPassword", "kuvaus-2026");
    fill(account, "tfConfirmPassword", "kuvaus-2026");
    fill(account, "tfSecretHint", "First camera");
    fill(account, "tfSecretWord", "Arri");
    fill(account, "tfFirstName", "Aino");
    fill(account, "tfLastName", "Virtanen");
    fill(account, "tfEmail", "aino@example.com");
    fill(account, "tfPhone", "+358 40 123 4567");
    test::saveScreenshot(&account, QStringLiteral("shell-account-window.png"));
    account.update();
    ASSERT_NE(account.currentAlert(), nullptr);
    ASSERT_EQ(account.currentAlert()->alertName(), QStringLiteral("accountCreated"));
    account.currentAlert()->alertPanelButtonClicked(1);

    ASSERT_TRUE(test::waitFor(
        [&] { return app.startupState() == AppController::StartupState::Ready; }, 20000));
    EXPECT_FALSE(terminated);
    const QString user =
        kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(TRTarvoSystemUserUUID));
    ASSERT_FALSE(user.isEmpty());
    EXPECT_EQ(app.currentUserTarvoSystemUserUUID().toLower(), user.toLower());
    EXPECT_EQ(
        kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(TRTarvoSystemUserName)),
        QStringLiteral("aino"));

    const QString master = QDir(home.documentsPath())
                               .filePath(QStringLiteral("Tarvo Data/Tarvo MasterPreferences.db"));
    ASSERT_TRUE(QFile::exists(master));
    EXPECT_GT(countIn(master, "SELECT COUNT(*) FROM tblMasterSetting"), 0);
    EXPECT_GT(countIn(master, "SELECT COUNT(*) FROM tblMasterDepartment"), 0);
    EXPECT_EQ(countIn(master,
                      "SELECT COUNT(*) FROM tblMasterParticipant WHERE "
                      "lower(TarvoSystemUserUUID)=lower(?1) AND lower(TarvoSystemUUID)=lower(?1)",
                      user),
              1);
    // The account's contact details reached the master participant.
    EXPECT_EQ(countIn(master,
                      "SELECT COUNT(*) FROM tblMasterParticipant WHERE "
                      "lower(TarvoSystemUserUUID)=lower(?1) AND FirstName='Aino' AND "
                      "EmailAddress='aino@example.com'",
                      user),
              1);
    // The password never lands in the settings file.
    QFile settings(kestrin::UserDefaults::standard().fileName());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("kuvaus-2026"));

    QAction* newItem = app.mainMenu().item(QStringLiteral("menuFNew"));
    EXPECT_TRUE(newItem->isEnabled());
    EXPECT_TRUE(app.validateMenuItem(newItem));
    EXPECT_TRUE(app.validateMenuItem(app.mainMenu().item(QStringLiteral("menuTSUpdateAccount"))));
    QAction* login = app.mainMenu().item(QStringLiteral("menuTSLogInLogOut"));
    app.validateMenuItem(login);
    EXPECT_EQ(login->text(), QStringLiteral("Log Out: aino"));
    ASSERT_NE(app.startWindow(), nullptr);
    EXPECT_TRUE(app.startWindow()->isVisible());
    test::saveScreenshot(app.startWindow(), QStringLiteral("shell-start-window.png"));
}

TEST(AppControllerTest, StoredUserSkipsTheLoginWindowInLowerCase) {
    test::TemporaryHome home;
    kestrin::UserDefaults::standard().setString(
        QString::fromLatin1(TRTarvoSystemUserUUID),
        QStringLiteral("ABCDEF01-2345-6789-ABCD-EF0123456789"));
    AppController app;
    app.setTerminateHandler([] {});
    app.applicationDidFinishLaunching({QStringLiteral("tarvo")});
    EXPECT_EQ(app.loginWindow(), nullptr);
    EXPECT_EQ(app.currentUserTarvoSystemUserUUID(),
              QStringLiteral("abcdef01-2345-6789-abcd-ef0123456789"));
    ASSERT_TRUE(test::waitFor(
        [&] { return app.startupState() == AppController::StartupState::Ready; }, 20000));
    EXPECT_FALSE(app.ensureMasterParticipant().isEmpty());
    // A second call finds the same row instead of adding one.
    EXPECT_EQ(app.ensureMasterParticipant(), app.ensureMasterParticipant());
}

TEST(AppControllerTest, CancelledLoginShowsTheAccountAlertAndEndsTheRun) {
    test::TemporaryHome home;
    AppController app;
    bool terminated = false;
    app.setTerminateHandler([&] { terminated = true; });
    test::ModalAlertDriver driver;
    app.applicationDidFinishLaunching({QStringLiteral("tarvo")});
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() != nullptr; }));
    app.loginWindow()->cancel();
    ASSERT_TRUE(test::waitFor([&] { return terminated; }));
    ASSERT_EQ(driver.messages().size(), 1);
    EXPECT_TRUE(driver.messages().front().startsWith(
        QStringLiteral("No one is allowed to open Tarvo project files")));
    EXPECT_TRUE(kestrin::UserDefaults::standard()
                    .stringForKey(QString::fromLatin1(TRTarvoSystemDeviceID))
                    .isEmpty());
}

TEST(AppControllerTest, CancelledAccountWindowShowsTheLoginWindowAgain) {
    test::TemporaryHome home;
    AppController app;
    app.setTerminateHandler([] {});
    app.applicationDidFinishLaunching({QStringLiteral("tarvo")});
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() != nullptr; }));
    app.loginWindow()->createNewAccount();
    ASSERT_TRUE(test::waitFor([&] { return app.accountWindow() != nullptr; }));
    app.accountWindow()->cancel();
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() && app.loginWindow()->isVisible(); }));
    EXPECT_EQ(app.startupState(), AppController::StartupState::LoggingIn);
    // Declining an account leaves a temporary user for the files made meanwhile.
    EXPECT_FALSE(kestrin::UserDefaults::standard()
                     .stringForKey(QString::fromLatin1(TRTempTarvoSystemUserUUID))
                     .isEmpty());
}

}  // namespace
}  // namespace tarvo
