// The log-in and account windows on the shell without its start-up: every answer but a success
// is told (a refusal, a service nobody answers for), logged without the password; names the
// service can't store are refused in the form before anything is sent; refusals read as words;
// and the signature fonts offered are the installed ones, a stored absent one kept.

#include "app/online/account_window.h"
#include "app/online/forgot_password_window.h"
#include "app/online/login_window.h"
#include "app/online/online_projects_model.h"
#include "app/online/projects_window.h"
#include "app/service_client/account_client.h"
#include "app/service_client/https_transport.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/command_registry.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/main_menu.h"
#include "app/shell/network_probe.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/type_lists/country_table.h"
#include "support/app/alert_placement.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/typed_title.h"
#include "support/app/widget_waiting.h"
#include "support/log_capture.h"
#include "support/screenshot.h"
#include "support/system_server_process.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The log-in, creation and reset cases share this password, and several then search the captured
// log for it. It has to stay a text that no ordinary log line would contain, or those searches
// would fail for the wrong reason.
constexpr char kPassword[] = "kuvaus-2026";

// The in-process service, counting what reaches it.
class CountingTransport : public ServiceTransport {
public:
    // The service's throttle after failed log-ins reads `loginClock` (empty: the steady clock).
    explicit CountingTransport(const QString& databasePath, system::LoginClock loginClock = {})
        : m_service(
              system::SystemServiceOptions{
                  .databasePath = databasePath, .scramblerKey = {}, .latestApplicationVersion = {}},
              std::move(loginClock)) {}
    // Passed straight through, so the shell sees the same configuration as with the plain
    // in-process service. The productions case also builds its own requests from it.
    kestrin::ServiceConfiguration configuration() const override {
        return m_service.configuration();
    }
    // Counted before it is handed on, so a request the service refuses counts as much as one it
    // grants. A count of 0 therefore means that nothing left the form.
    ServiceReply send(const kestrin::TarvSOAPRequest& request) override {
        ++m_sent;
        return m_service.send(request);
    }
    void sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                   Completion completion) override {
        // Both ways of sending share one counter, and the count goes up when the request is handed
        // over, not when its completion runs. A test may compare the number without knowing which
        // way a window sends.
        ++m_sent;
        m_service.sendAsync(request, context, std::move(completion));
    }
    int sent() const { return m_sent; }

private:
    InProcessTransport m_service;
    // Counts for the life of this transport and is not reset, so a test that keeps one transport
    // throughout must add up its earlier requests: the form test expects 1 and later 2.
    int m_sent = 0;
};

// A loopback address where nothing listens: a port that was free a moment ago.
QString addressWhereNothingListens() {
    // Listening without naming a port lets the system pick a free one. The port is read before
    // close(), because a closed server reports 0. The address says plain http, since it stands for
    // a local server and not a public one.
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// A case that talks to a service picks its transport first, with useLocalService(),
// useNobodyListening() or setTransport(), and only then opens a window on app(). The windows reach
// the service through the controller, so the same window code runs against an answering service, a
// silent address or a real server process.
class AccountWindowsTest : public ::testing::Test {
protected:
    AppController& app() { return m_shell.app(); }
    // One database path for the in-process service and the server program alike. An account
    // created through one request is there for the next, because they all read this file.
    QString servicePath() const { return m_shell.pathFor(QStringLiteral("service.db")); }
    // Hands the transport over to the controller and keeps only a reference for reading the count.
    // The reference is taken before the move, since the pointer is empty afterwards, and it is
    // good only while the controller still holds this transport.
    CountingTransport& useLocalService() {
        auto transport = std::make_unique<CountingTransport>(servicePath());
        CountingTransport& counting = *transport;
        app().setTransport(std::move(transport));
        return counting;
    }
    // Uses the network transport with a refused loopback address, so the windows go through the
    // same failure path as with a server that is down, without leaving the machine.
    void useNobodyListening() {
        app().setTransport(std::make_unique<HttpsTransport>(
            HttpsTransport::configurationForHosts(addressWhereNothingListens(), QString())));
    }

    // Fills in enough for validate() to accept the form in the create, log-in and update modes,
    // provided the user name is acceptable too. Fields such as tfCity and tfNameForSignature are
    // left alone, so a case can put its own text there. It returns void because the ASSERT inside
    // needs that.
    static void fillAccount(TarvoSystemUserAccountWindow& window, const QString& userName) {
        const QList<QPair<const char*, QString>> values{
            {"tfUsername", userName},
            {"tfPassword", QString::fromLatin1(kPassword)},
            {"tfConfirmPassword", QString::fromLatin1(kPassword)},
            {"tfSecretHint", QStringLiteral("First camera")},
            {"tfSecretWord", QStringLiteral("Arri")},
            {"tfFirstName", QStringLiteral("Aino")},
            {"tfLastName", QStringLiteral("Virtanen")},
            {"tfEmail", QStringLiteral("aino@example.com")},
            {"tfPhone", QStringLiteral("+358 40 123 4567")}};
        // A misspelt or renamed field ends the helper with its name in the message, before the
        // null pointer would be used. The ASSERT leaves only this helper, not the test that called
        // it.
        for (const auto& [name, text] : values) {
            ASSERT_NE(window.field(QString::fromLatin1(name)), nullptr) << name;
            window.field(QString::fromLatin1(name))->setText(text);
        }
    }

    // GoogleTest builds a new fixture object for each test, so the shell, its logged-in user and
    // its transport are set up anew and no test depends on the order they run in.
    test::ShellFixture m_shell;
};

// A log-in that gets no answer is told as well: a click that did nothing would look like a hang.
TEST_F(AccountWindowsTest, EveryLogInAnswerButSuccessIsToldAndLoggedWithoutThePassword) {
    // The texts are fragments looked for with contains(), so the rest of an alert or log line may
    // be reworded without touching the table.
    struct Case {
        const char* name;
        bool nobodyListening;
        const char* told;
        const char* logged;
    };
    // The first row needs no preparation: this test creates no account, so the service has no
    // "aino" to let in and answers with a refusal code. In the second row no answer comes at all,
    // so there is no code to log.
    const Case cases[] = {
        {"refused", false, "Log in failed.", "refused by the Tarvo System, code -60001"},
        {"nobody listening", true, "can't reach the Tarvo System", "got no answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.nobodyListening) {
            useNobodyListening();
        } else {
            useLocalService();
        }
        // Made anew in each round and before the window, so a line logged for the refused case
        // can't satisfy the check of the silent one.
        test::LogCapture log;
        TarvoSystemLoginWindow window(app());
        window.show();
        window.tfLogin()->setText(QStringLiteral("aino"));
        window.tfPassword()->setText(QString::fromLatin1(kPassword));
        window.login();
        // Read directly after login() with no waiting, which holds the window to having its alert
        // up by the time login() returns, even when nobody answers.
        ASSERT_NE(window.currentAlert(), nullptr);
        EXPECT_TRUE(window.currentAlert()->message().contains(QString::fromLatin1(c.told)))
            << window.currentAlert()->message().toStdString();
        // The window must stay open for another try. Its result remains 0, whereas a finished
        // log-in would have set kResultLoggedIn.
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.result(), 0);
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged)))
            << log.lines().join('\n').toStdString();
        EXPECT_FALSE(log.contains(QString::fromLatin1(kPassword)));
        // Nothing was stored as the logged-in user.
        EXPECT_TRUE(app().currentUserTarvoSystemUserUUID() ==
                    QString::fromLatin1(test::ShellFixture::kUserUUID));
    }
}

