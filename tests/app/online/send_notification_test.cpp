// The send-notification window on a production registered with the in-process Tarvo System: the
// Send button's rules, the recipients text, a send that reaches one recipient and keeps the one it
// could not reach, and a refusal that stops the spinner and says so.

#include "app/online/send_notification_window.h"

#include "app/online/production_registration.h"
#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/platform/user_defaults.h"
#include "support/app/service_accounts.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"
#include "tarvo-system/soap_request_reader.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Opens the send-notification window on a real document and follows what it sends into an
// in-process service, whose deliveries are counted as files in an outbox folder.
// RecordingTransport stands between the application and that service: it passes each request on
// and remembers the values of the last notification. The fixture installs it before creating the
// account, then opens the document and logs in. A test clicks the window's controls, waits until
// isSending is false, and only then reads the list, the alert and the outbox. For a send to be
// accepted, registerProduction has to run first.
SendNotificationParticipantPtr recipient(const QString& uuid, const QString& name,
                                         const QString& phone, const QString& email) {
    auto made = std::make_shared<SendNotificationParticipant>();
    made->participantUUID = uuid;
    made->participantName = name;
    made->phone = phone;
    made->email = email;
    // Ticked from the start, so a window opened with such a recipient can send without further
    // clicks.
    made->selected = true;
    return made;
}

// A click on the row's middle, as the user gives it.
void clickRow(QListView* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(row, 0)).center());
}

// The in-process service, keeping the values of the last notification sent to it.
class RecordingTransport : public ServiceTransport {
public:
    explicit RecordingTransport(const QString& databasePath)
        : m_service(system::SystemServiceOptions{
              .databasePath = databasePath, .scramblerKey = {}, .latestApplicationVersion = {}}) {}
    kestrin::ServiceConfiguration configuration() const override {
        return m_service.configuration();
    }
    // The request is kept before it is passed on, so its values are there even when the service
    // refuses it. sendAsync does the same, so a notification is recorded whichever way it is sent.
    ServiceReply send(const kestrin::TarvSOAPRequest& request) override {
        keep(request);
        return m_service.send(request);
    }
    void sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                   Completion completion) override {
        keep(request);
        m_service.sendAsync(request, context, std::move(completion));
    }
    const QHash<QString, QString>& notification() const { return m_notification; }

private:
    // Decodes the body with the service's own reader, so a test sees the values as the service
    // would. Other requests leave the kept values alone, and a new notification replaces them all.
    void keep(const kestrin::TarvSOAPRequest& request) {
        const system::SoapRequestReading reading =
            system::readSoapRequest(kestrin::SoapService::Production, request.body(), {});
        // The status is tested first because operation is dereferenced next, and it is relied on
        // only after a successful reading.
        if (reading.status == system::SoapRequestReading::Status::Read &&
            reading.operation->id == kestrin::SoapOperationId::sendNotification) {
            m_notification = reading.values;
        }
    }

    InProcessTransport m_service;
    QHash<QString, QString> m_notification;
};

TEST(SendNotificationTexts, RecipientsAndDeliveries) {
    // The second recipient hides a bar in the name and a paragraph mark in the address. Left as
    // they are, the first would shift the fields after it and the second would split the record in
    // two. The empty phone keeps its place, so two bars stand side by side in the result.
    const SendNotificationRecipients list{
        recipient("a", "Aino Virta", "555 01", "aino@example.com"),
        recipient("b", "Bo|Lind", "", "bo<p>@example.com"), recipient("c", "Cai", "555 03", "")};
    list[2]->selected = false;
    // In list order, the unticked one left out, a separator inside a value made a space.
    EXPECT_EQ(recipientsText(list),
              QStringLiteral("a|Aino Virta|555 01|aino@example.com<p>b|Bo Lind||bo @example.com"));
    // The number after the bar decides who counts as delivered: a with 2 and c with 1 do, b with 3
    // does not. The separator at the end adds no empty entry.
    EXPECT_EQ(deliveredParticipantUUIDs(QStringLiteral("a|2<p>b|3<p>c|1<p>")),
              (QStringList{"a", "c"}));
    EXPECT_TRUE(deliveredParticipantUUIDs(QString()).isEmpty());
}

class SendNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto transport = std::make_unique<RecordingTransport>(servicePath());
        // The plain pointer is taken before ownership moves to the application, and it is valid
        // only as long as the application keeps this transport.
        recording = transport.get();
        shell.app().setTransport(std::move(transport));
        const QString path = shell.makeProductionFile(QStringLiteral("Notify.tarvo"));
        document = shell.documents().openDocumentWithPath(path);
        ASSERT_NE(document, nullptr);
        // The account the service knows, logged in once the file is open as its owner's.
        AccountClient& client = shell.app().accountClient();
        const CreateAccountResult user = client.createAccount(test::accountNamed("aino"));
        ASSERT_TRUE(user.succeeded());
        shell.app().setLoggedInUser(user.userUUID, user.deviceID, QStringLiteral("aino"));
        account = user.userUUID;
    }
    // GoogleTest runs this even when SetUp stopped at a failed assertion, so the document may
    // still be null. It is closed here while the shell that holds it is alive.
    void TearDown() override {
        if (document) {
            document->close();
        }
    }

    QString servicePath() const {
        return QDir(shell.home().path()).filePath(QStringLiteral("service.db"));
    }
    // Asks for the message and not for publishing, so the message callback alone signals the end
    // and the publish callback can stay empty. Any answer ends the wait, because the text is not
    // looked at.
    void registerProduction() {
        bool told = false;
        QObject context;
        ProductionRegistration(shell.app().accountClient().transport(),
                               *document->currentProduction())
            .registerFileCreator(&context, true, false,
                                 [&told](const QString&, const QString&) { told = true; }, {});
        ASSERT_TRUE(test::waitFor([&] { return told; }));
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value, so each caller
    // checks the pointer itself. The subject and the message are filled in, which leaves the
    // recipients' ticks to decide whether Send is enabled.
    SendNotificationViewController* open(const SendNotificationRecipients& list) {
        EXPECT_EQ(document->openWindow(sendNotificationRoute(list, QStringLiteral("Call moved"),
                                                             QStringLiteral("Call is at 7."))),
                  RouteResult::Opened);
        auto* window = document->windowInFront<SendNotificationViewController>();
        EXPECT_NE(window, nullptr);
        // Shown and active, so that its opening's own events close none of its popovers later.
        EXPECT_TRUE(test::waitFor([window] { return window && window->isActiveWindow(); }));
        return window;
    }
    // A folder that does not exist lists as empty, so this also works before anything has been
    // delivered. Files stay from one send to the next, so the count is a running total.
    QStringList outbox() const {
        return QDir(QDir(shell.home().path()).filePath(QStringLiteral("outbox")))
            .entryList(QDir::Files);
    }
    // Null both when no popover is open and when the open one holds something other than an alert.
    // Ask again after each send, since each brings its own alert.
    AlertViewController* alertOf(SendNotificationViewController* window) {
        return window->popover()
                   ? qobject_cast<AlertViewController*>(window->popover()->contentWidget())
                   : nullptr;
    }

    test::ShellFixture shell;
    Document* document = nullptr;
    RecordingTransport* recording = nullptr;
    QString account;
};

TEST_F(SendNotificationTest, TheSendButtonNeedsATickAMessageAndASubjectUnlessByText) {
    SendNotificationViewController* window =
        open({recipient("a", "Aino Virta", "555 01", "aino@example.com")});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->cmdSend()->isEnabled());
    window->tfSubject()->clear();
    EXPECT_FALSE(window->cmdSend()->isEnabled());
    // A text message has no subject, so the empty field stops mattering. Choosing both ways below
    // brings the rule back while the field is still empty, and Send goes off again.
    window->radText()->click();
    EXPECT_FALSE(window->tfSubject()->isEnabled());
    EXPECT_TRUE(window->cmdSend()->isEnabled());
    window->radBoth()->click();
    EXPECT_FALSE(window->cmdSend()->isEnabled());
    window->tfSubject()->setText(QStringLiteral("Call moved"));
    EXPECT_TRUE(window->cmdSend()->isEnabled());
    // A click on the row leaves the recipient out, and no row stays selected.
    QListView* list = window->tvParticipants();
    clickRow(list, 0);
    EXPECT_FALSE(window->participants().front()->selected);
    EXPECT_FALSE(list->selectionModel()->hasSelection());
    EXPECT_FALSE(window->cmdSend()->isEnabled());
    // The message is emptied while the recipient is unticked. The click after it ticks the
    // recipient again, so the empty message is then the only thing that keeps Send disabled.
    window->txtMessage()->clear();
    clickRow(list, 0);
    EXPECT_FALSE(window->cmdSend()->isEnabled());
}

