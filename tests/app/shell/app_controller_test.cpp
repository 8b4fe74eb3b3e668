// Start-up of the application with empty settings: the log-in window, an account created against
// the in-process service, the master preferences file with its records, and the File items.

#include "app/shell/app_controller.h"
#include "app/online/account_window.h"
#include "app/online/login_window.h"
#include "app/online/projects_window.h"
#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/start_window.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/http_listener.h"
#include "support/screenshot.h"

#include <sqlite3.h>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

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
    EXPECT_FALSE(app.mainMenu().item(QStringLiteral("menuFSaveAs"))->isEnabled());
    auto* login = qobject_cast<TarvoSystemLoginWindow*>(app.loginWindow());
    ASSERT_NE(login, nullptr);
    login->tfLogin()->setText(QStringLiteral("aino"));
    EXPECT_TRUE(test::saveScreenshot(login, QStringLiteral("shell/login_window"))
                    .shows(QStringLiteral("aino")));
    login->createNewAccount();

    ASSERT_TRUE(
        test::waitFor([&] { return app.accountWindow() && app.accountWindow()->isVisible(); }));
    auto* accountWindow = qobject_cast<TarvoSystemUserAccountWindow*>(app.accountWindow());
    ASSERT_NE(accountWindow, nullptr);
    TarvoSystemUserAccountWindow& account = *accountWindow;
    EXPECT_EQ(account.mode(), TarvoSystemUserAccountWindow::kModeCreate);
    fill(account, "tfUsername", " aino ");  // stored as typed, the blanks too
    fill(account, "tfPassword", "kuvaus-2026");
    fill(account, "tfConfirmPassword", "kuvaus-2026");
    fill(account, "tfSecretHint", "First camera");
    fill(account, "tfSecretWord", "Arri");
    fill(account, "tfFirstName", "Aino");
    fill(account, "tfLastName", "Virtanen");
    fill(account, "tfEmail", "aino@example.com");
    fill(account, "tfPhone", "+358 40 123 4567");
    const test::Screenshot accountShot =
        test::saveScreenshot(&account, QStringLiteral("shell/account_window"));
    EXPECT_TRUE(accountShot.shows(QStringLiteral("aino@example.com")));
    EXPECT_TRUE(accountShot.shows(QStringLiteral("+358 40 123 4567")));
    account.save();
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
        QStringLiteral(" aino "));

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
    QAction* logInOut = app.mainMenu().item(QStringLiteral("menuTSLogInLogOut"));
    ASSERT_NE(logInOut, nullptr);
    app.validateMenuItem(logInOut);
    EXPECT_EQ(logInOut->text(), QStringLiteral("Log Out:  aino "));
    ASSERT_NE(app.startWindow(), nullptr);
    EXPECT_TRUE(app.startWindow()->isVisible());
    const test::Screenshot startShot =
        test::saveScreenshot(app.startWindow(), QStringLiteral("shell/start_window"));
    EXPECT_EQ(startShot.size, app.startWindow()->size());
    EXPECT_FALSE(startShot.texts.isEmpty());
}

TEST(AppControllerTest, StoredUserSkipsTheLoginWindowInLowerCase) {
    test::TemporaryHome home;
    kestrin::UserDefaults::standard().setString(
        QString::fromLatin1(TRTarvoSystemUserUUID),
        QStringLiteral("ABCDEF01-2345-6789-ABCD-EF0123456789"));
    DeviceSecret::store(QStringLiteral("device-secret-of-the-last-run"));
    AppController app;
    app.setTerminateHandler([] {});
    app.applicationDidFinishLaunching({QStringLiteral("tarvo")});
    EXPECT_EQ(app.loginWindow(), nullptr);
    EXPECT_EQ(app.currentUserTarvoSystemUserUUID(),
              QStringLiteral("abcdef01-2345-6789-abcd-ef0123456789"));
    ASSERT_TRUE(test::waitFor(
        [&] { return app.startupState() == AppController::StartupState::Ready; }, 20000));
    // With its device secret read, nothing asks for the password.
    QCoreApplication::processEvents();
    EXPECT_EQ(app.loginWindow(), nullptr);
    EXPECT_FALSE(app.ensureMasterParticipant().isEmpty());
    // A second call finds the same row instead of adding one.
    EXPECT_EQ(app.ensureMasterParticipant(), app.ensureMasterParticipant());
}