// The log-in window's alerts have one button "Ok" and stand beside the Log In button, the one
// asking for a login before the forgotten-password view as well.
TEST_F(AccountWindowsTest, TheLogInWindowsAlertsReadOkBesideTheLogInButton) {
    useLocalService();
    struct Case {
        const char* name;
        const char* login;
        // The step that raises the alert differs by row: one asks for the forgotten-password view,
        // the other logs in. The checks after it are shared.
        std::function<void(TarvoSystemLoginWindow&)> act;
        const char* alert;
    };
    // The empty login is caught by the window itself, which has an alert of its own for it,
    // "blankLogin". "nobody" is a login the service doesn't have, so its refusal arrives as the
    // general "messageOnly" alert.
    const Case cases[] = {
        {"forgotten password without a login", "",
         [](TarvoSystemLoginWindow& window) { window.forgotPassword(); }, "blankLogin"},
        {"refused log-in", "nobody", [](TarvoSystemLoginWindow& window) { window.login(); },
         "messageOnly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TarvoSystemLoginWindow window(app());
        window.show();
        window.tfLogin()->setText(QString::fromLatin1(c.login));
        window.tfPassword()->setText(QString::fromLatin1(kPassword));
        c.act(window);
        AlertViewController* alert = window.currentAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertName(), QString::fromLatin1(c.alert));
        // Alert buttons are numbered from 1, here and wherever a test presses one with
        // alertPanelButtonClicked().
        EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("Ok"));
        // Measured against the Log In button in both rows, although the first alert was caused by
        // the forgotten-password action.
        test::expectBeside(alert, window.cmdLogin());
    }
}

// A wrong password closes the login for a while: the right one typed at once is refused with the
// service's words on when to try again, and logs in once that time has passed.
TEST_F(AccountWindowsTest, TheRightPasswordTooSoonAfterAWrongOneIsToldWhenToTryAgain) {
    // The service reads this variable instead of the steady clock. Time stands still until the
    // test moves it, so the wait is exact, needs no sleeping and doesn't depend on how fast the
    // machine is.
    std::chrono::steady_clock::time_point now{};
    app().setTransport(std::make_unique<CountingTransport>(servicePath(), [&now] { return now; }));
    AccountDetails account;
    account.login = QStringLiteral("aino");
    account.password = QString::fromLatin1(kPassword);
    account.email = QStringLiteral("aino@example.com");
    // The account must exist before the wrong guess, because the test is about a known login being
    // closed and then opened again with its true password.
    const CreateAccountResult created = app().accountClient().createAccount(account);
    ASSERT_TRUE(created.succeeded());

    test::LogCapture log;
    TarvoSystemLoginWindow window(app());
    window.show();
    window.tfLogin()->setText(account.login);
    struct Try {
        const char* password;
        const char* told;
        const char* picture;
    };
    // The order matters: the wrong guess closes the login, and the right password then follows at
    // the very same clock time. None of the wait has passed, so the alert still names the full 1
    // second.
    for (const Try& attempt :
         {Try{"wrong-guess", "Log in failed.", "online/login-failed"},
          Try{kPassword, "Too many failed log-ins for this login. Try again in 1 second.",
              "online/login-closed"}}) {
        SCOPED_TRACE(attempt.password);
        window.tfPassword()->setText(QString::fromLatin1(attempt.password));
        window.login();
        ASSERT_NE(window.currentAlert(), nullptr);
        // Looks for the words in the picture of the alert, so the text has to be visible to the
        // user and not merely held in the alert's message.
        const test::Screenshot shot =
            test::saveScreenshot(window.currentAlert(), QString::fromLatin1(attempt.picture));
        EXPECT_TRUE(shot.shows(QString::fromLatin1(attempt.told)));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.result(), 0);
        // Dismisses the alert before the next try, so the alert found in the next round belongs to
        // that round.
        window.currentAlert()->alertPanelButtonClicked(1);
    }
    EXPECT_TRUE(log.contains(QStringLiteral("refused by the Tarvo System, code -60002")))
        << log.lines().join('\n').toStdString();
    // The wrong guess is kept out of the log as well as the right password: a mistyped password is
    // often nearly the real one.
    EXPECT_FALSE(log.contains(QStringLiteral("wrong-guess")));
    EXPECT_FALSE(log.contains(QString::fromLatin1(kPassword)));

    // Moves the clock by exactly the first wait and not a moment more, so the login has to be open
    // again at the boundary itself. The password field still holds the right password from the
    // last round, and login() needs nothing typed.
    now += system::LogInPolicy{}.firstWait;
    window.login();
    EXPECT_EQ(window.result(), LoginWindowInterface::kResultLoggedIn);
    // The controller's id is expected in lower case whatever case the service answered with, hence
    // the conversion before comparing.
    EXPECT_EQ(app().currentUserTarvoSystemUserUUID(), created.userUUID.toLower());
}