// Space and Return on the list tick and untick the current row as a click does.
TEST_F(SendNotificationTest, SpaceOrReturnOnARowTicksItAsAClickDoes) {
    // The second recipient stays ticked throughout, which is why Send remains enabled even while
    // the first one is unticked.
    SendNotificationViewController* window =
        open({recipient("a", "Aino Virta", "555 01", "aino@example.com"),
              recipient("b", "Bo Lind", "555 02", "")});
    ASSERT_NE(window, nullptr);
    QListView* list = window->tvParticipants();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    struct Case {
        Qt::Key key;
        bool ticked;
    };
    // The order matters, since each key starts from the state the one before left: ticked at
    // first, then off, on and off.
    for (const Case& c :
         {Case{Qt::Key_Space, false}, Case{Qt::Key_Return, true}, Case{Qt::Key_Enter, false}}) {
        SCOPED_TRACE(c.key);
        QTest::keyClick(list, c.key);
        EXPECT_EQ(window->participants().at(0)->selected, c.ticked);
        EXPECT_TRUE(window->participants().at(1)->selected);
        EXPECT_TRUE(window->cmdSend()->isEnabled());
    }
}

// The service is told the logged-in user as the application keeps it, in lower case, whatever
// case the stored default is in.
TEST_F(SendNotificationTest, TheServiceIsToldTheLoggedInUserInLowerCase) {
    registerProduction();
    // Written straight to the defaults after registering, so the stored value differs from the
    // account's UUID in case only.
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRTarvoSystemUserUUID),
                                                account.toUpper());
    SendNotificationViewController* window =
        open({recipient("a", "Aino Virta", "555 01", "aino@example.com")});
    ASSERT_NE(window, nullptr);
    window->cmdSend()->click();
    ASSERT_TRUE(test::waitFor([&] { return !window->isSending(); }));
    EXPECT_EQ(recording->notification().value(QString::fromLatin1(kestrin::TRTarvoSystemUserUUID)),
              account.toLower());
}

TEST_F(SendNotificationTest, AReachedRecipientLeavesTheListAndAnUnreachableOneStays) {
    registerProduction();
    // The second recipient has a phone but no email address, and the way of sending chosen when
    // the window opens does not reach it.
    SendNotificationViewController* window =
        open({recipient("a", "Aino Virta", "555 01", "aino@example.com"),
              recipient("b", "Bo Lind", "555 02", "")});
    ASSERT_NE(window, nullptr);
    window->cmdSend()->click();
    ASSERT_TRUE(test::waitFor([&] { return !window->isSending(); }));
    ASSERT_EQ(window->participants().size(), 1);
    EXPECT_EQ(window->participants().front()->participantUUID, QStringLiteral("b"));
    EXPECT_FALSE(window->prgProgress()->isVisible());
    ASSERT_NE(alertOf(window), nullptr);
    EXPECT_EQ(alertOf(window)->alertName(), QStringLiteral("messageOnly"));
    EXPECT_EQ(outbox().size(), 1);
    const test::Screenshot shot =
        test::saveScreenshot(window, QStringLiteral("online/send_notification"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Bo Lind")));

    // By text, the one left is reached too: the list empties and the alert's Ok closes it.
    alertOf(window)->alertPanelButtonClicked(1);
    window->radText()->click();
    window->cmdSend()->click();
    ASSERT_TRUE(test::waitFor([&] { return !window->isSending(); }));
    EXPECT_TRUE(window->participants().isEmpty());
    ASSERT_NE(alertOf(window), nullptr);
    EXPECT_EQ(alertOf(window)->alertName(), QStringLiteral("notificationsSent"));
    // Closing may delete the window as well as hide it. The QPointer turns null on deletion, so
    // the wait below accepts either without touching a dead object.
    const QPointer<SendNotificationViewController> shown(window);
    alertOf(window)->alertPanelButtonClicked(1);
    EXPECT_TRUE(test::waitFor([&] { return !shown || !shown->isVisible(); }));
    // One file from the first send and one from the second.
    EXPECT_EQ(outbox().size(), 2);
}

TEST_F(SendNotificationTest, ARefusalStopsTheSpinnerAndSaysSoKeepingTheList) {
    // Never registered: the caller shares nothing of the production with the service.
    SendNotificationViewController* window =
        open({recipient("a", "Aino Virta", "555 01", "aino@example.com")});
    ASSERT_NE(window, nullptr);
    // The account is logged in and the recipient has both a phone and an address, so the missing
    // registration is all that stands in the way of this send.
    window->cmdSend()->click();
    ASSERT_TRUE(test::waitFor([&] { return !window->isSending(); }));
    EXPECT_FALSE(window->prgProgress()->isVisible());
    EXPECT_EQ(window->participants().size(), 1);
    ASSERT_NE(alertOf(window), nullptr);
    // Only the opening sentence is compared, which leaves the rest of the message free to vary.
    EXPECT_TRUE(alertOf(window)->message().startsWith(
        QStringLiteral("The notifications could not be sent.")));
    EXPECT_TRUE(outbox().isEmpty());
}

}  // namespace
}  // namespace tarvo