// A stored user's launch once the master file exists shows the start window first; the open of
// the master file, the menus' settings from it and the update check follow once it is painted,
// or at once when the user opens a menu before then.
TEST(AppControllerTest, ASettledLaunchShowsItsWindowFirstAndItsStepsRunBeforeTheUserActs) {
    test::TemporaryHome home;
    kestrin::UserDefaults::standard().setString(
        QString::fromLatin1(TRTarvoSystemUserUUID),
        QStringLiteral("abcdef01-2345-6789-abcd-ef0123456789"));
    DeviceSecret::store(QStringLiteral("device-secret-of-the-last-run"));
    {
        AppController first;
        first.setTerminateHandler([] {});
        first.applicationDidFinishLaunching({QStringLiteral("tarvo")});
        ASSERT_TRUE(test::waitFor(
            [&] {
                return first.startupState() == AppController::StartupState::Ready &&
                       !first.launchWorkPending();
            },
            20000));
        ASSERT_NE(first.masterData(), nullptr);
        ASSERT_TRUE(kestrin::setSettingValueForKey(
            *first.masterData(), QStringLiteral("Y"),
            QString::fromLatin1(kestrin::TRCheckForUpdatesOnOpeningFile)));
    }
    for (const bool opensAMenuAtOnce : {true, false}) {
        SCOPED_TRACE(opensAMenuAtOnce ? "a menu opened at once" : "left alone");
        AppController app;
        app.setTerminateHandler([] {});
        int updateChecks = 0;
        QObject::connect(&app, &AppController::updateCheckFinished, [&] { ++updateChecks; });
        app.applicationDidFinishLaunching({QStringLiteral("tarvo")});
        ASSERT_NE(app.startWindow(), nullptr);
        EXPECT_TRUE(app.startWindow()->isVisible());
        EXPECT_TRUE(app.launchWorkPending());
        EXPECT_NE(app.startupState(), AppController::StartupState::Ready);
        QAction* checkItem =
            app.mainMenu().item(QStringLiteral("mnuFCheckForUpdatesWhenOpeningFile"));
        ASSERT_NE(checkItem, nullptr);
        EXPECT_FALSE(checkItem->isChecked());
        for (QPushButton* button : app.startWindow()->findChildren<QPushButton*>()) {
            EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        }
        if (opensAMenuAtOnce) {
            QMenu* fileMenu = app.startWindow()->menuBar()->actions().value(0)->menu();
            ASSERT_NE(fileMenu, nullptr);
            Q_EMIT fileMenu->aboutToShow();
            EXPECT_FALSE(app.launchWorkPending());
        } else {
            ASSERT_TRUE(test::waitFor([&] { return !app.launchWorkPending(); }, 20000));
        }
        EXPECT_EQ(app.startupState(), AppController::StartupState::Ready);
        EXPECT_TRUE(checkItem->isChecked());
        EXPECT_TRUE(app.mainMenu().item(QStringLiteral("menuFNew"))->isEnabled());
        EXPECT_TRUE(app.mainMenu().item(QStringLiteral("menuFSaveAs"))->isEnabled());
        ASSERT_TRUE(test::waitFor([&] { return updateChecks > 0; }, 20000));
        QCoreApplication::processEvents();
        EXPECT_EQ(updateChecks, 1);
        EXPECT_EQ(app.loginWindow(), nullptr);
    }
}