// At the server program, the log-in window's Log In keeps the device's secret in memory and the
// secret store only: no file of the home holds it. The next log-in presents it and keeps it, and
// the Log Out item names the device by it, so the service forgets that device.
TEST_F(AccountWindowsTest, TheDeviceSecretOfALogInStaysOutOfTheHomesFiles) {
    // A separate server process reached over the network transport, not the in-process service, so
    // the secret travels as it would to a real server and the server's own log can be read at the
    // end.
    test::SystemServerProcess server;
    ASSERT_TRUE(server.start({"--database", servicePath()}));
    app().setTransport(std::make_unique<HttpsTransport>(
        HttpsTransport::configurationForHosts(server.address(), QString())));
    AccountDetails account;
    account.login = QStringLiteral("aino");
    account.password = QString::fromLatin1(kPassword);
    const CreateAccountResult created = app().accountClient().createAccount(account);
    ASSERT_TRUE(created.succeeded()) << created.errorMessage.toStdString();

    QString secret;
    // Two log-ins, each in a window of its own. The first records the secret the service gave out,
    // and the second must end with that same secret, which shows that the device was recognised
    // and not registered again.
    for (int logIn = 0; logIn < 2; ++logIn) {
        TarvoSystemLoginWindow window(app());
        window.show();
        window.tfLogin()->setText(account.login);
        window.tfPassword()->setText(account.password);
        window.login();
        ASSERT_EQ(window.result(), LoginWindowInterface::kResultLoggedIn);
        if (logIn == 0) {
            secret = DeviceSecret::current();
            // Without this check two log-ins that gave no secret at all would compare equal, and
            // the test would say nothing.
            ASSERT_FALSE(secret.isEmpty());
        }
        EXPECT_EQ(DeviceSecret::current(), secret);
    }
    // The search runs while the user is still logged in, when the secret is in use. After the
    // log-out it would prove little, because the secret is gone by then. Each file is compared as
    // raw bytes, so databases and settings are covered like text files.
    QDirIterator files(m_shell.home().path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << file.fileName().toStdString();
    }

    bool terminated = false;
    // The handler only records that the shell wanted to end, so the test process goes on and can
    // look at what the log-out left behind.
    app().setTerminateHandler([&terminated] { terminated = true; });
    QAction* logOut = app().mainMenu().item(QStringLiteral("menuTSLogInLogOut"));
    ASSERT_NE(logOut, nullptr);
    app().validateMenuItem(logOut);
    {
        // No (button 2) keeps the user logged in.
        test::ModalAlertDriver no(2);
        // This driver lives only inside the braces, so it has stopped answering alerts before the
        // next one is made. The refusal must leave both the program running and the secret in
        // place.
        logOut->trigger();
        ASSERT_EQ(no.messages().size(), 1);
        EXPECT_FALSE(terminated);
        EXPECT_EQ(DeviceSecret::current(), secret);
    }
    // The answers are used in order, one for each alert: the first confirms the log-out, the
    // second dismisses the message that follows it.
    test::ModalAlertDriver driver(QList<qint64>{1, 1});  // Yes, then OK
    logOut->trigger();
    // The flag is waited for because the end may come after trigger() has returned. Only once it
    // is set is the secret expected to be gone.
    ASSERT_TRUE(test::waitFor([&terminated] { return terminated; }));
    EXPECT_TRUE(DeviceSecret::current().isEmpty());
    // The service forgot the device: the same secret logs it out no more.
    EXPECT_EQ(app().accountClient().logOut(created.userUUID, secret).outcome,
              ServiceOutcome::Failure);
    // The log is read by stopping the server, so this has to be the last step. It shows that the
    // menu's log-out was granted, while the repeated one just above was refused.
    EXPECT_TRUE(server.stopAndReadLog().contains(QLatin1String("answered logout SUCCESS ")));
}

// The window shows which Tarvo System it talks to; a server's address is taken only when it is
// one, and the chosen service is stored and asked from then on.
TEST_F(AccountWindowsTest, TheLogInWindowTalksToTheChosenService) {
    useLocalService();
    TarvoSystemLoginWindow window(app());
    window.show();
    EXPECT_EQ(window.cbService()->currentText(), QStringLiteral("Built-in"));
    // The address can be typed only while a server is chosen; with the built-in service the field
    // is out of use.
    EXPECT_FALSE(window.tfServiceAddress()->isEnabled());
    const QString builtIn = QStringLiteral(
        "Talks to the Tarvo System built into this computer's "
        "Tarvo.");
    const QString wanted = QStringLiteral(
        "Type the address of the Tarvo System server, such as "
        "https://tarvo.example.com.");
    EXPECT_EQ(window.lblService()->text(), builtIn);
    window.tfLogin()->setText(QStringLiteral("aino"));
    window.tfPassword()->setText(QString::fromLatin1(kPassword));

    // The note follows the choice and the address as they are made.
    window.cbService()->setCurrentIndex(1);
    // With a server chosen but no address yet, the note asks for one instead of claiming a
    // connection.
    EXPECT_EQ(window.lblService()->text(), wanted);
    window.tfServiceAddress()->setText(QStringLiteral("tarvo.example.com/"));
    EXPECT_EQ(window.lblService()->text(),
              QStringLiteral("Talks to the Tarvo System at https://tarvo.example.com."));
    // An address with another scheme doesn't count as one, so the note goes back to asking.
    // Logging in then raises an alert about the address, and the stored service stays "local": a
    // refused address must not replace a working choice.
    window.tfServiceAddress()->setText(QStringLiteral("ftp://tarvo.example.com"));
    EXPECT_EQ(window.lblService()->text(), wanted);
    window.login();
    ASSERT_NE(window.currentAlert(), nullptr);
    EXPECT_TRUE(window.currentAlert()->message().contains(QStringLiteral("server's address")));
    EXPECT_EQ(app().serviceHost(), QStringLiteral("local"));

    test::LogCapture log;
    const QString nobody = addressWhereNothingListens();
    // The slash is added on purpose. The stored host and the transport's URL must both come out
    // without it, equal to the plain address. An http address is accepted when the scheme is
    // written out.
    window.tfServiceAddress()->setText(nobody + QStringLiteral("/"));
    window.login();
    EXPECT_EQ(app().serviceHost(), nobody);
    // The transport itself has been changed, not just the stored setting, so the next request goes
    // to the new address. The choice stays although this log-in got no answer.
    EXPECT_EQ(app().transport().configuration().serviceURL, QUrl(nobody));
    EXPECT_TRUE(window.lblService()->text().contains(nobody));
    ASSERT_NE(window.currentAlert(), nullptr);
    EXPECT_TRUE(
        window.currentAlert()->message().contains(QStringLiteral("can't reach the Tarvo System")));

    // Back to the built-in service. Leaving through the create-account button stores the choice
    // just as Log In does, so the account window that follows would ask the service shown here.
    window.cbService()->setCurrentIndex(0);
    EXPECT_EQ(window.lblService()->text(), builtIn);
    window.createNewAccount();
    EXPECT_EQ(app().serviceHost(), QStringLiteral("local"));
    EXPECT_EQ(window.result(), LoginWindowInterface::kResultCreateAccount);
}

TEST_F(AccountWindowsTest, CreatingAnAccountWhereNobodyListensIsTold) {
    useNobodyListening();
    test::LogCapture log;
    TarvoSystemUserAccountWindow window(app());
    // The mode is set before the fields are filled, as in the other account window tests, because
    // it decides what Save will do: create an account, log in or update.
    window.setMode(AccountWindowInterface::kModeCreate);
    window.show();
    fillAccount(window, QStringLiteral("aino"));
    window.save();
    ASSERT_NE(window.currentAlert(), nullptr);
    EXPECT_TRUE(
        window.currentAlert()->message().contains(QStringLiteral("can't reach the Tarvo System")));
    // The log names the step that failed, account creation, where the log-in case has a line of
    // its own. The form holds the password twice, and neither copy may show up.
    EXPECT_TRUE(log.contains(QStringLiteral("account creation got no answer")));
    EXPECT_FALSE(log.contains(QString::fromLatin1(kPassword)));
}

TEST_F(AccountWindowsTest, NamesTheServiceCantStoreAreRefusedBeforeAnythingIsSent) {
    CountingTransport& transport = useLocalService();
    struct Case {
        const char* userName;
        const char* field;    // the field given a "|" besides the user name ("" for none)
        const char* alert;    // the refusal's name
        const char* focused;  // the field the refusal is about
        const char* told;
    };
    // "ab " is three characters counting its blank, one short of four. "ai|no" is long enough, so
    // it gets as far as the character check. The last two rows have a good user name, which leaves
    // the other field as the only reason for a refusal.
    const Case cases[] = {
        {"ab ", "", "selectUserName", "tfUsername", "at least four characters"},
        {"ai|no", "", "invalidCharacter", "tfUsername", "The character |"},
        {"aino", "tfCity", "invalidCharacter", "tfCity", "The character |"},
        {"aino", "tfNameForSignature", "invalidCharacter", "tfNameForSignature", "The character |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userName);
        TarvoSystemUserAccountWindow window(app());
        window.setMode(AccountWindowInterface::kModeCreate);
        window.show();
        fillAccount(window, QString::fromLatin1(c.userName));
        // An empty name means no extra field, so only the last two rows put a | somewhere besides
        // the user name.
        if (*c.field) {
            window.field(QString::fromLatin1(c.field))->setText(QStringLiteral("Turku|Åbo"));
        }
        window.save();
        ASSERT_NE(window.currentAlert(), nullptr);
        EXPECT_EQ(window.currentAlert()->alertName(), QString::fromLatin1(c.alert));
        EXPECT_TRUE(window.currentAlert()->message().contains(QString::fromLatin1(c.told)));
        // The form's own refusals are sentences. "Error" belongs to answers that came back from
        // the service, so its absence shows who refused.
        EXPECT_FALSE(window.currentAlert()->message().contains(QStringLiteral("Error")));
        EXPECT_EQ(window.currentAlert()->buttonCaption(1), QStringLiteral("Ok"));
        window.currentAlert()->alertPanelButtonClicked(1);
        // Checked after the alert is closed, because only then does the focus return to the
        // window, and it must land on the field that needs correcting.
        EXPECT_EQ(window.focusWidget(), window.field(QString::fromLatin1(c.focused)));
    }
    // One transport serves the whole test, so this covers all four refused forms together.
    EXPECT_EQ(transport.sent(), 0);
    // The length counts the name as typed, blanks too.
    TarvoSystemUserAccountWindow typed(app());
    typed.setMode(AccountWindowInterface::kModeCreate);
    // " ab " and "    " are both four characters as typed and pass, though without their blanks
    // they would have two and none. validate() returns a refusal or nothing, so false here means
    // the form was accepted.
    for (const char* name : {" ab ", "    "}) {
        fillAccount(typed, QString::fromLatin1(name));
        EXPECT_FALSE(TarvoSystemUserAccountWindow::validate(AccountWindowInterface::kModeCreate,
                                                            typed.form()))
            << name;
    }
    // A name of blanks alone goes out, and the service's refusal is told: no account is made.
    TarvoSystemUserAccountWindow blank(app());
    blank.setMode(AccountWindowInterface::kModeCreate);
    fillAccount(blank, QStringLiteral("    "));
    blank.save();
    // The first request of this test. The form let the name through, so the refusal in the alert
    // is the service's.
    EXPECT_EQ(transport.sent(), 1);
    ASSERT_NE(blank.currentAlert(), nullptr);
    EXPECT_EQ(blank.currentAlert()->alertName(), QStringLiteral("messageOnly"));
    EXPECT_TRUE(blank.currentAlert()->message().startsWith(QStringLiteral("Error: ")));
    // A sound form is sent.
    TarvoSystemUserAccountWindow window(app());
    window.setMode(AccountWindowInterface::kModeCreate);
    fillAccount(window, QStringLiteral("  aino  "));
    window.save();
    // Two in total: the blank name before and this one. Creating an account takes a single
    // request.
    EXPECT_EQ(transport.sent(), 2);
    ASSERT_NE(window.currentAlert(), nullptr);
    EXPECT_EQ(window.currentAlert()->alertName(), QStringLiteral("accountCreated"));
}

// A field is marked exactly when leaving it empty stops the Save button, in every mode.
TEST_F(AccountWindowsTest, TheFieldsTheChecksRequireAreMarkedAndNoOthers) {
    for (const int mode : {AccountWindowInterface::kModeCreate, AccountWindowInterface::kModeLogIn,
                           AccountWindowInterface::kModeUpdate}) {
        SCOPED_TRACE(mode);
        TarvoSystemUserAccountWindow window(app());
        window.setMode(mode);
        fillAccount(window, QStringLiteral("aino"));
        // The full form must pass first. Otherwise a refusal after clearing one field could come
        // from something else, and the comparison below would be worthless.
        ASSERT_FALSE(TarvoSystemUserAccountWindow::validate(mode, window.form()));
        QStringList marked;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            // A label is tied to its field by its buddy. Labels without one, and those of combo
            // boxes, give null here and are skipped.
            auto* field = qobject_cast<QLineEdit*>(label->buddy());
            if (!field) {
                continue;
            }
            const QString typed = field->text();
            // One field at a time is emptied, checked and filled again, so a refusal can only be
            // about that field and the next round starts from a complete form.
            field->clear();
            const bool refused =
                TarvoSystemUserAccountWindow::validate(mode, window.form()).has_value();
            field->setText(typed);
            const bool shown = label->text().contains(QLatin1Char('*'));
            // Works in both directions: a star on an optional field fails, and so does a required
            // field without a star.
            EXPECT_EQ(shown, refused) << field->objectName().toStdString();
            if (shown) {
                marked.append(field->objectName());
            }
        }
        // The phone number is needed when details are sent, in create and update, but not for
        // logging in. Together with the user name check this also keeps the loop from passing with
        // no marked field found.
        EXPECT_EQ(marked.contains(QStringLiteral("tfPhone")),
                  mode != AccountWindowInterface::kModeLogIn);
        EXPECT_TRUE(marked.contains(QStringLiteral("tfUsername")));
    }
}