// Against a service on the network, the launch's update check and the productions named on the
// command line wait for the start-up network test's answer: without it the check would find no
// connection and ask nothing, and the productions would skip their sharing status check.
TEST(AppControllerTest, TheLaunchWaitsForTheNetworkTestsAnswer) {
    test::TemporaryHome home;
    test::HttpListener service({test::HttpListener::reply(200, "up")});
    service.setReplyDelay(500);
    storeDefault(TRServiceHostSetting, QStringLiteral("http://127.0.0.1:%1").arg(service.port()));
    kestrin::UserDefaults::standard().setString(
        QString::fromLatin1(TRTarvoSystemUserUUID),
        QStringLiteral("abcdef01-2345-6789-abcd-ef0123456789"));
    DeviceSecret::store(QStringLiteral("device-secret-of-the-last-run"));
    const auto updateChecks = [&service] {
        return std::count_if(
            service.requests().begin(), service.requests().end(),
            [](const QByteArray& request) { return request.contains("G0DNLb96"); });
    };
    test::ModalAlertDriver driver;
    int repliesBeforeTheProduction = -1;
    AppController app;
    app.setTerminateHandler([] {});
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (repliesBeforeTheProduction < 0 && !driver.messages().isEmpty()) {
            repliesBeforeTheProduction = service.repliesWritten();
        }
    });
    watch.start(5);
    const QString missing = QDir(home.path()).filePath(QStringLiteral("Gone.tarvo"));
    app.applicationDidFinishLaunching({QStringLiteral("tarvo"), missing});
    ASSERT_TRUE(test::waitFor([&] { return updateChecks() > 0; }, 20000));
    ASSERT_TRUE(test::waitFor([&] { return repliesBeforeTheProduction >= 0; }, 20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(updateChecks(), 1);
    EXPECT_FALSE(service.requests().front().contains("G0DNLb96"));
    // The production named on the command line was opened (and refused) after the answer.
    EXPECT_GE(repliesBeforeTheProduction, 1);
}

// An account on the in-process service, stored as the last run's user, whose device secret this
// run cannot read (no secret store) unless `keepsItsSecret`; the application then starts.
QString startAsStoredUserWithoutASecret(AppController& app, const test::TemporaryHome& home,
                                        bool keepsItsSecret = false) {
    system::SystemServiceOptions options;
    options.databasePath = QDir(home.path()).filePath(QStringLiteral("service.db"));
    app.setTransport(std::make_unique<InProcessTransport>(options));
    app.setTerminateHandler([] {});
    AccountDetails details;
    details.login = QStringLiteral("aino");
    details.password = QStringLiteral("kuvaus-2026");
    details.firstName = QStringLiteral("Aino");
    details.email = QStringLiteral("aino@example.com");
    const CreateAccountResult created = app.accountClient().createAccount(details);
    EXPECT_TRUE(created.succeeded());
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRTarvoSystemUserUUID),
                                                created.userUUID);
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRTarvoSystemUserName),
                                                details.login);
    DeviceSecret::resetForTesting();
    if (keepsItsSecret) {
        DeviceSecret::store(created.deviceID);
    }
    app.applicationDidFinishLaunching({QStringLiteral("tarvo")});
    return created.userUUID;
}

TEST(AppControllerTest, AStoredUserWithoutADeviceSecretConfirmsThePasswordOnceForANewOne) {
    test::TemporaryHome home;
    AppController app;
    const QString user = startAsStoredUserWithoutASecret(app, home);
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() && app.loginWindow()->isVisible(); }));
    EXPECT_EQ(app.startupState(), AppController::StartupState::Ready);
    auto* login = qobject_cast<TarvoSystemLoginWindow*>(app.loginWindow());
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->verifyOnly());
    EXPECT_EQ(login->tfLogin()->text(), QStringLiteral("aino"));
    EXPECT_FALSE(app.accountClient().projectsList(user, DeviceSecret::current()).succeeded());
    login->tfPassword()->setText(QStringLiteral("kuvaus-2026"));
    login->cmdLogin()->click();
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() == nullptr; }));
    ASSERT_FALSE(DeviceSecret::current().isEmpty());
    EXPECT_TRUE(app.accountClient().projectsList(user, DeviceSecret::current()).succeeded());
    EXPECT_EQ(app.currentUserTarvoSystemUserUUID(), user.toLower());
}

// The password for a new device secret is asked for only once the network test has answered, as
// each step of the launch finishes before the next starts.
TEST(AppControllerTest, TheDeviceSecretsLogInWaitsForTheNetworkTestsAnswer) {
    test::TemporaryHome home;
    test::HttpListener probe({test::HttpListener::reply(200, "up")});
    probe.setReplyDelay(700);
    storeDefault(kInternetProbeFirstURLKey,
                 QStringLiteral("http://127.0.0.1:%1/").arg(probe.port()));
    storeDefault(TRServiceHostSetting, QStringLiteral("http://127.0.0.1:%1").arg(probe.port()));
    AppController app;
    startAsStoredUserWithoutASecret(app, home);
    ASSERT_TRUE(
        test::waitFor([&] { return app.loginWindow() && app.loginWindow()->isVisible(); }, 20000));
    EXPECT_GE(probe.repliesWritten(), 1);
    qobject_cast<TarvoSystemLoginWindow*>(app.loginWindow())->cancel();
}