TEST(AccountWindowTextsTest, TheKnownRefusalsReadAsWordsAndOthersAsErrorWithTheirCode) {
    struct Case {
        const char* code;
        const char* serviceWords;
        const char* support;
        const char* told;
    };
    // Two codes have wording of their own, and the one for a used e-mail address depends on
    // whether a support address is known. For -60091 the service's explanation is given, yet only
    // "Error: -60091" is told. With no code at all a full sentence is used, so the user never sees
    // an empty "Error: ".
    const Case cases[] = {
        {"-60024", "", "",
         "The username you have entered already exists. Please select a different username."},
        {"-60067", "", "help@example.org",
         "An account with that email address already exists. If you've forgotten your username, "
         "please contact help@example.org."},
        {"-60067", "", "",
         "An account with that email address already exists. If you've forgotten your username, "
         "please ask whoever runs your Tarvo System."},
        {"-60091", "Account details may not contain the character |.", "", "Error: -60091"},
        {"-60098", "", "", "Error: -60098"},
        {"", "", "", "The Tarvo System refused to create the account without saying why."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CreateAccountResult result;
        result.outcome = ServiceOutcome::Failure;
        result.errorCode = QString::fromLatin1(c.code);
        result.errorMessage = QString::fromUtf8(c.serviceWords);
        const QString text =
            TarvoSystemUserAccountWindow::refusalText(result, QString::fromLatin1(c.support));
        EXPECT_EQ(text, QString::fromUtf8(c.told));
    }
}

// One installed family can bring several fonts: "Snell Roundhand" gives three. The family's case
// doesn't matter, as "zapfino" gives "Zapfino", and the result doesn't follow the order of the
// families. "DejaVu Sans" is installed but is not a signature font, so it isn't offered.
TEST(AccountWindowTextsTest, OnlyInstalledSignatureFontsAreOffered) {
    const QStringList families{QStringLiteral("DejaVu Sans"), QStringLiteral("Snell Roundhand"),
                               QStringLiteral("Brush Script MT"), QStringLiteral("zapfino")};
    EXPECT_EQ(TarvoSystemUserAccountWindow::installedFonts(families),
              (QStringList{"BrushScriptMT", "SnellRoundhand", "SnellRoundhand-Black",
                           "SnellRoundhand-Bold", "Zapfino"}));
    EXPECT_TRUE(
        TarvoSystemUserAccountWindow::installedFonts({QStringLiteral("DejaVu Sans")}).isEmpty());
}

TEST_F(AccountWindowsTest, AStoredSignatureFontThatIsNotInstalledIsKept) {
    useLocalService();
    AccountDetails account;
    account.login = QStringLiteral("kaarina");
    account.password = QString::fromLatin1(kPassword);
    account.firstName = QStringLiteral("Kaarina");
    account.lastName = QStringLiteral("Mäkelä");
    account.secretHint = QStringLiteral("Street?");
    account.secretAnswer = QStringLiteral("Lönnrotinkatu");
    account.signatureFontName = QStringLiteral("Trattatello");
    account.signatureFontSize = QStringLiteral("24");
    ASSERT_TRUE(app().accountClient().createAccount(account).succeeded());

    TarvoSystemUserAccountWindow window(app());
    window.setMode(AccountWindowInterface::kModeLogIn);
    window.field(QStringLiteral("tfUsername"))->setText(account.login);
    window.field(QStringLiteral("tfPassword"))->setText(account.password);
    // In log-in mode Save fetches the account, fills the form with it and turns the window to
    // update mode. The checks below look at what was loaded.
    window.save();
    ASSERT_EQ(window.mode(), AccountWindowInterface::kModeUpdate);
    // This machine has no such font: the window says so, and sends the account's choice back.
    EXPECT_EQ(window.cmbFont()->currentText(), QStringLiteral("Trattatello (not installed)"));
    // The note "(not installed)" belongs to the box's display only. Were it sent along, saving any
    // other detail would damage the stored font name.
    EXPECT_EQ(window.accountDetails().signatureFontName, QStringLiteral("Trattatello"));
    // The offered fonts are compared with what this machine has, so the test holds on any machine,
    // with or without signature fonts. The stored font is the one exception allowed.
    for (int i = 0; i < window.cmbFont()->count(); ++i) {
        const QString font = window.cmbFont()->itemData(i).toString();
        EXPECT_TRUE(
            font == QStringLiteral("Trattatello") ||
            TarvoSystemUserAccountWindow::installedFonts(QFontDatabase::families()).contains(font))
            << font.toStdString();
    }
    // The font's name typed chooses it; a name the box does not hold chooses none.
    test::typeInto(window.cmbFont(), QStringLiteral("Zapfino-Nothing"),
                   test::TypingEnds::OnFocusLeft);
    EXPECT_EQ(window.accountDetails().signatureFontName, QString());
    // The plain font name is enough, although the box displays it with "(not installed)" behind
    // it. It also shows that a choice lost through a wrong name can be made again.
    test::typeInto(window.cmbFont(), QStringLiteral("Trattatello"), test::TypingEnds::OnFocusLeft);
    EXPECT_EQ(window.accountDetails().signatureFontName, QStringLiteral("Trattatello"));
}

// A country typed into its box is chosen by its exact name; any other text chooses none.
TEST_F(AccountWindowsTest, ATypedCountryNameChoosesThatCountry) {
    const std::vector<kestrin::BuiltInCountry> countries = kestrin::countries();
    // Guards the index below: the third entry exists only if there are more than two.
    ASSERT_GT(countries.size(), 2U);
    const kestrin::BuiltInCountry& third = countries[2];
    TarvoSystemUserAccountWindow window(app());
    window.setMode(AccountWindowInterface::kModeCreate);
    window.show();
    auto* box = window.findChild<QComboBox*>(QStringLiteral("cmbCountry"));
    ASSERT_NE(box, nullptr);
    struct Case {
        QString typed;
        QString sent;
    };
    // One window takes all three texts in turn, with the valid name first. The lower-case name and
    // the unknown one must therefore also clear the country chosen before, not just fail to choose
    // one.
    for (const Case& c : {Case{third.countryName, third.masterCountryUUID},
                          Case{third.countryName.toLower(), QString()},
                          Case{QStringLiteral("Atlantis"), QString()}}) {
        SCOPED_TRACE(c.typed.toStdString());
        // Return in the window would also click its default button.
        test::typeInto(box, c.typed, test::TypingEnds::OnFocusLeft);
        EXPECT_EQ(window.accountDetails().masterCountryUUID, c.sent);
    }
}

// The account a test creates on the local service, with its secret question.
AccountDetails recoverableAccount(const QString& login) {
    // The e-mail address is made from the login, so two accounts made here differ in it. That
    // matters because the service refuses an address already in use.
    AccountDetails account;
    account.login = login;
    account.password = QString::fromLatin1(kPassword);
    account.firstName = QStringLiteral("Aino");
    account.lastName = QStringLiteral("Virtanen");
    account.phone = QStringLiteral("+358 40 123 4567");
    account.email = login + QStringLiteral("@example.com");
    account.secretHint = QStringLiteral("First camera?");
    account.secretAnswer = QStringLiteral("Arri");
    return account;
}

// Reports a missing button by name. It uses EXPECT because a function that returns a value can't
// contain an ASSERT.
QPushButton* button(QWidget& window, const char* name) {
    auto* found = window.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST_F(AccountWindowsTest, APasswordResetMailsATemporaryPasswordThatTheLogInWindowTakes) {
    // As in the throttle test, the service's time moves only when the test moves it, so the wait
    // after a wrong answer can be checked and then passed at once.
    std::chrono::steady_clock::time_point now{};
    app().setTransport(std::make_unique<CountingTransport>(servicePath(), [&now] { return now; }));
    ASSERT_TRUE(app().accountClient().createAccount(recoverableAccount("aino")).succeeded());

    test::LogCapture log;
    TarvoSystemLoginWindow window(app());
    window.show();
    window.tfLogin()->setText(QStringLiteral("aino"));
    button(window, "cmdForgotPassword")->click();
    // The view belongs to the log-in window and already knows the login typed there, so the user
    // is asked only for the answer.
    TarvoSystemForgotPasswordWindow* view = window.forgotPasswordWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(view->lblSecretHint()->text(), QStringLiteral("First camera?"));
    // Proceed stays disabled while the answer is empty; typing one enables it, as checked below
    // before the first click.
    EXPECT_FALSE(view->cmdProceed()->isEnabled());
    EXPECT_TRUE(test::saveScreenshot(view, QStringLiteral("online/forgot-password"))
                    .shows(QStringLiteral("First camera?")));

    // A wrong answer is told, the focus goes back to the answer, and the login closes a while.
    view->tfSecretAnswer()->setText(QStringLiteral("Red"));
    ASSERT_TRUE(view->cmdProceed()->isEnabled());
    view->cmdProceed()->click();
    ASSERT_NE(view->currentAlert(), nullptr);
    EXPECT_TRUE(
        test::saveScreenshot(view->currentAlert(), QStringLiteral("online/forgot-password-wrong"))
            .shows(QStringLiteral("Your answer to the secret question was incorrect.")));
    EXPECT_EQ(view->currentAlert()->buttonCaption(1), QStringLiteral("Ok"));
    test::expectBeside(view->currentAlert(), view->cmdProceed());
    view->currentAlert()->alertPanelButtonClicked(1);
    EXPECT_EQ(view->focusWidget(), view->tfSecretAnswer());
    view->tfSecretAnswer()->setText(QStringLiteral("Arri"));
    view->cmdProceed()->click();
    ASSERT_NE(view->currentAlert(), nullptr);
    // The right answer is refused here because the wrong one came at the same clock time. Resets
    // are held back like log-ins, so answers can't be guessed in quick succession.
    EXPECT_TRUE(view->currentAlert()->message().contains(QStringLiteral("Try again in 1 second")));
    view->currentAlert()->alertPanelButtonClicked(1);

    // The right answer: the view leaves, its message stays readable in the log-in window.
    now += system::LogInPolicy{}.firstWait;
    // The answer field still holds "Arri" from the refused try, so clicking again is enough once
    // the wait is over.
    view->cmdProceed()->click();
    EXPECT_FALSE(view->isVisible());
    // This alert is the log-in window's, not the view's: the view is hidden by now, and an alert
    // of its own would have gone with it.
    ASSERT_NE(window.currentAlert(), nullptr);
    EXPECT_TRUE(test::saveScreenshot(window.currentAlert(), QStringLiteral("online/password-reset"))
                    .shows(QStringLiteral("If you registered your phone number, look for a text "
                                          "with a temporary password. If not, please check your "
                                          "email.")));
    window.currentAlert()->alertPanelButtonClicked(1);

    const QDir outbox(m_shell.pathFor(QStringLiteral("outbox")));
    const QStringList mails = outbox.entryList(QDir::Files);
    // Exactly one mail, although Proceed was clicked three times: the wrong answer and the one
    // given too soon must not send anything.
    ASSERT_EQ(mails.size(), 1);
    QFile mail(outbox.filePath(mails.first()));
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    QString temporary;
    // The temporary password stands on a line of its own, indented by four blanks. A change to the
    // mail's layout has to keep that, or this search finds nothing and the check after it fails.
    for (const QString& line : QString::fromUtf8(mail.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("    "))) {
            temporary = line.trimmed();
        }
    }
    ASSERT_FALSE(temporary.isEmpty());
    window.tfPassword()->setText(temporary);
    // Logging in with the mailed password, through the same window, shows that it is really in
    // force.
    window.cmdLogin()->click();
    EXPECT_EQ(window.result(), LoginWindowInterface::kResultLoggedIn);
    // Neither the answers nor the temporary password reach the log.
    for (const QString& secret : {QStringLiteral("Arri"), QStringLiteral("Red"), temporary}) {
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
    }
}

TEST_F(AccountWindowsTest, AQuestionTheServiceDoesNotKnowClosesTheViewAndSaysSo) {
    useLocalService();
    TarvoSystemLoginWindow window(app());
    window.show();
    // No account has been created, so the service has no question for this login.
    window.tfLogin()->setText(QStringLiteral("nobody"));
    button(window, "cmdForgotPassword")->click();
    // Either outcome is accepted, a view that was never made or one that was hidden again. What
    // counts is that the user isn't left with a view that has no question.
    EXPECT_TRUE(window.forgotPasswordWindow() == nullptr ||
                !window.forgotPasswordWindow()->isVisible());
    ASSERT_NE(window.currentAlert(), nullptr);
    EXPECT_EQ(window.currentAlert()->message(),
              QStringLiteral(
                  "Unable to retrieve the secret question for the username you have entered."));
}

TEST_F(AccountWindowsTest, AnAccountUpdateIsSentAndARefusalKeepsTheWindowInUpdate) {
    useLocalService();
    const AccountDetails account = recoverableAccount("aino");
    ASSERT_TRUE(app().accountClient().createAccount(account).succeeded());
    // The second account exists only for its e-mail address, which the update further down tries
    // to take over.
    ASSERT_TRUE(app().accountClient().createAccount(recoverableAccount("eino")).succeeded());

    TarvoSystemUserAccountWindow window(app());
    window.setMode(AccountWindowInterface::kModeLogIn);
    window.show();
    window.field(QStringLiteral("tfUsername"))->setText(account.login);
    window.field(QStringLiteral("tfPassword"))->setText(account.password);
    window.cmdSave()->click();
    ASSERT_EQ(window.mode(), AccountWindowInterface::kModeUpdate);
    EXPECT_EQ(window.field(QStringLiteral("tfFirstName"))->text(), account.firstName);

    // The service never sends the secret word back: left empty it is refused, as in every mode
    // that sends it.
    ASSERT_TRUE(window.field(QStringLiteral("tfSecretWord"))->text().isEmpty());
    // The rest of the form came filled from the service, so the empty secret word is the only
    // thing the check can object to.
    window.cmdSave()->click();
    ASSERT_NE(window.currentAlert(), nullptr);
    EXPECT_EQ(window.currentAlert()->alertName(), QStringLiteral("selectSecretWord"));
    window.currentAlert()->alertPanelButtonClicked(1);
    window.field(QStringLiteral("tfSecretWord"))->setText(account.secretAnswer);

    // Another account's e-mail address is refused with the window's own words; the service's go
    // to the log.
    window.field(QStringLiteral("tfEmail"))->setText(QStringLiteral("EINO@example.com"));
    window.cmdSave()->click();
    ASSERT_NE(window.currentAlert(), nullptr);
    EXPECT_EQ(window.currentAlert()->alertName(), QStringLiteral("failedUpdate"));
    EXPECT_EQ(window.currentAlert()->message(),
              QStringLiteral("Unable to update your account at this time."));
    window.currentAlert()->alertPanelButtonClicked(1);
    // A refused update leaves the window as it was, so the user can correct the address and save
    // again, which the next lines do.
    EXPECT_EQ(window.mode(), AccountWindowInterface::kModeUpdate);

    // Puts the account's own address back, which is not refused as taken, and changes the phone
    // number and password in the same save. The new password must be repeated in the confirmation
    // field.
    window.field(QStringLiteral("tfEmail"))->setText(account.email);
    window.field(QStringLiteral("tfPhone"))->setText(QStringLiteral("+358 50 765 4321"));
    window.field(QStringLiteral("tfNewPassword"))->setText(QStringLiteral("uusi-salasana"));
    window.field(QStringLiteral("tfConfirmPassword"))->setText(QStringLiteral("uusi-salasana"));
    window.cmdSave()->click();
    ASSERT_NE(window.currentAlert(), nullptr);
    EXPECT_EQ(window.currentAlert()->alertName(), QStringLiteral("successfulUpdate"));
    EXPECT_TRUE(test::saveScreenshot(&window, QStringLiteral("online/account-updated"))
                    .shows(QStringLiteral("+358 50 765 4321")));
    EXPECT_TRUE(test::saveScreenshot(window.currentAlert(), QStringLiteral("online/update-alert"))
                    .shows(QStringLiteral("Your contact information has been updated.")));
    window.currentAlert()->alertPanelButtonClicked(1);
    // The result is set once the success alert has been dismissed, so the message can be read
    // before the window is done.
    EXPECT_EQ(window.result(), 1);

    // Asks the service itself, with the new password, so both changes are shown to be stored and
    // not merely displayed.
    const AccountInfoResult updated = app().accountClient().accountInformation(
        account.login, QStringLiteral("uusi-salasana"), QString());
    ASSERT_TRUE(updated.succeeded());
    EXPECT_EQ(updated.details.phone, QStringLiteral("+358 50 765 4321"));
    // The secret word typed for the update still answers the question. This comes last, because a
    // reset issues another password.
    EXPECT_TRUE(
        app().accountClient().forgotPassword(account.login, account.secretAnswer).succeeded());
}

TEST_F(AccountWindowsTest, MyProductionsListsTheUsersProductionsFromTheService) {
    CountingTransport& transport = useLocalService();
    // Without this the command would answer with the no-connection alert instead of opening the
    // window.
    app().setHasInternetConnection(true);
    const CreateAccountResult aino =
        app().accountClient().createAccount(recoverableAccount("aino"));
    ASSERT_TRUE(aino.succeeded());
    // Mixed case on purpose: sorted by character code the order would be Beta, Talvi, alpha, while
    // the window must list alpha, Beta, Talvi.
    const char* const names[] = {"Talvi", "alpha", "Beta"};
    for (int i = 0; i < 3; ++i) {
        // Inviting a participant is how the service comes to know of a production and its owner.
        // The loop number becomes the last digit of the id, 0 to 2, which makes three productions;
        // the invited person is the same each time.
        const kestrin::RequestDictionary invitation{
            {kestrin::TRSOAPTarvoSystemUserUUID, aino.userUUID},
            {kestrin::TRSOAPDeviceID, aino.deviceID},
            {kestrin::TRSOAPFileOwnerFirstName, "Aino"},
            {kestrin::TRSOAPFileOwnerLastName, "Virtanen"},
            {kestrin::TRSOAPFileOwnerTitle, "Producer"},
            {kestrin::TRSOAPFileOwnerEmailAddress, "aino@example.com"},
            {kestrin::TRSOAPProductionUUID,
             QStringLiteral("aaaaaaaa-0000-0000-0000-00000000000%1").arg(i)},
            {kestrin::TRSOAPProductionName, names[i]},
            {kestrin::TRSOAPParticipantUUID, "bbbbbbbb-0000-0000-0000-000000000001"},
            {kestrin::TRSOAPFirstName, "Pia"},
            {kestrin::TRSOAPLastName, "Pending"},
            {kestrin::TRSOAPEmailAddress, "pia@example.com"},
            {kestrin::TRSOAPParticipantTitle, "Gaffer"}};
        auto request =
            kestrin::TRScheduleRequests(transport.configuration()).inviteParticipant(invitation);
        ASSERT_TRUE(request.has_value());
        // The request must name the owner's device, the one the service gave out when the account
        // was created. It is sent directly through the transport, as no window is involved yet.
        request->setCallerDevice(aino.deviceID);
        ASSERT_TRUE(transport.send(*request).ok);
    }
    // Opens the window the way the menu does and then looks for it among the application's
    // top-level widgets. Only a visible one counts, since a window closed earlier may still exist.
    // Returns null if none appeared.
    const auto openProjects = [this]() -> TarvoSystemProjectsWindow* {
        app().commands().find(QStringLiteral("menuTarvoSystemProjectsClicked"))->run(QString());
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<TarvoSystemProjectsWindow*>(widget);
                window && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    };

    // Set before the window opens, because the list is asked for on behalf of the logged-in user.
    // Switching to the second user below works the same way.
    app().setLoggedInUser(aino.userUUID, aino.deviceID, QStringLiteral("aino"));
    TarvoSystemProjectsWindow* window = openProjects();
    ASSERT_NE(window, nullptr);
    const OnlineProjectsModel& list = *window->projects();
    ASSERT_EQ(list.rowCount(), 3);
    QStringList titles;
    for (int row = 0; row < list.rowCount(); ++row) {
        titles << list.index(row).data().toString();
    }
    EXPECT_EQ(titles, (QStringList{"alpha", "Beta", "Talvi"}));
    // With productions to show there is neither an alert nor a status line; the alert is kept for
    // an empty list.
    EXPECT_EQ(window->currentAlert(), nullptr);
    EXPECT_FALSE(window->lblStatus()->isVisible());
    EXPECT_TRUE(test::saveScreenshot(window, QStringLiteral("online/my-productions"))
                    .shows(QStringLiteral("alpha")));
    window->cmdDone()->click();
    EXPECT_FALSE(window->isVisible());

    // Someone with none is told so, and the alert's button closes the window.
    const CreateAccountResult eino =
        app().accountClient().createAccount(recoverableAccount("eino"));
    ASSERT_TRUE(eino.succeeded());
    app().setLoggedInUser(eino.userUUID, eino.deviceID, QStringLiteral("eino"));
    window = openProjects();
    // The window does open for a user without productions, and the alert then lies over it.
    // Dismissing the alert closes both.
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->currentAlert(), nullptr);
    EXPECT_TRUE(
        test::saveScreenshot(window->currentAlert(), QStringLiteral("online/no-productions"))
            .shows(QStringLiteral("You have no projects.")));
    window->currentAlert()->alertPanelButtonClicked(1);
    EXPECT_FALSE(window->isVisible());
}