TEST(AppControllerTest, CancellingTheDeviceSecretsLogInKeepsTheUserAndTheRun) {
    test::TemporaryHome home;
    AppController app;
    bool terminated = false;
    const QString user = startAsStoredUserWithoutASecret(app, home);
    app.setTerminateHandler([&] { terminated = true; });
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() && app.loginWindow()->isVisible(); }));
    qobject_cast<TarvoSystemLoginWindow*>(app.loginWindow())->cancel();
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() == nullptr; }));
    EXPECT_FALSE(terminated);
    EXPECT_EQ(app.currentUserTarvoSystemUserUUID(), user.toLower());
    EXPECT_EQ(
        kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(TRTarvoSystemUserUUID)),
        user);
    EXPECT_TRUE(app.startWindow() && app.startWindow()->isVisible());
}

// The start window that comes back when the last production closes lies whole on the screen,
// wherever it was hidden.
TEST(AppControllerTest, TheStartWindowComesBackWholeOnTheScreen) {
    test::TemporaryHome home;
    AppController app;
    startAsStoredUserWithoutASecret(app, home);
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() && app.loginWindow()->isVisible(); }));
    qobject_cast<TarvoSystemLoginWindow*>(app.loginWindow())->cancel();
    ASSERT_TRUE(test::waitFor([&] { return app.startWindow() && app.startWindow()->isVisible(); }));
    QWidget* start = app.startWindow();
    const QRect room = start->screen()->availableGeometry();
    start->move(room.left() + 20, room.bottom() - 120);
    start->hide();
    Q_EMIT app.documentController().documentClosed(nullptr);
    ASSERT_TRUE(start->isVisible());
    EXPECT_TRUE(room.contains(start->frameGeometry()))
        << start->frameGeometry().y() << "+" << start->frameGeometry().height();
}

// The service refuses the device's secret once its log-in is too old (-60030): the password is
// asked once, however many requests are refused meanwhile, and its log-in renews the secret.
// Puts every device log-in of the home's built-in service beyond every age the service allows.
void expireDeviceSecrets(const test::TemporaryHome& home) {
    const QString service = QDir(home.path()).filePath(QStringLiteral("service.db"));
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(service).constData(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "UPDATE tblDeviceLogIn SET LoggedInMS = 0, LastUsedMS = 0",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
}

TEST(AppControllerTest, AnExpiredDeviceSecretAsksForThePasswordOnceAndIsRenewed) {
    test::TemporaryHome home;
    AppController app;
    const QString user = startAsStoredUserWithoutASecret(app, home, true);
    ASSERT_TRUE(test::waitFor(
        [&] { return app.startupState() == AppController::StartupState::Ready; }, 20000));
    QCoreApplication::processEvents();
    ASSERT_EQ(app.loginWindow(), nullptr);
    const QString expired = DeviceSecret::current();
    ASSERT_TRUE(app.accountClient().projectsList(user, expired).succeeded());

    expireDeviceSecrets(home);

    const ProjectsListResult refused = app.accountClient().projectsList(user, expired);
    EXPECT_FALSE(refused.succeeded());
    EXPECT_EQ(refused.errorCode, QStringLiteral("-60030"));
    EXPECT_FALSE(app.accountClient().projectsList(user, expired).succeeded());
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() && app.loginWindow()->isVisible(); }));
    auto* login = qobject_cast<TarvoSystemLoginWindow*>(app.loginWindow());
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->verifyOnly());
    // A refusal while the password is asked asks for nothing more.
    EXPECT_FALSE(app.accountClient().projectsList(user, expired).succeeded());
    QCoreApplication::processEvents();
    EXPECT_EQ(app.loginWindow(), login);
    int logInWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        logInWindows +=
            qobject_cast<TarvoSystemLoginWindow*>(widget) != nullptr && widget->isVisible();
    }
    EXPECT_EQ(logInWindows, 1);

    login->tfPassword()->setText(QStringLiteral("kuvaus-2026"));
    login->cmdLogin()->click();
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() == nullptr; }));
    const QString renewed = DeviceSecret::current();
    EXPECT_FALSE(renewed.isEmpty());
    EXPECT_NE(renewed, expired);
    EXPECT_TRUE(app.accountClient().projectsList(user, renewed).succeeded());
    EXPECT_EQ(app.currentUserTarvoSystemUserUUID(), user.toLower());
    QCoreApplication::processEvents();
    EXPECT_EQ(app.loginWindow(), nullptr);
}

TEST(AppControllerTest, AProjectsListRefusedForAnExpiredSecretIsAskedAgainOnceRenewed) {
    test::TemporaryHome home;
    AppController app;
    startAsStoredUserWithoutASecret(app, home, true);
    ASSERT_TRUE(test::waitFor(
        [&] { return app.startupState() == AppController::StartupState::Ready; }, 20000));
    QCoreApplication::processEvents();
    expireDeviceSecrets(home);

    TarvoSystemProjectsWindow window(app);
    window.show();
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() && app.loginWindow()->isVisible(); }));
    EXPECT_EQ(window.currentAlert(), nullptr);
    EXPECT_TRUE(window.lblStatus()->isVisibleTo(&window));
    auto* login = qobject_cast<TarvoSystemLoginWindow*>(app.loginWindow());
    ASSERT_NE(login, nullptr);
    login->tfPassword()->setText(QStringLiteral("kuvaus-2026"));
    login->cmdLogin()->click();
    // Asked again with the renewed secret: the account has nothing shared.
    ASSERT_TRUE(test::waitFor([&] { return window.currentAlert() != nullptr; }));
    EXPECT_EQ(window.currentAlert()->message(), QStringLiteral("You have no projects."));
    window.currentAlert()->dismiss();

    // Refused again with no password given: the refusal is told.
    expireDeviceSecrets(home);
    TarvoSystemProjectsWindow again(app);
    again.show();
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() && app.loginWindow()->isVisible(); }));
    qobject_cast<TarvoSystemLoginWindow*>(app.loginWindow())->cancel();
    ASSERT_TRUE(test::waitFor([&] { return again.currentAlert() != nullptr; }));
    EXPECT_TRUE(again.currentAlert()->message().startsWith(
        QStringLiteral("Unable to retrieve your projects list due to: ")))
        << again.currentAlert()->message().toStdString();
}

TEST(AppControllerTest, CancelledLoginShowsTheAccountAlertAndEndsTheRun) {
    test::TemporaryHome home;
    AppController app;
    bool terminated = false;
    app.setTerminateHandler([&] { terminated = true; });
    test::ModalAlertDriver driver;
    app.applicationDidFinishLaunching({QStringLiteral("tarvo")});
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() != nullptr; }));
    qobject_cast<TarvoSystemLoginWindow*>(app.loginWindow())->cancel();
    ASSERT_TRUE(test::waitFor([&] { return terminated; }));
    ASSERT_EQ(driver.messages().size(), 1);
    EXPECT_TRUE(driver.messages().front().startsWith(
        QStringLiteral("No one is allowed to open Tarvo project files")));
    EXPECT_TRUE(kestrin::UserDefaults::standard()
                    .stringForKey(QString::fromLatin1(TRTarvoSystemDeviceID))
                    .isEmpty());
    EXPECT_TRUE(DeviceSecret::current().isEmpty());
}

TEST(AppControllerTest, CancelledAccountWindowShowsTheLoginWindowAgain) {
    test::TemporaryHome home;
    AppController app;
    app.setTerminateHandler([] {});
    app.applicationDidFinishLaunching({QStringLiteral("tarvo")});
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() != nullptr; }));
    qobject_cast<TarvoSystemLoginWindow*>(app.loginWindow())->createNewAccount();
    ASSERT_TRUE(test::waitFor([&] { return app.accountWindow() != nullptr; }));
    qobject_cast<TarvoSystemUserAccountWindow*>(app.accountWindow())->cancel();
    ASSERT_TRUE(test::waitFor([&] { return app.loginWindow() && app.loginWindow()->isVisible(); }));
    EXPECT_EQ(app.startupState(), AppController::StartupState::LoggingIn);
    // Declining an account leaves a temporary user for the files made meanwhile.
    EXPECT_FALSE(kestrin::UserDefaults::standard()
                     .stringForKey(QString::fromLatin1(TRTempTarvoSystemUserUUID))
                     .isEmpty());
}