// Without a connection at start-up, the account commands say so in their own alert and open
// nothing.
TEST_F(AccountWindowsTest, TheAccountCommandsWithoutAConnectionOpenNothingAndSaySo) {
    // Somebody is logged in, so the missing connection is the only thing that can stop the
    // commands.
    app().setLoggedInUser(QStringLiteral("c0ffee00-0000-0000-0000-000000000001"),
                          QStringLiteral("device"), QStringLiteral("aino"));
    app().setHasInternetConnection(false);
    struct Case {
        const char* command;
        const char* title;
    };
    for (const Case& c : {Case{"menuUpdateAccountClicked", "Update Account"},
                          Case{"menuTarvoSystemProjectsClicked", "My Projects"}}) {
        SCOPED_TRACE(c.command);
        // In place before the command runs, because a modal alert blocks run() until somebody
        // answers it. A new driver for each command keeps the recorded lists to exactly one alert.
        test::ModalAlertDriver driver;
        app().commands().find(QString::fromLatin1(c.command))->run(QString());
        EXPECT_EQ(driver.names(), QStringList{QStringLiteral("messageOnly")});
        EXPECT_EQ(driver.titles(), QStringList{QString::fromLatin1(c.title)});
        EXPECT_EQ(driver.messages(), QStringList{noInternetConnectionText()});
        EXPECT_EQ(driver.firstButtons(), QStringList{QStringLiteral("Ok")});
        EXPECT_EQ(driver.defaultButtons(), QList<qint64>{1});
        EXPECT_EQ(driver.noClickActions(), QList<qint64>{0});
        // Hidden windows of these two kinds are allowed to exist; only a visible one means that
        // the command opened something.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            EXPECT_FALSE(widget->isVisible() &&
                         (qobject_cast<TarvoSystemUserAccountWindow*>(widget) ||
                          qobject_cast<TarvoSystemProjectsWindow*>(widget)));
        }
    }
}

}  // namespace
}  // namespace tarvo