TEST(AppControllerTest, WindowSubsystemsRegisterThemselves) {
    test::TemporaryHome home;
    AppController app;
    // The online subsystem's registration, found without anything naming it.
    EXPECT_TRUE(Subsystems::names().contains(QStringLiteral("online")));
    EXPECT_TRUE(app.windows().contains(QStringLiteral("TarvoSystemLogin"),
                                       QStringLiteral("tarvoSystemLoginWindowController")));
    EXPECT_TRUE(app.windows().contains(QStringLiteral("TarvoSystemUserAccount"),
                                       QStringLiteral("tarvoSystemUserAccountWindowController")));
    QAction* update = app.mainMenu().item(QStringLiteral("menuTSUpdateAccount"));
    ASSERT_NE(update, nullptr);
    // Its items follow their own rule: Update Account needs a logged-in user.
    EXPECT_FALSE(app.validateMenuItem(update));
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRTarvoSystemUserUUID),
                                                QStringLiteral("someone"));
    EXPECT_TRUE(app.validateMenuItem(update));
    // The shell's main window is registered before them, for the scenes subsystem to replace.
    EXPECT_TRUE(app.windows().contains(QStringLiteral("Document"),
                                       QStringLiteral("scenesWindowController")));
}

TEST(AppControllerTest, NoDefaultAddressNamesAHostOutsideTheConfiguredService) {
    test::TemporaryHome home;
    AppController app;
    for (const char* key : {kInternetProbeFirstURLKey, kInternetProbeSecondURLKey,
                            kProductVersionPageURLKey, kSupportEmailAddressKey}) {
        EXPECT_TRUE(
            kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(key)).isEmpty())
            << key;
    }
    // Without a product page, a newer version found through the menu is told, not opened.
    system::SystemServiceOptions options;
    options.databasePath = QDir(home.path()).filePath(QStringLiteral("service.db"));
    options.latestApplicationVersion = QStringLiteral("99.0.0");
    app.setTransport(std::make_unique<InProcessTransport>(options));
    app.setHasInternetConnection(true);
    test::ModalAlertDriver driver;
    QString finished;
    QObject::connect(&app, &AppController::updateCheckFinished,
                     [&](const QString& message) { finished = message; });
    app.checkForUpdates(AppController::UpdateCheckSender::MenuItem);
    ASSERT_TRUE(test::waitFor([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished.contains(QStringLiteral("99.0.0")));
    EXPECT_TRUE(finished.contains(QStringLiteral("no download page")));
    EXPECT_EQ(driver.messages(), QStringList{finished});
}

// A check without a network at start-up, or one whose answer holds no version, ends silently,
// also when the user asked for it; one that finds this version says so only to the menu's user.
TEST(AppControllerTest, AnUpdateCheckTellsOnlyTheMenusUserThatHeIsUpToDate) {
    test::TemporaryHome home;
    AppController app;
    struct Case {
        bool network;
        const char* offered;
        AppController::UpdateCheckSender sender;
        QStringList told;
    };
    using Sender = AppController::UpdateCheckSender;
    const Case cases[] = {
        {false, kApplicationVersion, Sender::MenuItem, {}},
        {true, "not a version", Sender::MenuItem, {}},
        {true, kApplicationVersion, Sender::AutoCheck, {}},
        {true, kApplicationVersion, Sender::MenuItem, {QStringLiteral("You are up to date!")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offered) + (c.network ? " with" : " without") + " a network");
        system::SystemServiceOptions options;
        options.databasePath = QDir(home.path()).filePath(QStringLiteral("service.db"));
        options.latestApplicationVersion = QString::fromLatin1(c.offered);
        app.setTransport(std::make_unique<InProcessTransport>(options));
        app.setHasInternetConnection(c.network);
        test::ModalAlertDriver driver;
        bool finished = false;
        const QMetaObject::Connection connection = QObject::connect(
            &app, &AppController::updateCheckFinished, [&](const QString&) { finished = true; });
        app.checkForUpdates(c.sender);
        ASSERT_TRUE(test::waitFor([&] { return finished; }));
        QObject::disconnect(connection);
        EXPECT_EQ(driver.messages(), c.told);
    }
}

}  // namespace
}  // namespace tarvo
