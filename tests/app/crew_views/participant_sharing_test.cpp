// The participants window's exchanges with the local Tarvo System the test starts in-process:
// invitations and their answers, accepted invitations and the per-production check time, replies
// that never came, contact data applied only to the account it names, and removal messages.

#include "app/crew_views/contact_fields_view.h"
#include "app/crew_views/data_sharing_cancellation.h"
#include "app/crew_views/editor_sharing_exchanges.h"
#include "app/crew_views/participant_editor_form.h"
#include "app/crew_views/participant_row_texts.h"
#include "app/crew_views/participant_sharing_flows.h"
#include "app/crew_views/participants_add_edit_participant_view_controller.h"
#include "app/crew_views/participants_list_model.h"
#include "app/crew_views/participants_window.h"
#include "app/crew_views/unit_add_edit_participant_view_controller.h"
#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/online/soap_result_element.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/sharing/accepted_participants_report.h"
#include "support/app/forwarding_transport.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/recording_sharing_ui.h"
#include "support/app/service_accounts.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/files/crew_file.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"
#include "tarvo-system/soap_request_reader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace tarvo {
namespace {

// A network that never answers with a body.
class UnreachableTransport : public ServiceTransport {
public:
    // Keeps a reference, so the configured transport has to outlive this one. It is asked for its
    // configuration alone; no request reaches it.
    explicit UnreachableTransport(ServiceTransport& configured) : m_configured(configured) {}
    kestrin::ServiceConfiguration configuration() const override {
        return m_configured.configuration();
    }
    ServiceReply send(const kestrin::TarvSOAPRequest&) override {
        return ServiceReply::failure(QStringLiteral("The network connection was lost."));
    }
    void sendAsync(const kestrin::TarvSOAPRequest&, QObject* context,
                   Completion completion) override {
        // The failure is delivered from the event loop, not from inside the call. A flow is
        // therefore still running when its starting method returns, which a test below checks.
        // With the context destroyed before then, the completion does not run.
        QTimer::singleShot(0, context, [completion = std::move(completion)]() {
            completion(ServiceReply::failure(QStringLiteral("The network connection was lost.")));
        });
    }

private:
    ServiceTransport& m_configured;
};

// A service whose every answer is read but says neither Success nor Failure, or says `answer`.
class UnclearTransport : public ServiceTransport {
public:
    explicit UnclearTransport(ServiceTransport& configured,
                              QString answer = QStringLiteral("Pending|x"))
        : m_configured(configured), m_answer(std::move(answer)) {}
    kestrin::ServiceConfiguration configuration() const override {
        return m_configured.configuration();
    }
    // The synchronous and the asynchronous path share reply(), so both give the same answer
    // whatever was asked.
    ServiceReply send(const kestrin::TarvSOAPRequest&) override { return reply(); }
    void sendAsync(const kestrin::TarvSOAPRequest&, QObject* context,
                   Completion completion) override {
        // The lambda reads m_answer through this, so the transport must live until the timer has
        // fired. The context guards the receiver alone.
        QTimer::singleShot(0, context,
                           [this, completion = std::move(completion)]() { completion(reply()); });
    }

private:
    // Builds one body that holds the same scrambled answer once for each of four operations, in
    // the element named for that operation. Whichever of the four was asked finds its own element,
    // so the request need not be looked at. An operation outside the list would find no element
    // here.
    ServiceReply reply() const {
        // The answer is scrambled with the configured key because the client unscrambles what it
        // reads; plain text would test a decoding error instead of the answer.
        const QString text = kestrin::stringWithEncryption(m_answer, configuration().scramblerKey);
        QByteArray body;
        for (const kestrin::SoapOperationId operation :
             {kestrin::SoapOperationId::inviteParticipant,
              kestrin::SoapOperationId::checkForAcceptedInvitations,
              kestrin::SoapOperationId::removeParticipantFromDataSharing,
              kestrin::SoapOperationId::removeProjectFromDataSharing}) {
            const QString element = kestrin::soapResultElement(operation);
            body += QStringLiteral("<%1>%2</%1>").arg(element, text).toUtf8();
        }
        // Success here means that a body arrived. What the service decided is inside the text, so
        // a "Failure|..." answer travels as a successful reply too.
        return ServiceReply::success(body);
    }

    ServiceTransport& m_configured;
    QString m_answer;
};

// A service whose replies wait until they are released; it keeps what each request asked.
class HeldTransport : public test::ForwardingTransport {
public:
    using ForwardingTransport::ForwardingTransport;

    // What a test may ask about a request after it was sent. It is kept apart from the request
    // itself, so it stays readable once the request has been released.
    struct Sent {
        QString operation;  // the operation's name
        int timeoutSeconds = 0;
        QString participantUUID;
    };

    // Notes the request and keeps it back; nothing is forwarded, so the service has not acted on
    // it yet. The body is decoded with the service's own reader, which yields the operation and
    // the participant the service would see. A body whose operation is not recognised is noted
    // with an empty name.
    void sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                   Completion completion) override {
        const system::SoapRequestReading reading = system::readSoapRequest(
            kestrin::SoapService::Production, request.body(), configuration().scramblerKey);
        // m_sent grows with each request and is not emptied by a release, so its size counts what
        // was sent in the whole test. The entry must be added before the next line, which copies
        // it from the back.
        m_sent.push_back(
            {reading.operation ? QString::fromLatin1(reading.operation->name) : QString(),
             request.timeoutSeconds(),
             reading.values.value(QString::fromLatin1(kestrin::TRSOAPParticipantUUID))});
        // The completion is moved into the held entry and runs when the request has been released
        // and answered.
        m_held.push_back(Held{request, context, std::move(completion), m_sent.back()});
    }
    bool holding() const { return !m_held.empty(); }
    const std::vector<Sent>& sent() const { return m_sent; }
    // Lets through what is held at this moment. A request that an answer sets off later is held
    // again and needs another release.
    void release() {
        releaseWhere([](const Sent&) { return true; });
    }
    // Lets the held requests of the operation that name the participant through.
    void releaseNaming(const QString& operation, const QString& participantUUID) {
        releaseWhere([&](const Sent& sent) {
            return sent.operation == operation && sent.participantUUID == participantUUID;
        });
    }

private:
    struct Held {
        kestrin::TarvSOAPRequest request;
        // Turns null when the receiver is destroyed while its request waits; a release then drops
        // the request instead of answering an object that is gone.
        QPointer<QObject> context;
        Completion completion;
        Sent sent;
    };

    // Sends the chosen requests on and puts the others back in their old order. With requests for
    // uma, bo and cy held and cy chosen, m_held ends as uma, bo, followed by whatever cy's answer
    // made the caller send.
    void releaseWhere(const std::function<bool(const Sent&)>& chosen) {
        // The list is taken out before the loop because m_held is refilled while the loop runs,
        // both by the requests put back and by new ones a reply may cause. Walking m_held itself
        // would break its iterators.
        std::vector<Held> held = std::move(m_held);
        m_held.clear();
        for (Held& request : held) {
            if (!chosen(request.sent)) {
                m_held.push_back(std::move(request));
            } else if (request.context) {
                // The service sees the request here for the first time, so changes made to it or
                // to the file while the request waited count in its answer.
                service().sendAsync(request.request, request.context,
                                    std::move(request.completion));
            }
        }
    }

    std::vector<Held> m_held;
    std::vector<Sent> m_sent;
};

// The window-modal sheet shown over `window`, null for none.
QDialog* modalSheetOver(QWidget& window) {
    // The search stops at the window's own children, so a sheet opened over another sheet is not
    // taken for one over the window. A dialog that was closed but not yet deleted is still a
    // child, hence the test for visibility.
    for (QDialog* dialog : window.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (dialog->isVisible() && dialog->windowModality() == Qt::WindowModal) {
            return dialog;
        }
    }
    return nullptr;
}

// A click on the widget as the window system delivers it, which a modal sheet holds back.
void clickAsTheWindowSystemDelivers(QWidget* widget) {
    // The click goes to the native window, where Qt applies modality before it picks a widget.
    // QTest's click on a widget would send the event straight to the button and pass by the sheet.
    // The handle is null until the window has been created natively, so the window must be shown
    // first.
    QWindow* handle = widget->window()->windowHandle();
    // A fatal failure here leaves this helper alone; the calling test goes on with its next line.
    ASSERT_TRUE(handle);
    // The position is counted from the window's corner, so the centre of the widget is mapped to
    // the window first.
    QTest::mouseClick(handle, Qt::LeftButton, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
    // Whatever the click queued is handled before the caller looks for an opened editor.
    QCoreApplication::processEvents();
}

// The person editor shown anywhere, null for none.
ParticipantsAddEditParticipantViewController* shownEditor() {
    // The editor sits in a sheet that may be a top-level widget of its own, so the search goes
    // through the top-level widgets. One that exists but is hidden does not count, so a dismissed
    // editor is not reported as shown.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* editor = top->findChild<ParticipantsAddEditParticipantViewController*>()) {
            if (editor->isVisible()) {
                return editor;
            }
        }
    }
    return nullptr;
}

// Gives each test a local service with a fresh database, an owner account, two crew files whose
// creator has that account, and an interface that records messages and gives prepared answers
// instead of showing dialogs. The file and the service hold separate states of the same person:
// SQL on a or b changes the file alone, calls on transport.service() the service alone. Many tests
// set the two apart on purpose and watch how a flow brings them together.
class ParticipantSharingTest : public ::testing::Test {
protected:
    ParticipantSharingTest()
        : transport(system::SystemServiceOptions{
              .databasePath = home.path() + QStringLiteral("/tarvo-system.db"),
              .scramblerKey = {},
              .latestApplicationVersion = {}}),
          client(transport) {
        const CreateAccountResult owner =
            client.createAccount(test::accountNamed(QStringLiteral("owner")));
        // EXPECT and not ASSERT, because a fatal assertion returns from its function with a value
        // expression that a constructor does not allow.
        EXPECT_TRUE(owner.succeeded());
        ownerAccount = owner.userUUID;
        // The device ID the service gave the owner becomes this machine's. Requests are then
        // recognised as the owner's; one test below stores an unknown ID to be refused.
        DeviceSecret::store(owner.deviceID);
        signInOwner(a);
        signInOwner(b);
    }

    // Gives the file's creator the owner's account and makes that participant the current user.
    // The UPDATE comes first because the record is loaded afterwards; loaded earlier, the current
    // user would carry no account.
    void signInOwner(test::CrewFile& file) {
        file.file().execute(
            "UPDATE tblParticipant SET TarvoSystemUserUUID = ?, EmailAddress = 'owner@example.com' "
            "WHERE FileCreatorFlag = 1",
            {ownerAccount});
        file.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(file.production(), file.ownerUUID()));
    }

    QString addPerson(test::CrewFile& file, const QString& name, qint64 status) {
        const QString person = file.addParticipant(name, QStringLiteral("Person"));
        file.file().execute(
            "UPDATE tblParticipant SET EmailAddress = ?, DataSharingStatus = ? WHERE "
            "ParticipantUUID = ?",
            {name + QStringLiteral("@example.com"), QString::number(status), person});
        return person;
    }

    // A person of `a` the owner invited, which makes the production the owner's on the service,
    // then taken as sharing.
    QString invitedSharingPerson(const QString& name) {
        const QString person = addPerson(a, name, kestrin::kDataSharingInvitationPending);
        ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui);
        flows.inviteParticipants();
        finish(flows);
        // Moves the file on to sharing without an acceptance on the service, where the invitation
        // remains as it was. That invitation is what a later removal finds.
        a.file().execute(
            "UPDATE tblParticipant SET DataSharingStatus = 3 WHERE ParticipantUUID = ?", {person});
        return person;
    }

    QString column(test::CrewFile& file, const char* sql, const QString& person) {
        return file.file().queryText(sql, {person});
    }

    // A text the local service keeps about `person`, read from its own file.
    QString invitationText(const char* sql, const QString& person) {
        sqlite3* database = nullptr;
        const QByteArray path = (home.path() + QStringLiteral("/tarvo-system.db")).toUtf8();
        QString text;
        // A second, read-only connection to the service's database, so looking cannot change what
        // is tested. The result stays empty when the file cannot be opened or no row matches,
        // which is how tests see that nobody was invited.
        if (sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            // The statement lives in this inner block so that it ends before the database is
            // closed; SQLite refuses to close a connection that still has statements.
            kestrin::Statement query(database, sql);
            query.bindText(1, person);
            if (query.step() == SQLITE_ROW) {
                text = query.columnText(0);
            }
        }
        // Called after a failed open as well, since SQLite usually hands out a handle then too,
        // and closing null does nothing.
        sqlite3_close(database);
        return text;
    }

    // Asks the table each time, so it shows what was stored and not what a record in memory holds.
    qint64 status(test::CrewFile& file, const QString& person) {
        return file.count("SELECT DataSharingStatus FROM tblParticipant WHERE ParticipantUUID = ?",
                          {person});
    }

    // Runs a flow's requests to their end.
    void finish(const ParticipantSharingFlows& flows) {
        // Waits while the event loop delivers the replies. Reaching the time limit is reported as
        // a failure, but the test goes on, so the checks after it may fail as a consequence.
        EXPECT_TRUE(test::waitFor([&]() { return !flows.isRunning(); }));
    }

    // The order of these members is the order of construction: the service's database path is
    // taken from home, and the client works over the transport. Destruction runs backwards, so the
    // service is gone before its directory.
    test::TemporaryHome home;
    InProcessTransport transport;
    AccountClient client;
    QString ownerAccount;
    test::CrewFile a;
    test::CrewFile b;
    test::RecordingSharingUi ui;
};

// Ivo is invited already, which brings up the reminder question. The first answer leaves him out:
// his status and sent date stay as they were, while pia is sent and moves to invited. The third
// answer stops the command before a request is made.
TEST_F(ParticipantSharingTest, NoToTheReminderInvitesOnlyThePendingPerson) {
    const QString pending =
        addPerson(a, QStringLiteral("pia"), kestrin::kDataSharingInvitationPending);
    const QString invited = addPerson(a, QStringLiteral("ivo"), kestrin::kDataSharingInvited);
    const char* sentDate =
        "SELECT InvitationSentDate FROM tblParticipant WHERE ParticipantUUID = ?";
    // Taken before the run, because an invitation sent to ivo again would show in this date and
    // not in his status, which is "invited" either way.
    const QString invitedBefore = column(a, sentDate, invited);
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui);
    ui.reminderAnswer = AlertAnswer::First;
    flows.inviteParticipants();
    finish(flows);
    EXPECT_EQ(ui.remindersAsked, 1);
    EXPECT_EQ(ui.progressShown, 1);
    EXPECT_EQ(ui.progressClosed, 1);
    EXPECT_EQ(status(a, pending), kestrin::kDataSharingInvited);
    // Today's date in UTC, as the file stores dates.
    EXPECT_EQ(column(a, sentDate, pending).left(10),
              QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate));
    EXPECT_EQ(status(a, invited), kestrin::kDataSharingInvited);
    EXPECT_EQ(column(a, sentDate, invited), invitedBefore);
    // The recorder joins title and message with a colon, so the part before the first colon is the
    // title.
    EXPECT_EQ(ui.messages.value(0).section(u':', 0, 0), QStringLiteral("Invitations Sent"));

    // "Cancel" sends nothing.
    const QString another =
        addPerson(a, QStringLiteral("ann"), kestrin::kDataSharingInvitationPending);
    // Pia and ivo are both invited by now, so the question comes up again. The third answer
    // returns without starting anything, which is why the next check needs no waiting.
    ui.reminderAnswer = AlertAnswer::Third;
    flows.inviteParticipants();
    EXPECT_FALSE(flows.isRunning());
    EXPECT_EQ(status(a, another), kestrin::kDataSharingInvitationPending);
}

// The production's commands title an invitee by its own title before its memberships'; the
// participants window by its memberships' alone.
TEST_F(ParticipantSharingTest, AnInviteeIsTitledByItsOwnTitleOnlyInTheProductionsCommands) {
    const QString unit = a.addUnit(QStringLiteral("Second Unit"), 2);
    const QString department = a.addDepartment(QStringLiteral("Grip"), 1);
    const QString keyGrip = a.addTitle(department, QStringLiteral("Key Grip"), 1);
    const QString bestBoy = a.addTitle(department, QStringLiteral("Best Boy"), 2);
    const QString gaffer = a.addTitle(department, QStringLiteral("Gaffer"), 3);
    struct Case {
        const char* name;
        QString ownTitle;
        QStringList membershipTitles;
        QString production;  // the production's commands
        QString window;      // the participants window
    };
    // A well-formed UUID that no title in the file has.
    const QString gone = QStringLiteral("0b9c3c53-0000-4000-8000-00000000dead");
    const QString tbd = QStringLiteral("To Be Determined");
    // An own title is final in the production's commands even when its record is gone: the second
    // case gives "To Be Determined" and does not fall back to "Key Grip". With an empty own title
    // the memberships are used, their titles joined by a comma, and "To Be Determined" remains
    // when there are none of these either.
    for (const Case& c : {
             Case{"own title",
                  gaffer,
                  {keyGrip},
                  QStringLiteral("Gaffer"),
                  QStringLiteral("Key Grip")},
             Case{"own title whose record is gone",
                  gone,
                  {keyGrip},
                  tbd,
                  QStringLiteral("Key Grip")},
             Case{"own title alone", gaffer, {}, QStringLiteral("Gaffer"), tbd},
             Case{"two memberships",
                  QString(),
                  {keyGrip, bestBoy},
                  QStringLiteral("Key Grip, Best Boy"),
                  QStringLiteral("Key Grip, Best Boy")},
             Case{"neither", QString(), {}, tbd, tbd},
         }) {
        SCOPED_TRACE(c.name);
        const QString person = a.addParticipant(QString::fromLatin1(c.name), QStringLiteral("P"));
        a.file().execute(
            "UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ? "
            "WHERE ParticipantUUID = ?",
            {c.ownTitle, person});
        // The memberships of a person share one unit and department, so the title is the sole
        // difference between them.
        for (const QString& title : c.membershipTitles) {
            a.addMembership(person, unit, department, title);
        }
        // The last argument chooses whether the person's own title is looked at first; both
        // readings are taken of the same stored data.
        EXPECT_EQ(ParticipantSharingFlows::participantTitleText(a.production(), person, true),
                  c.production);
        EXPECT_EQ(ParticipantSharingFlows::participantTitleText(a.production(), person, false),
                  c.window);
    }
}

TEST_F(ParticipantSharingTest, SomeoneSharingAlreadyBecomesSharingAndTheSheetCloses) {
    const QString person =
        addPerson(a, QStringLiteral("sam"), kestrin::kDataSharingInvitationPending);
    // The service is told that sam shares while the file still has him pending. The invitation's
    // answer then reports sharing instead of a new invitation, and the flow has to store that
    // status, announce it once and close the sheet without saying "sent".
    ASSERT_TRUE(transport.service().setSharingStatus(a.production().productionUUID(), person,
                                                     kestrin::kDataSharingSharing));
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui);
    // The recorder has to be connected before the flow starts, since a signal sent earlier is not
    // seen.
    test::SignalRecorder announced(a.production().changes<kestrin::CrewChanges>(),
                                   &kestrin::CrewChanges::dataSharingStatusChanged);
    flows.inviteParticipants();
    finish(flows);
    EXPECT_EQ(status(a, person), kestrin::kDataSharingSharing);
    EXPECT_EQ(ui.progressClosed, 1);
    EXPECT_EQ(announced.firstArguments(), std::vector<QString>{person});
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'\n').toStdString();
}

// Each invitation's answer acts as it comes: a refusal closes the sheet at once and is told while
// the other answer is still out, which still invites its person; the last invitee's invitation
// says "sent".
TEST_F(ParticipantSharingTest, ARefusalClosesTheSheetAtOnceAndTheLastInvitationSaysSent) {
    const QString refused =
        addPerson(a, QStringLiteral("rea"), kestrin::kDataSharingInvitationPending);
    // The participants window's flow sends a person without an address too, so this invitation
    // reaches the service and is refused there.
    a.file().execute("UPDATE tblParticipant SET EmailAddress = '' WHERE ParticipantUUID = ?",
                     {refused});
    const QString invited =
        addPerson(a, QStringLiteral("ivo"), kestrin::kDataSharingInvitationPending);
    HeldTransport held(transport);
    ParticipantSharingFlows flows(held, &a.production(), nullptr, ui);
    flows.inviteParticipants();
    // Both invitations are out before either is answered, so the answers can be released in the
    // order the test needs.
    ASSERT_EQ(held.sent().size(), 2u);
    // The list's last invitee is the one sent last.
    const bool refusedLast = held.sent().back().participantUUID == refused;
    // Releases the refused invitation alone. Its message has to appear while ivo's request is
    // still held, which the running flow below confirms.
    held.releaseNaming(QStringLiteral("inviteParticipant"), refused);
    ASSERT_TRUE(test::waitFor([&] { return !ui.messages.isEmpty(); }));
    EXPECT_TRUE(flows.isRunning());
    EXPECT_EQ(ui.progressClosed, 1);
    held.release();
    finish(flows);
    // Still one: the refusal closed the sheet, and the end of the run does not close it a second
    // time.
    EXPECT_EQ(ui.progressClosed, 1);
    EXPECT_EQ(status(a, refused), kestrin::kDataSharingInvitationPending);
    EXPECT_EQ(status(a, invited), kestrin::kDataSharingInvited);
    const QString error = QStringLiteral("Invite Participants Error: Error: -60020");
    const QString sent = QStringLiteral("Invitations Sent: The invitations have been sent.");
    // The test does not fix who comes last in the list of invitees. When rea is last, no "sent"
    // follows, because that message belongs to the last invitee's successful invitation; otherwise
    // ivo's answer adds it after the error.
    EXPECT_EQ(ui.messages, refusedLast ? QStringList{error} : (QStringList{error, sent}));
}

TEST_F(ParticipantSharingTest, ATransportFailureKeepsThePersonPendingAndSaysSo) {
    const QString person =
        addPerson(a, QStringLiteral("tom"), kestrin::kDataSharingInvitationPending);
    UnreachableTransport unreachable(transport);
    ParticipantSharingFlows flows(unreachable, &a.production(), nullptr, ui);
    flows.inviteParticipants();
    // The failure arrives through the event loop, so the flow counts as running here and ends
    // during the wait.
    EXPECT_TRUE(flows.isRunning());
    finish(flows);
    EXPECT_EQ(status(a, person), kestrin::kDataSharingInvitationPending);
    EXPECT_EQ(ui.progressClosed, 1);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.front().startsWith(QStringLiteral("Invite Participants Error")));
}

// Pending person, invitation, account, acceptance and check follow one another as they do in use.
// The acceptance gives both UUIDs in upper case, so the check has to find the participant
// regardless of case and store the account in lower case.
TEST_F(ParticipantSharingTest, AnUpperCaseAcceptanceGivesAcceptedAndTheLowerCaseAccount) {
    const QString person =
        addPerson(a, QStringLiteral("uma"), kestrin::kDataSharingInvitationPending);
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui);
    flows.inviteParticipants();
    finish(flows);
    // The account cannot accept before the invitation exists on the service, so the test stops
    // here when the invitation failed.
    ASSERT_EQ(status(a, person), kestrin::kDataSharingInvited);
    const CreateAccountResult invitee =
        client.createAccount(test::accountNamed(QStringLiteral("uma")));
    ASSERT_TRUE(invitee.succeeded());
    ASSERT_TRUE(transport.service().acceptInvitation(a.production().productionUUID(),
                                                     person.toUpper(), invitee.userUUID.toUpper()));
    const QString before =
        ParticipantSharingFlows::lastAcceptedInvitationsCheck(a.production().productionUUID());
    // The time a production has before its first successful check. Other tests compare with the
    // same text to see that a check did not count.
    EXPECT_EQ(before, QStringLiteral("1959-01-09 03:40:00"));
    flows.checkForAcceptedInvitations(true);
    finish(flows);
    EXPECT_EQ(status(a, person), kestrin::kDataSharingAccepted);
    EXPECT_EQ(column(a, "SELECT TarvoSystemUserUUID FROM tblParticipant WHERE ParticipantUUID = ?",
                     person),
              invitee.userUUID.toLower());
    EXPECT_TRUE(ui.messages.contains(QStringLiteral("Invitations Accepted")));
    // The check succeeded, so its time has moved on; how far is not tested, as it depends on the
    // clock.
    EXPECT_NE(
        ParticipantSharingFlows::lastAcceptedInvitationsCheck(a.production().productionUUID()),
        before);
}

// Both files belong to the same owner and use the same service. Ada accepts in A, then B is
// checked first; the time stored for B must not keep A's next check from finding her acceptance.
TEST_F(ParticipantSharingTest, CheckingOneProductionLeavesTheOthersCheckTime) {
    const QString inA = addPerson(a, QStringLiteral("ada"), kestrin::kDataSharingInvitationPending);
    const QString inB = addPerson(b, QStringLiteral("ben"), kestrin::kDataSharingInvitationPending);
    ParticipantSharingFlows flowsA(transport, &a.production(), nullptr, ui);
    ParticipantSharingFlows flowsB(transport, &b.production(), nullptr, ui);
    flowsA.inviteParticipants();
    finish(flowsA);
    flowsB.inviteParticipants();
    finish(flowsB);
    const CreateAccountResult ada = client.createAccount(test::accountNamed(QStringLiteral("ada")));
    ASSERT_TRUE(
        transport.service().acceptInvitation(a.production().productionUUID(), inA, ada.userUUID));
    const QString productionA = a.production().productionUUID();
    const QString productionB = b.production().productionUUID();
    flowsB.checkForAcceptedInvitations(true);
    finish(flowsB);
    // Ben has not accepted, so he stays invited, yet B's check time moves on in the next check: an
    // answer that names nobody still counts as a completed check.
    EXPECT_EQ(status(b, inB), kestrin::kDataSharingInvited);
    EXPECT_NE(ParticipantSharingFlows::lastAcceptedInvitationsCheck(productionB),
              QStringLiteral("1959-01-09 03:40:00"));
    EXPECT_EQ(ParticipantSharingFlows::lastAcceptedInvitationsCheck(productionA),
              QStringLiteral("1959-01-09 03:40:00"));
    // B's check did not hide A's acceptance (with one time for every production it would have).
    flowsA.checkForAcceptedInvitations(false);
    finish(flowsA);
    EXPECT_EQ(status(a, inA), kestrin::kDataSharingAccepted);
}

// The check time says from when acceptances are still to be asked for. Were it moved by a check
// that failed, acceptances given before then could be passed over for good.
TEST_F(ParticipantSharingTest, AFailedCheckAdvancesNoCheckTime) {
    addPerson(a, QStringLiteral("fay"), kestrin::kDataSharingInvited);
    const QString production = a.production().productionUUID();
    struct Case {
        const char* name;
        bool unreachable;  // else the service answers "Failure" (a device it never saw)
    };
    // Both cases use the same production and the same expected time, so the second also relies on
    // the first having left it alone.
    for (const Case& c : {Case{"no reply", true}, Case{"a Failure reply", false}}) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        // Messages and anchors are cleared together because the checks below read the first entry
        // of each as a pair.
        ui.anchors.clear();
        if (!c.unreachable) {
            // The configured service then answers, but with a failure, as it does not know the
            // device. The ID stays stored to the end of the test, so this case has to come last.
            DeviceSecret::store(QStringLiteral("unknown-device"));
        }
        UnreachableTransport unreachable(transport);
        // The cast gives both branches of the conditional the common base type; two unrelated
        // transport classes could not stand in one expression.
        ParticipantSharingFlows flows(
            c.unreachable ? static_cast<ServiceTransport&>(unreachable) : transport,
            &a.production(), nullptr, ui);
        flows.checkForAcceptedInvitations(true);
        finish(flows);
        EXPECT_EQ(ParticipantSharingFlows::lastAcceptedInvitationsCheck(production),
                  QStringLiteral("1959-01-09 03:40:00"));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages.front().startsWith(QStringLiteral("Check Accepted Invitations")));
        // Shown at the Invite button, as the check's other messages.
        EXPECT_EQ(ui.anchors.front(), ParticipantSharingUi::Anchor::Invite);
    }
}

// Contact data may be written over a participant only when the reply names the account that the
// participant has. The cases change one thing at a time: the account, its being empty, the number
// of fields, and the case of its letters.
TEST_F(ParticipantSharingTest, ContactDataAreAppliedOnlyToTheAccountTheReplyNames) {
    // A participant of the file: an applied reply is stored.
    const auto stored = kestrin::getRecordForUUID<kestrin::Participant>(
        a.production(), a.addParticipant(QStringLiteral("Old"), QStringLiteral("Person")));
    ASSERT_TRUE(stored);
    kestrin::Participant& participant = *stored;
    participant.setTarvoSystemUserUUID(QStringLiteral("acc-1"));
    participant.setFirstName(QStringLiteral("Old"));
    // Makes a reply "SUCCESS|account|f2|f3|..." with as many fields as asked. Each filler carries
    // its own index, so a value found in the participant later tells which field it came from.
    const auto reply = [](const QString& account, int fieldCount) {
        CrewServiceReply r;
        r.hasText = true;
        r.fields = QStringList{QStringLiteral("SUCCESS"), account};
        while (r.fields.size() < fieldCount) {
            r.fields.append(QStringLiteral("f%1").arg(r.fields.size()));
        }
        r.text = r.fields.join(u'|');
        return r;
    };
    struct Case {
        const char* name;
        CrewServiceReply reply;
        bool applied;
    };
    // 21 fields are enough and 20 are not. The comparison of accounts ignores case, so "ACC-1"
    // fits the stored "acc-1". That case comes last, so the participant still holds its old data
    // while the refusals are tried.
    const Case cases[] = {
        {"another account", reply(QStringLiteral("acc-2"), 21), false},
        {"the caller's own account for an empty key", reply(QString(), 21), false},
        {"too few fields", reply(QStringLiteral("acc-1"), 20), false},
        {"the account in other case", reply(QStringLiteral("ACC-1"), 21), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParticipantSharingFlows::applyAccountInformation(participant, c.reply), c.applied)
            << c.name;
    }
    // "f4" shows that the first name is taken from field 4, counted from 0 with "SUCCESS" as field
    // 0.
    EXPECT_EQ(participant.firstName(), QStringLiteral("f4"));
    // A participant without an account and a reply with an empty one would be equal as texts. The
    // reply must be refused all the same, or people without an account would get someone else's
    // data.
    kestrin::Participant withoutAccount;
    EXPECT_FALSE(
        ParticipantSharingFlows::applyAccountInformation(withoutAccount, reply(QString(), 21)));
}

// Kim goes through invitation and acceptance, so she takes part; Stan merely has an account
// written into his row. The refresh has to reach kim and leave Stan as he is, and the service
// itself must refuse Stan's data when asked directly.
TEST_F(ParticipantSharingTest, ContactUpdateAsksAboutSharersOnly) {
    const QString person =
        addPerson(a, QStringLiteral("kim"), kestrin::kDataSharingInvitationPending);
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui);
    flows.inviteParticipants();
    finish(flows);
    AccountDetails details = test::accountNamed(QStringLiteral("kim"));
    // The file has her as "kim", so "Kimberly" can have come from the account alone.
    details.firstName = QStringLiteral("Kimberly");
    const CreateAccountResult kim = client.createAccount(details);
    ASSERT_TRUE(transport.service().acceptInvitation(a.production().productionUUID(), person,
                                                     kim.userUUID));
    flows.checkForAcceptedInvitations(false);
    finish(flows);
    ASSERT_EQ(status(a, person), kestrin::kDataSharingAccepted);
    const QString stranger = a.addParticipant(QStringLiteral("Stan"), QStringLiteral("Ger"));
    const CreateAccountResult strangerAccount =
        client.createAccount(test::accountNamed(QStringLiteral("stan")));
    // Stan's account exists on the service, but he was not invited and has no sharing status in
    // the file. An account in the row is not enough to be asked about.
    a.file().execute("UPDATE tblParticipant SET TarvoSystemUserUUID = ? WHERE ParticipantUUID = ?",
                     {strangerAccount.userUUID, stranger});

    // The refresh asks the interface for a login and password before it sends; the recording
    // interface answers with this pair.
    ui.credentials = std::pair{QStringLiteral("owner-login"), QStringLiteral("secret-owner-login")};
    ui.messages.clear();
    flows.updateParticipantContactInfo();
    finish(flows);
    // The names are read from the table, so the new data was stored and not merely shown.
    EXPECT_EQ(column(a, "SELECT FirstName FROM tblParticipant WHERE ParticipantUUID = ?", person),
              QStringLiteral("Kimberly"));
    EXPECT_EQ(column(a, "SELECT FirstName FROM tblParticipant WHERE ParticipantUUID = ?", stranger),
              QStringLiteral("Stan"));
    EXPECT_EQ(ui.refreshed, 1);
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.messages.back().contains(QStringLiteral("Contact information updated")))
        << ui.messages.back().toStdString();

    // The service gives another account's contact data only to someone sharing a production with
    // it, and never its login or hint.
    CrewServiceClient service(transport);
    // Sends one account request with the owner's login and turns the event loop until the answer
    // is there. The answer is copied out, since the reply belongs to the callback.
    const auto ask = [&](const QString& accountUUID) {
        CrewServiceReply answer;
        bool done = false;
        EXPECT_TRUE(service.send(
            kestrin::SoapOperationId::getTarvoSystemAccountInfo,
            {{QString::fromLatin1(kestrin::TRSOAPLogin), QStringLiteral("owner-login")},
             {QString::fromLatin1(kestrin::TRSOAPPassword), QStringLiteral("secret-owner-login")},
             {QString::fromLatin1(kestrin::TRSOAPTarvoSystemUserUUID), accountUUID}},
            &ui.context, [&](const CrewServiceReply& reply) {
                answer = reply;
                done = true;
            }));
        EXPECT_TRUE(test::waitFor([&]() { return done; }));
        return answer;
    };
    const CrewServiceReply shared = ask(kim.userUUID);
    ASSERT_TRUE(shared.isSuccess()) << shared.text.toStdString();
    // Field 4 is the same index from which applyAccountInformation takes the first name.
    EXPECT_EQ(shared.fields.value(4), QStringLiteral("Kimberly"));
    // For another person's account fields 2 and 16 come back empty but keep their places, so the
    // indexes of the other fields do not move.
    EXPECT_TRUE(shared.fields.value(2).isEmpty());
    EXPECT_TRUE(shared.fields.value(16).isEmpty());
    // The owner and Stan share no production on the service, so the request is refused as a whole
    // instead of answered with blanks.
    EXPECT_TRUE(ask(strangerAccount.userUUID).isFailure());
}

TEST_F(ParticipantSharingTest, RemovalFailureShowsItsReason) {
    // Splits the text as a real reply would be split, so the text and the fields agree.
    const auto reply = [](const QString& text) {
        CrewServiceReply r;
        r.hasText = true;
        r.text = text;
        r.fields = text.split(u'|');
        return r;
    };
    struct Case {
        QString text;
        QString reason;
    };
    // The reason is the third part and nothing after it: "Failure|-60040|Not shared|later" gives
    // "Not shared". With one or two parts there is no reason, and the message ends after its blank
    // line.
    const Case cases[] = {
        {QStringLiteral("Failure|-60040|Not shared"), QStringLiteral("Not shared")},
        {QStringLiteral("Failure|-60040|Not shared|later"), QStringLiteral("Not shared")},
        {QStringLiteral("Failure"), QString()},
        {QStringLiteral("Failure|x"), QString()},
        {QStringLiteral("Failure|-60040"), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParticipantSharingFlows::removalFailureMessage(reply(c.text)),
                  QStringLiteral("Unable to cancel data sharing due to:\n\n") + c.reason);
    }

    // Before anything of the production was shared, the service holds nothing of it and its
    // caller is no member: it is told no more than anyone else.
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui);
    flows.removeDeletedParticipantFromDataSharing(QStringLiteral("never-invited"));
    // The removal is awaited by its message, which is the sign of the answer that the user would
    // see.
    ASSERT_TRUE(test::waitFor([&]() { return !ui.messages.isEmpty(); }));
    EXPECT_TRUE(ui.messages.front().endsWith(QStringLiteral("You do not share this production.")))
        << ui.messages.front().toStdString();

    // Its owner, once an invitation made it so, hears the truth at the delete button about a
    // participant the service never saw.
    addPerson(a, QStringLiteral("rey"), kestrin::kDataSharingInvitationPending);
    flows.inviteParticipants();
    finish(flows);
    // The invitation left its own message; without clearing, the wait below would end at once on
    // that one.
    ui.messages.clear();
    flows.removeDeletedParticipantFromDataSharing(QStringLiteral("never-invited"));
    ASSERT_TRUE(test::waitFor([&]() { return !ui.messages.isEmpty(); }));
    EXPECT_TRUE(ui.messages.front().endsWith(
        QStringLiteral("This participant does not share this production.")))
        << ui.messages.front().toStdString();
}

// The form decides what is asked and the flow sends it; removalConfirmed joins the two. The same
// removal is tried first without a network and then with the service, so the difference in the
// file comes from the answer alone.
TEST_F(ParticipantSharingTest, AnEditorsRemovalClearsTheStatusOnlyOnceTheServiceRemoved) {
    const QString person =
        addPerson(a, QStringLiteral("rey"), kestrin::kDataSharingInvitationPending);
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui);
    flows.inviteParticipants();
    finish(flows);
    // Loaded after the invitation finished, so the record that the form works on starts as
    // invited.
    const auto record = kestrin::getRecordForUUID<kestrin::Participant>(a.production(), person);
    ASSERT_EQ(record->dataSharingStatus(), kestrin::kDataSharingInvited);
    ParticipantEditorForm form(&a.production(), nullptr, record, nullptr);
    // The click alone removes nobody: the form asks for a question first, and the answer is turned
    // into the option "0" that the removal request carries.
    ASSERT_EQ(form.shareProjectDataClicked(), EditorClick::Ask);
    const std::optional<QString> option = form.answerShareQuestion(AlertAnswer::First);
    ASSERT_EQ(option, QStringLiteral("0"));

    // No reply: nothing changes, and the user hears why.
    ui.messages.clear();
    UnreachableTransport unreachable(transport);
    ParticipantSharingFlows offline(unreachable, &a.production(), nullptr, ui);
    // The callback is for a confirmed removal. It does not run when no reply came, so the form
    // leaves the status in the file as it was.
    offline.removeFromDataSharing(person, *option, ParticipantSharingUi::Anchor::ShareProjectData,
                                  [&form] { form.removalConfirmed(); });
    ASSERT_TRUE(test::waitFor([&] { return !ui.messages.isEmpty(); }));
    EXPECT_TRUE(ui.messages.front().contains(QStringLiteral("Unable to cancel data sharing")));
    EXPECT_EQ(status(a, person), kestrin::kDataSharingInvited);

    ui.messages.clear();
    // Connected after the failed attempt, so the single announcement expected below belongs to the
    // removal that worked.
    test::SignalRecorder announced(a.production().changes<kestrin::CrewChanges>(),
                                   &kestrin::CrewChanges::dataSharingStatusChanged);
    flows.removeFromDataSharing(person, *option, ParticipantSharingUi::Anchor::ShareProjectData,
                                [&form] { form.removalConfirmed(); });
    ASSERT_TRUE(test::waitFor([&] { return !ui.messages.isEmpty(); }));
    EXPECT_EQ(ui.messages.front(),
              QStringLiteral("Cancel Data Sharing: Participant removed from data sharing."));
    // The status is cleared by the callback, through the form's own record, and this reads it back
    // from the table.
    EXPECT_EQ(status(a, person), kestrin::kDataSharingNone);
    // The list of the people hears of it from the file.
    EXPECT_EQ(announced.firstArguments(), std::vector<QString>{person});
}

// The invitation on the service holds a copy of the name and address from the time it was sent.
// Saving a new name in the editor has to send it on, while typing it must not.
TEST_F(ParticipantSharingTest, ANameChangedInTheEditorReachesTheServicesInvitation) {
    const QString person =
        addPerson(a, QStringLiteral("nia"), kestrin::kDataSharingInvitationPending);
    ParticipantsWindow window(&a.production(), nullptr, false, nullptr, &transport);
    window.show();
    window.cmdInvite()->click();
    // The invitation must exist on the service before the name is changed, or there would be
    // nothing there to update.
    ASSERT_TRUE(test::waitFor([&] { return !window.flows()->isRunning(); }));
    ASSERT_EQ(status(a, person), kestrin::kDataSharingInvited);
    const auto invitedName = [&] {
        return invitationText(
            "SELECT FirstName || ' ' || LastName || ' ' || EmailAddress FROM "
            "tblInvitation WHERE ParticipantUUID = ?",
            person);
    };
    ASSERT_EQ(invitedName(), QStringLiteral("nia Person nia@example.com"));

    // The person's editor: a new last name, then Done.
    const int row = window.list().rowOfParticipantUUID(person);
    ASSERT_GE(row, 0);
    // Sent as the list view sends it for a double click, so the editor opens by the window's own
    // connection and gets the window's exchanges.
    Q_EMIT window.listView()->doubleClicked(window.listView()->model()->index(row, 0));
    auto* editor = window.findChild<ParticipantsAddEditParticipantViewController*>();
    ASSERT_TRUE(editor);
    auto* contact = editor->findChild<ContactFieldsView*>();
    ASSERT_TRUE(contact);
    QLineEdit* lastName = contact->field(1);
    lastName->setFocus();
    // The old last name is selected so that typing replaces it; otherwise "Novak" would be added
    // to "Person".
    lastName->selectAll();
    QTest::keyClicks(lastName, QStringLiteral("Novak"));
    // Typing alone does not finish the edit: that takes Enter or a change of focus, so the signal
    // is sent by hand.
    Q_EMIT lastName->editingFinished();
    EXPECT_EQ(invitedName(), QStringLiteral("nia Person nia@example.com"));  // not before Done
    // Done sends the change to the service without waiting for it, so the next check polls the
    // service's database.
    editor->cmdSave()->click();
    EXPECT_TRUE(test::waitFor([&] {
        return invitedName() == QStringLiteral("nia Novak nia@example.com");
    })) << invitedName().toStdString();
}

// The window follows the file while it is open: the invitee's row shows each new status, and Check
// Accepted is offered while someone is invited and has not accepted.
TEST_F(ParticipantSharingTest, TheWindowsInviteButtonRunsTheInvitations) {
    const QString person =
        addPerson(a, QStringLiteral("win"), kestrin::kDataSharingInvitationPending);
    ParticipantsWindow window(&a.production(), nullptr, false, nullptr, &transport);
    window.show();
    // Reads the text through the model role that the row's painting uses, and looks up the row
    // anew each time, so a list that was read again or reordered does not mislead the test.
    const auto shownStatus = [&] {
        const int row = window.list().rowOfParticipantUUID(person);
        return window.listView()
            ->model()
            ->index(row, 0)
            .data(ParticipantsListModel::kTextsRole)
            .value<ParticipantRowTexts>()
            .status;
    };
    ASSERT_TRUE(window.flows());
    ASSERT_TRUE(window.cmdInvite()->isEnabled());
    EXPECT_FALSE(window.cmdCheckAccepted()->isEnabled());
    EXPECT_EQ(shownStatus(), QStringLiteral("Pending Invite"));
    window.cmdInvite()->click();
    EXPECT_TRUE(test::waitFor([&] { return !window.flows()->isRunning(); }));
    EXPECT_EQ(status(a, person), kestrin::kDataSharingInvited);
    // The progress sheet has gone by the time the run has ended, so the window takes input again.
    EXPECT_FALSE(modalSheetOver(window));
    EXPECT_TRUE(window.lastMessage().startsWith(QStringLiteral("Invitations Sent")));
    EXPECT_EQ(shownStatus(), QStringLiteral("Invited"));
    // The buttons are not evaluated again by the answers, only by the next selection.
    EXPECT_TRUE(window.cmdInvite()->isEnabled());
    EXPECT_FALSE(window.cmdCheckAccepted()->isEnabled());
    // The selection is cleared first because a selection model tells of changes alone: selecting
    // the row that is already selected would send nothing, and the buttons would not be evaluated
    // again.
    const auto selectPerson = [&] {
        window.listView()->selectionModel()->clearSelection();
        window.listView()->selectionModel()->select(
            window.listView()->model()->index(window.list().rowOfParticipantUUID(person), 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    selectPerson();
    // The one person is now invited and no longer pending, so there is nobody left to invite
    // first, but someone whose acceptance may be checked.
    EXPECT_FALSE(window.cmdInvite()->isEnabled());
    EXPECT_TRUE(window.cmdCheckAccepted()->isEnabled());

    const CreateAccountResult invitee =
        client.createAccount(test::accountNamed(QStringLiteral("win")));
    ASSERT_TRUE(invitee.succeeded());
    ASSERT_TRUE(transport.service().acceptInvitation(a.production().productionUUID(), person,
                                                     invitee.userUUID));
    window.cmdCheckAccepted()->click();
    EXPECT_TRUE(test::waitFor([&] { return !window.flows()->isRunning(); }));
    EXPECT_EQ(status(a, person), kestrin::kDataSharingAccepted);
    EXPECT_EQ(shownStatus(), QStringLiteral("Accepted"));
    // Still enabled although win has accepted, as the answers do not evaluate the buttons; the
    // selection after it does.
    EXPECT_TRUE(window.cmdCheckAccepted()->isEnabled());
    selectPerson();
    EXPECT_FALSE(window.cmdCheckAccepted()->isEnabled());
}

// Both editors' share box, once its question decided a removal, stays as clicked (off) while the
// service answers and after its refusal; the status stays until the service removed the person.
TEST_F(ParticipantSharingTest, TheShareBoxStaysAsClickedWhileARemovalRunsAndAfterItsRefusal) {
    const QString person = addPerson(a, QStringLiteral("sam"), kestrin::kDataSharingSharing);
    const QString camera = a.addDepartment(QStringLiteral("Camera"), 1);
    const QString membership = a.addMembership(person, a.mainUnitUUID(), camera);
    // Two transports are nested: the outer one holds the request so the test can look at the box
    // in between, and the inner one refuses it on release.
    UnclearTransport refusing(transport, QStringLiteral("Failure|-60040|Not shared"));
    HeldTransport held(refusing);
    // Both editors are about the same person, one opened by the participant and the other by the
    // membership in a unit. The refused removals leave that person sharing, so the second case
    // starts from the same status as the first.
    ParticipantsAddEditParticipantViewController participantSheet(
        &a.production(), nullptr,
        kestrin::getRecordForUUID<kestrin::Participant>(a.production(), person), nullptr);
    UnitAddEditParticipantViewController memberSheet(
        a.production(), nullptr,
        kestrin::getRecordForUUID<kestrin::UnitParticipant>(a.production(), membership));
    // The two sheets have no common type for this, so a case carries the box, the questions and a
    // function that calls the sheet's own setter.
    struct Case {
        const char* sheet;
        QWidget* widget;
        QCheckBox* box;
        EditorQuestions* questions;
        std::function<void(RemoveFromDataSharing)> wire;
    };
    const Case cases[] = {
        {"participant", &participantSheet, participantSheet.chkShareProjectData(),
         &participantSheet.questions(),
         [&](RemoveFromDataSharing remove) {
             participantSheet.setRemoveFromDataSharing(std::move(remove));
         }},
        {"crew member", &memberSheet, memberSheet.chkShareProjectData(), &memberSheet.questions(),
         [&](RemoveFromDataSharing remove) {
             memberSheet.setRemoveFromDataSharing(std::move(remove));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        auto* exchanges = new EditorSharingExchanges(
            held, a.production(), nullptr,
            [&c](const QString& title, const QString& message) {
                c.questions->showMessage(title, message, c.box);
            },
            c.widget);
        c.wire(exchanges->removal());
        c.widget->show();
        // The box has to be checked first, since the click is meant to turn sharing off.
        ASSERT_TRUE(c.box->isChecked());
        {
            // The question is modal and keeps control inside click() until it is answered, so the
            // driver that presses button 1 must exist beforehand. The block ends it before the
            // service's message appears, which the test closes itself.
            test::ModalAlertDriver remove(1);
            c.box->click();
        }
        // The request is on its way but unanswered: the box already shows the user's choice, while
        // the file still says sharing.
        ASSERT_TRUE(held.holding());
        EXPECT_FALSE(c.box->isChecked());
        EXPECT_EQ(status(a, person), kestrin::kDataSharingSharing);
        test::saveScreenshot(c.widget, QStringLiteral("crew_views/share_box_while_removal_runs_") +
                                           QString::fromLatin1(c.sheet).replace(u' ', u'_'));
        held.release();
        // The refusal is shown in a popover and not in a modal alert, so the test goes on running
        // and can read it.
        ASSERT_TRUE(test::waitFor([&] { return c.questions->popover() != nullptr; }));
        auto* alert = qobject_cast<AlertViewController*>(c.questions->popover()->contentWidget());
        ASSERT_TRUE(alert);
        // "Not shared" is the third part of the answer given to the refusing transport above.
        EXPECT_EQ(alert->message(),
                  QStringLiteral("Unable to cancel data sharing due to:\n\nNot shared"));
        alert->alertPanelButtonClicked(1);
        // The refusal does not turn the box back on, although the status below is still sharing.
        EXPECT_FALSE(c.box->isChecked());
        EXPECT_EQ(status(a, person), kestrin::kDataSharingSharing);
        c.widget->hide();
    }
}

// An exchange runs behind a progress sheet over the window, which takes no other input: Add opens
// nothing until the last reply came and the sheet closed.
TEST_F(ParticipantSharingTest, AnExchangeRunsBehindAProgressSheetThatTakesTheWindowsInput) {
    const QString person =
        addPerson(a, QStringLiteral("pia"), kestrin::kDataSharingInvitationPending);
    HeldTransport held(transport);
    ParticipantsWindow window(&a.production(), nullptr, false, nullptr, &held);
    window.show();
    // A click through the window system needs a native window that is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The button's click() is called directly, as no sheet is in the way yet. The requests are
    // held, so the exchange stays open until the test releases it.
    window.cmdInvite()->click();
    ASSERT_TRUE(held.holding());
    QDialog* sheet = modalSheetOver(window);
    ASSERT_TRUE(sheet) << "no progress sheet over the window";
    auto* progress = sheet->findChild<ProgressViewController*>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->title(), QStringLiteral("Inviting Participant"));
    // The person's name may come after the sheet itself has been shown, so the text is waited for.
    EXPECT_TRUE(test::waitFor([&] { return progress->message() == "Inviting pia Person..."; }));
    const test::Screenshot shot =
        test::saveScreenshot(sheet, QStringLiteral("crew_views/participants_progress_sheet"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Inviting Participant")));
    // The same call is made again after the sheet has closed and then opens the editor. That
    // second click proves that this one failed because of the sheet and not because it missed the
    // button.
    clickAsTheWindowSystemDelivers(window.cmdAdd());
    EXPECT_FALSE(shownEditor()) << "Add opened the editor while the exchange ran";

    held.release();
    ASSERT_TRUE(test::waitFor([&] { return !window.flows()->isRunning(); }));
    EXPECT_FALSE(modalSheetOver(window));
    EXPECT_EQ(status(a, person), kestrin::kDataSharingInvited);
    EXPECT_TRUE(window.lastMessage().startsWith(QStringLiteral("Invitations Sent")));
    clickAsTheWindowSystemDelivers(window.cmdAdd());
    ParticipantsAddEditParticipantViewController* editor = shownEditor();
    ASSERT_TRUE(editor);
    // Takes the editor down before the window and the held transport are destroyed at the end of
    // the test.
    SheetHost::dismissSheet(editor);
}

// The editor's share box withdraws an invitation through the window's exchanges; the message that
// ends the removal shows beside the editor's box.
TEST_F(ParticipantSharingTest, AnEditorsRemovalSaysSoBesideItsShareBox) {
    const QString person =
        addPerson(a, QStringLiteral("editor"), kestrin::kDataSharingInvitationPending);
    ParticipantsWindow window(&a.production(), nullptr, false, nullptr, &transport);
    window.show();
    window.cmdInvite()->click();
    EXPECT_TRUE(test::waitFor([&] { return !window.flows()->isRunning(); }));
    // The share box offers a withdrawal for someone invited, so the invitation has to be complete
    // before the editor is opened.
    ASSERT_EQ(status(a, person), kestrin::kDataSharingInvited);
    window.openParticipantWithParticipantUUID(person, false);
    ParticipantsAddEditParticipantViewController* editor = nullptr;
    // The editor may sit under a sheet that is a top-level widget of its own. The first one found
    // is kept through the rest of the loop.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        editor = editor ? editor : top->findChild<ParticipantsAddEditParticipantViewController*>();
    }
    ASSERT_TRUE(editor);
    {
        // Answers the modal question from inside the click below with button 1, and is gone before
        // the closing message appears as a popover.
        test::ModalAlertDriver yes(1);
        editor->chkShareProjectData()->click();
    }
    ASSERT_TRUE(test::waitFor([&] { return editor->questions().popover() != nullptr; }));
    auto* alert =
        qobject_cast<AlertViewController*>(editor->questions().popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Cancel Data Sharing"));
    EXPECT_EQ(alert->message(), QStringLiteral("Participant removed from data sharing."));
    // The status is cleared by the time the message shows, so the user is not told of a removal
    // that the file does not have.
    EXPECT_EQ(status(a, person), kestrin::kDataSharingNone);
    // The message's own button closes the popover, which the editor then no longer reports.
    alert->alertPanelButtonClicked(1);
    EXPECT_FALSE(editor->questions().popover());
}

TEST_F(ParticipantSharingTest,
       TheReminderQuestionIsAnApplicationModalAlertWhoseCancelSendsNothing) {
    const QString pending =
        addPerson(a, QStringLiteral("pending"), kestrin::kDataSharingInvitationPending);
    // Someone invited who has not accepted is what brings the question up; with pending people
    // alone there would be nobody to remind.
    const QString invited = addPerson(a, QStringLiteral("invited"), kestrin::kDataSharingInvited);
    ParticipantsWindow window(&a.production(), nullptr, false, nullptr, &transport);
    window.show();
    {
        // Button 3 is "Cancel". The driver has to be in place before the click, because the alert
        // runs its own loop inside it.
        test::ModalAlertDriver driver(3);
        window.cmdInvite()->click();
        EXPECT_TRUE(test::waitFor([&] { return !window.flows()->isRunning(); }));
        // One title in the list also says that the question was asked once.
        EXPECT_EQ(driver.titles(), QStringList{QStringLiteral("Send Invitations")});
        EXPECT_EQ(driver.messages(),
                  QStringList{QStringLiteral("Would you like to include invited participants who "
                                             "have not accepted as a reminder?")});
    }
    EXPECT_EQ(status(a, pending), kestrin::kDataSharingInvitationPending);
    EXPECT_EQ(status(a, invited), kestrin::kDataSharingInvited);
    EXPECT_FALSE(modalSheetOver(window));

    // Called directly to see the mapping from button to answer: button 2 gives
    // AlertAnswer::Second, as button 3 above gave the answer that cancels.
    test::ModalAlertDriver driver(2);
    EXPECT_EQ(window.askIncludeUnAcceptedInvitees(), AlertAnswer::Second);
}

TEST_F(ParticipantSharingTest, TheContactUpdateQuestionStartsTheUpdateOnlyOnYes) {
    ParticipantsWindow window(&a.production(), nullptr, false, nullptr, &transport);
    window.show();
    // Shows the question and returns the alert inside the window's popover, or null when no
    // popover came up. It is called once for each answer, as an answer closes the popover.
    const auto ask = [&window] {
        window.askUpdateContactInfo(QStringLiteral("Invitations Accepted"),
                                    QStringLiteral("1 participant accepted."));
        return window.popover()
                   ? qobject_cast<AlertViewController*>(window.popover()->contentWidget())
                   : nullptr;
    };
    AlertViewController* alert = ask();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertName(), QStringLiteral("updateContactInfo"));
    EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("Yes"));
    EXPECT_EQ(alert->buttonCaption(2), QStringLiteral("No"));
    // "No" closes the question. The empty last message below shows that no update began, since
    // even its first step would have left one here.
    alert->alertPanelButtonClicked(2);
    EXPECT_FALSE(window.popover());
    EXPECT_TRUE(window.lastMessage().isEmpty());

    // "Yes" starts the update, whose first step is the password check: without the
    // application's log-in window the user is told so and nothing is sent.
    alert = ask();
    ASSERT_TRUE(alert);
    alert->alertPanelButtonClicked(1);
    EXPECT_EQ(window.lastMessage(),
              QStringLiteral("Tarvo Account: Tarvo can't show its log-in window."));
    EXPECT_FALSE(window.flows()->isRunning());
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// Cancelling: each sharing participant is removed (one the service never saw is told and kept),
// the production's removal goes with the last participant's answer, and only its success resets the
// file.
TEST_F(ParticipantSharingTest, CancellingRemovesTheParticipantsThenResetsTheFileOnlyOnSuccess) {
    const QString person = invitedSharingPerson(QStringLiteral("uma"));
    // Gus is sharing in the file but was not invited, so the service does not know him and refuses
    // his removal.
    const QString ghost = addPerson(a, QStringLiteral("gus"), kestrin::kDataSharingSharing);
    // A published date is stored first, so the reset has something to clear; an empty one could
    // not show that a failed cancellation left the file alone.
    ASSERT_TRUE(a.production().setPublishedDate(QStringLiteral("01/09/2026")));
    ASSERT_TRUE(a.production().save());
    const QString before = a.production().productionUUID();

    QStringList told;
    int cancelled = 0;
    // The first callback gets each message for the user, the second runs when the file has been
    // reset. Both are counted to tell a finished run from a successful one.
    DataSharingCancellation cancellation(
        transport, a.production(),
        {[&told](const QString& message) { told.append(message); }, [&cancelled] { ++cancelled; }});
    const AccountDetails owner = test::accountNamed(QStringLiteral("owner"));
    // A wrong password: the service keeps the production shared and the file is left alone.
    ASSERT_TRUE(cancellation.cancel(QString::fromLatin1(DataSharingCancellation::kCancelOnly),
                                    owner.login, QStringLiteral("wrong")));
    ASSERT_TRUE(test::waitFor([&] { return !cancellation.isRunning(); }));
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(a.production().productionUUID(), before);
    EXPECT_FALSE(a.production().publishedDate().isEmpty());
    EXPECT_EQ(status(a, person), 0);  // the service removed her before refusing the production
    ASSERT_FALSE(told.isEmpty());

    told.clear();
    // The first run set her status to 0, which would leave her out of the second. This restores
    // the file alone; on the service she is removed already.
    a.file().execute("UPDATE tblParticipant SET DataSharingStatus = 3 WHERE ParticipantUUID = ?",
                     {person});
    // The wrong password closed the login for a quarter of a second.
    QTest::qWait(300);
    ASSERT_TRUE(cancellation.cancel(QString::fromLatin1(DataSharingCancellation::kCancelOnly),
                                    owner.login, owner.password));
    ASSERT_TRUE(test::waitFor([&] { return !cancellation.isRunning(); }));
    EXPECT_EQ(cancelled, 1);
    // A person whose removal was refused keeps the status, even though the production as a whole
    // has been cancelled.
    EXPECT_EQ(status(a, ghost), kestrin::kDataSharingSharing);
    EXPECT_TRUE(told.join(u' ').contains(QStringLiteral("Unable to cancel data sharing for")));
    // A successful cancellation gives the production a new UUID, so the file is no longer the
    // production that the service knew.
    EXPECT_NE(a.production().productionUUID(), before);
    EXPECT_TRUE(a.production().publishedDate().isEmpty());
    // The date is stored in its empty form, "0001-01-01 00:00:00", and the last downloaded batch
    // and the registration both go back to 0.
    EXPECT_EQ(a.file().queryText("SELECT PublishedDate || '|' || LastDataSharingBatchIDDownloaded "
                                 "|| '|' || FileCreatorRegisteredFlag FROM tblProduction"),
              QStringLiteral("0001-01-01 00:00:00|0|0"));
    // The change log is emptied as well, so no entry from the time of sharing is left to be sent.
    EXPECT_EQ(a.file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), 0);
}

// The participants' removals all go at once, each giving up after 240 s; the production's removal
// goes with the answer of the list's last participant, with that participant and time-out, while
// the others still wait; the run ends once every request has answered.
TEST_F(ParticipantSharingTest, TheProductionsRemovalGoesWithTheLastParticipantsAnswer) {
    // One real invitation makes the production the owner's on the service, without which its
    // removal would be refused. Bo and cy are sharing in the file alone, and their refused
    // removals do not stop the run.
    invitedSharingPerson(QStringLiteral("uma"));
    for (const char* name : {"bo", "cy"}) {
        addPerson(a, QString::fromLatin1(name), kestrin::kDataSharingSharing);
    }
    ASSERT_TRUE(a.production().setPublishedDate(QStringLiteral("01/09/2026")));
    ASSERT_TRUE(a.production().save());
    const QString before = a.production().productionUUID();
    HeldTransport held(transport);
    int cancelled = 0;
    DataSharingCancellation cancellation(held, a.production(),
                                         {[](const QString&) {}, [&cancelled] { ++cancelled; }});
    const AccountDetails owner = test::accountNamed(QStringLiteral("owner"));
    ASSERT_TRUE(cancellation.cancel(QString::fromLatin1(DataSharingCancellation::kCancelOnly),
                                    owner.login, owner.password));
    const QString removal = QStringLiteral("removeParticipantFromDataSharing");
    const QString production = QStringLiteral("removeProjectFromDataSharing");
    // The three removals are out before a single answer came, and the production's removal is not
    // among them.
    ASSERT_EQ(held.sent().size(), 3u);
    for (const HeldTransport::Sent& sent : held.sent()) {
        EXPECT_EQ(sent.operation, removal);
        EXPECT_EQ(sent.timeoutSeconds, 240);
    }
    // Copied now, because the list grows and its last entry will soon be the production's removal.
    const QString last = held.sent().back().participantUUID;

    // Answers the last participant while the other two wait. That answer sets off the fourth
    // request, which is held in its turn.
    held.releaseNaming(removal, last);
    ASSERT_TRUE(test::waitFor([&] { return held.sent().size() == 4; }));
    const HeldTransport::Sent projectRemoval = held.sent().back();
    EXPECT_EQ(projectRemoval.operation, production);
    EXPECT_EQ(projectRemoval.participantUUID, last);
    EXPECT_EQ(projectRemoval.timeoutSeconds, 240);
    EXPECT_TRUE(cancellation.isRunning());

    // The production's removal names the same participant as the one before, so the operation is
    // needed to tell the two apart.
    held.releaseNaming(production, last);
    ASSERT_TRUE(test::waitFor([&] { return cancelled == 1; }));
    EXPECT_NE(a.production().productionUUID(), before);
    EXPECT_TRUE(cancellation.isRunning());  // two participants' answers are still to come
    // The answers of the two others arrive after the file was reset. They must end the run without
    // sending the production's removal a second time, which the count of four confirms.
    held.release();
    ASSERT_TRUE(test::waitFor([&] { return !cancellation.isRunning(); }));
    EXPECT_EQ(held.sent().size(), 4u);  // the production's removal went once
}

// Nobody takes part: one production removal naming "SpaceHolder", giving up after 120 s. A refusal
// ends the run without a word and leaves the file; no reply at all is told.
TEST_F(ParticipantSharingTest, AProductionSharedWithNobodyIsRemovedAloneAndARefusalIsSilent) {
    ASSERT_TRUE(a.production().setPublishedDate(QStringLiteral("01/09/2026")));
    ASSERT_TRUE(a.production().save());
    const QString before = a.production().productionUUID();
    struct Case {
        const char* name;
        ServiceTransport* service;
        bool told;
    };
    UnreachableTransport unreachable(transport);
    // The first case reaches the service and is refused by it; the second gets no answer. The
    // wrong password is sent in both, but it is checked in the first alone.
    const Case cases[] = {{"a wrong password", &transport, false},
                          {"no reply", &unreachable, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new holder for each case, so the single request expected below is this case's own.
        HeldTransport held(*c.service);
        QStringList told;
        int cancelled = 0;
        DataSharingCancellation cancellation(
            held, a.production(),
            {[&told](const QString& message) { told.append(message); },
             [&cancelled] { ++cancelled; }});
        ASSERT_TRUE(cancellation.cancel(QString::fromLatin1(DataSharingCancellation::kCancelOnly),
                                        test::accountNamed(QStringLiteral("owner")).login,
                                        QStringLiteral("wrong")));
        ASSERT_EQ(held.sent().size(), 1u);
        EXPECT_EQ(held.sent().front().operation, QStringLiteral("removeProjectFromDataSharing"));
        EXPECT_EQ(held.sent().front().participantUUID, QStringLiteral("SpaceHolder"));
        EXPECT_EQ(held.sent().front().timeoutSeconds, 120);
        held.release();
        ASSERT_TRUE(test::waitFor([&] { return !cancellation.isRunning(); }));
        EXPECT_EQ(cancelled, 0);
        // A refusal and a lost connection both leave the file alone; they differ in whether the
        // user is told.
        EXPECT_EQ(!told.isEmpty(), c.told) << told.join(u'\n').toStdString();
        EXPECT_EQ(a.production().productionUUID(), before);
        EXPECT_FALSE(a.production().publishedDate().isEmpty());
    }
}

// Any readable answer without "Failure" removes: the participant goes to 0 and the file is reset.
TEST_F(ParticipantSharingTest, AReadableAnswerWithoutFailureCountsAsRemoved) {
    const QString person = addPerson(a, QStringLiteral("uma"), kestrin::kDataSharingSharing);
    ASSERT_TRUE(a.production().setPublishedDate(QStringLiteral("01/09/2026")));
    ASSERT_TRUE(a.production().save());
    const QString before = a.production().productionUUID();
    // The answers come from this transport and the service is not asked, so it does not matter
    // that the person was not invited there or that the password is made up.
    UnclearTransport removed(transport, QStringLiteral("Removed|x"));
    QStringList told;
    int cancelled = 0;
    DataSharingCancellation cancellation(
        removed, a.production(),
        {[&told](const QString& message) { told.append(message); }, [&cancelled] { ++cancelled; }});
    ASSERT_TRUE(cancellation.cancel(QString::fromLatin1(DataSharingCancellation::kCancelOnly),
                                    QStringLiteral("owner-login"), QStringLiteral("secret")));
    ASSERT_TRUE(test::waitFor([&] { return !cancellation.isRunning(); }));
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    EXPECT_EQ(status(a, person), kestrin::kDataSharingNone);
    // The same answer was given to the participant's removal and to the production's, and both
    // took it as done.
    EXPECT_EQ(cancelled, 1);
    EXPECT_NE(a.production().productionUUID(), before);
}

// The production's removal is answered in the element of its own name.
TEST_F(ParticipantSharingTest, TheProductionsRemovalIsReadFromItsOwnElement) {
    const QByteArray key = transport.configuration().scramblerKey;
    const QString text = kestrin::stringWithEncryption(QStringLiteral("Success"), key);
    // The element's name is written out here and not asked of soapResultElement, so a wrong name
    // in that lookup shows as a reply without text. Building the body with the lookup itself would
    // hide it.
    const CrewServiceReply read = CrewServiceClient::readReply(
        ServiceReply::success(
            QStringLiteral("<h2LkKK1FYfafia>%1</h2LkKK1FYfafia>").arg(text).toUtf8()),
        kestrin::SoapOperationId::removeProjectFromDataSharing, key);
    EXPECT_TRUE(read.hasText) << read.problem.toStdString();
    EXPECT_EQ(read.text, QStringLiteral("Success"));
}

// The production's invitation commands: participants and the actors of the cast.
class ProductionInvitationsTest : public ParticipantSharingTest {
protected:
    // Writes an actor straight into the table with the last name "Actor" and an ID counted per
    // test: "actor-1", then "actor-2". The address is passed in so that a test can leave it empty
    // or blank.
    QString addActor(const QString& firstName, const QString& email, qint64 status) {
        const QString actor = QStringLiteral("actor-%1").arg(++m_actors);
        a.file().execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, EmailAddress, "
            "DataSharingStatus, DeletedFlag) VALUES (?, ?, 'Actor', ?, ?, 0)",
            {actor, firstName, email, QString::number(status)});
        return actor;
    }
    // The character's ID is made from its number, so a number should be used once in a test.
    void addCharacter(const QString& actor, const QString& number, const QString& name) {
        a.file().execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, ActorUUID, "
            "DeletedFlag) VALUES (?, ?, ?, ?, 0)",
            {QStringLiteral("character-") + number, number, name, actor});
    }
    qint64 actorStatus(const QString& actor) {
        return a.count("SELECT DataSharingStatus FROM tblActor WHERE ActorUUID = ?", {actor});
    }
    // An actor the production invited whose account accepted on the service.
    QString acceptedActor(ParticipantSharingFlows& flows, const QString& firstName) {
        // Invites with the flows given, which must take actors as well as participants. Whoever
        // else is pending in the file is invited by the same call, and someone already invited
        // would bring up the reminder question.
        const QString actor = addActor(firstName, firstName + QStringLiteral("@example.com"),
                                       kestrin::kDataSharingInvitationPending);
        flows.inviteParticipants();
        finish(flows);
        EXPECT_EQ(actorStatus(actor), kestrin::kDataSharingInvited);
        const CreateAccountResult account = client.createAccount(test::accountNamed(firstName));
        EXPECT_TRUE(account.succeeded());
        // Accepts on the service alone, with the actor's ID in upper case. The file still says
        // invited until a test runs the check for acceptances.
        EXPECT_TRUE(transport.service().acceptInvitation(a.production().productionUUID(),
                                                         actor.toUpper(), account.userUUID));
        accountOf[actor] = account.userUUID;
        return actor;
    }

    // Passed to a flow to make it work as the production's commands do; without it a flow takes
    // participants alone, as in the participants window.
    ParticipantSharingFlows::Invitees both =
        ParticipantSharingFlows::Invitees::ParticipantsAndActors;
    // The account by actor, as the service returned it. The file stores accounts in lower case, so
    // tests convert before they compare.
    QMap<QString, QString> accountOf;

private:
    int m_actors = 0;
};

// Sue's acceptance is waiting on the service, but the file has her sharing by the time it is
// fetched. An acceptance may change someone who is still invited; applied to sue it would take her
// back from sharing to accepted.
TEST_F(ProductionInvitationsTest, AnAcceptanceNamingSomeoneNoLongerWaitingChangesNobody) {
    const QString person =
        addPerson(a, QStringLiteral("sue"), kestrin::kDataSharingInvitationPending);
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui, both);
    flows.inviteParticipants();
    finish(flows);
    ASSERT_EQ(status(a, person), kestrin::kDataSharingInvited);
    const CreateAccountResult sue = client.createAccount(test::accountNamed(QStringLiteral("sue")));
    ASSERT_TRUE(transport.service().acceptInvitation(a.production().productionUUID(), person,
                                                     sue.userUUID));
    // She shares already (another machine's publish told the file so) by the time the check runs.
    a.file().execute("UPDATE tblParticipant SET DataSharingStatus = ? WHERE ParticipantUUID = ?",
                     {QString::number(kestrin::kDataSharingSharing), person});
    // Keeps one person invited during the check, while the reply names sue, who is not. Sid must
    // not be taken for the one who accepted.
    const QString stillWaiting = addPerson(a, QStringLiteral("sid"), kestrin::kDataSharingInvited);
    ui.messages.clear();
    flows.checkForAcceptedInvitations(true);
    finish(flows);
    EXPECT_EQ(status(a, person), kestrin::kDataSharingSharing);
    // The account is part of the acceptance too, so it is not written when the acceptance does not
    // apply.
    EXPECT_TRUE(column(a,
                       "SELECT TarvoSystemUserUUID FROM tblParticipant WHERE ParticipantUUID = ?",
                       person)
                    .isEmpty());
    EXPECT_EQ(status(a, stillWaiting), kestrin::kDataSharingInvited);
    EXPECT_FALSE(ui.messages.join(u'\n').contains(QStringLiteral("accepted the invitation")))
        << ui.messages.join(u'\n').toStdString();
}

TEST_F(ProductionInvitationsTest, ParticipantsAndActorsAreInvitedAndAnActorByItsCharacters) {
    const QString person =
        addPerson(a, QStringLiteral("pia"), kestrin::kDataSharingInvitationPending);
    const QString actor = addActor(QStringLiteral("Alma"), QStringLiteral("alma@example.com"),
                                   kestrin::kDataSharingInvitationPending);
    // Added out of order on purpose. The title lists the characters by number, 3, 12, 12A, which
    // gives "Mother, Sister, Twin"; sorted as plain text, 12 and 12A would come before 3.
    addCharacter(actor, QStringLiteral("12A"), QStringLiteral("Twin"));
    addCharacter(actor, QStringLiteral("3"), QStringLiteral("Mother"));
    addCharacter(actor, QStringLiteral("12"), QStringLiteral("Sister"));
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui, both);
    flows.inviteParticipants();
    finish(flows);
    EXPECT_EQ(status(a, person), kestrin::kDataSharingInvited);
    EXPECT_EQ(actorStatus(actor), kestrin::kDataSharingInvited);
    EXPECT_EQ(a.file()
                  .queryText("SELECT InvitationSentDate FROM tblActor WHERE ActorUUID = ?", {actor})
                  .left(10),
              QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate));
    EXPECT_EQ(invitationText("SELECT Title FROM tblInvitation WHERE ParticipantUUID = ?", actor),
              QStringLiteral("Mother, Sister, Twin"));
    EXPECT_EQ(
        invitationText("SELECT EmailAddress FROM tblInvitation WHERE ParticipantUUID = ?", actor),
        QStringLiteral("alma@example.com"));
    // Participants and actors go out in one run, with one progress sheet and one closing message.
    EXPECT_EQ(ui.progressShown, 1);
    EXPECT_EQ(ui.progressClosed, 1);
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Invitations Sent: The invitations have "
                                                      "been sent.")});
    // The participants window invites its participants only.
    const QString another = addActor(QStringLiteral("Aku"), QStringLiteral("aku@example.com"),
                                     kestrin::kDataSharingInvitationPending);
    ParticipantSharingFlows participantsOnly(transport, &a.production(), nullptr, ui);
    // Pia is invited by now, so the reminder question may come up; the first answer leaves her out
    // of this run.
    ui.reminderAnswer = AlertAnswer::First;
    participantsOnly.inviteParticipants();
    finish(participantsOnly);
    // The actor is pending and has an address, so what keeps it from being invited is the kind of
    // flow alone.
    EXPECT_EQ(actorStatus(another), kestrin::kDataSharingInvitationPending);
}

// The addresses are looked at before the first request goes out. One empty address therefore stops
// the whole run: pia, who has one, is not invited either, no sheet is shown, and the interface is
// asked to open the person concerned.
TEST_F(ProductionInvitationsTest, AnActorWithoutAnEmailAddressIsNamedAndNobodyIsInvited) {
    const QString person =
        addPerson(a, QStringLiteral("pia"), kestrin::kDataSharingInvitationPending);
    const QString actor =
        addActor(QStringLiteral("Alma"), QString(), kestrin::kDataSharingInvitationPending);
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui, both);
    flows.inviteParticipants();
    EXPECT_FALSE(flows.isRunning());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u',').toStdString();
    // The interface gets the kind of person with the ID, which is what decides whose editor to
    // open.
    EXPECT_EQ(ui.opened, QStringList{QStringLiteral("actor ") + actor});
    EXPECT_EQ(ui.progressShown, 0);
    EXPECT_EQ(status(a, person), kestrin::kDataSharingInvitationPending);
    EXPECT_EQ(actorStatus(actor), kestrin::kDataSharingInvitationPending);
    // The service has no invitation for pia, so the run did not stop halfway through the list.
    EXPECT_TRUE(invitationText(
                    "SELECT ParticipantUUID FROM tblInvitation WHERE ParticipantUUID = ?", person)
                    .isEmpty());
}

// Only an empty address stops the invitations up front: one of blanks goes to the service, whose
// answer names the person.
TEST_F(ProductionInvitationsTest, AnAddressOfBlanksIsSentAndTheServicesRefusalNamesThePerson) {
    const QString actor = addActor(QStringLiteral("Alma"), QStringLiteral(" "),
                                   kestrin::kDataSharingInvitationPending);
    // Gives the refusal for an address, whatever was sent, so the test does not depend on how the
    // service judges a blank one.
    UnclearTransport refusing(transport, QStringLiteral("Failure|-60020"));
    ParticipantSharingFlows flows(refusing, &a.production(), nullptr, ui, both);
    flows.inviteParticipants();
    finish(flows);
    EXPECT_TRUE(ui.opened.isEmpty()) << ui.opened.join(u',').toStdString();
    // The code -60020 is turned into a message with the person's name here, unlike in the
    // participants window, which shows the code itself.
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Invite Actor Error: Please enter an email "
                                                      "address for Alma Actor.")});
    EXPECT_EQ(actorStatus(actor), kestrin::kDataSharingInvitationPending);
}

// The counterpart of the test with an actor: here the participant lacks the address and the actor
// has one, and again nobody is sent.
TEST_F(ProductionInvitationsTest, AParticipantWithoutAnEmailAddressStopsTheActorsToo) {
    const QString person =
        addPerson(a, QStringLiteral("pia"), kestrin::kDataSharingInvitationPending);
    a.file().execute("UPDATE tblParticipant SET EmailAddress = '' WHERE ParticipantUUID = ?",
                     {person});
    const QString actor = addActor(QStringLiteral("Alma"), QStringLiteral("alma@example.com"),
                                   kestrin::kDataSharingInvitationPending);
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui, both);
    flows.inviteParticipants();
    EXPECT_FALSE(flows.isRunning());
    EXPECT_EQ(ui.opened, QStringList{QStringLiteral("participant ") + person});
    EXPECT_EQ(actorStatus(actor), kestrin::kDataSharingInvitationPending);
    EXPECT_TRUE(
        invitationText("SELECT ParticipantUUID FROM tblInvitation WHERE ParticipantUUID = ?", actor)
            .isEmpty());
}

// Two flows over one transport and one file run at the same time, each with its own interface.
// Their replies arrive mixed, so each flow must act on its own and tell its own user.
TEST_F(ProductionInvitationsTest, TwoOperationsAtOnceKeepTheirRepliesApart) {
    ParticipantSharingFlows production(transport, &a.production(), nullptr, ui, both);
    const QString actor = acceptedActor(production, QStringLiteral("alma"));
    const QString person =
        addPerson(a, QStringLiteral("pia"), kestrin::kDataSharingInvitationPending);
    ui.messages.clear();
    // A second recorder, so that a message shown by the wrong flow would be found in the wrong
    // list.
    test::RecordingSharingUi windowUi;
    ParticipantSharingFlows participantsWindow(transport, &a.production(), nullptr, windowUi);
    windowUi.reminderAnswer = AlertAnswer::First;

    // Connected after the actor's invitation, which had announced a change of its own.
    test::SignalRecorder announced(a.production().changes<kestrin::CrewChanges>(),
                                   &kestrin::CrewChanges::dataSharingStatusChanged);
    // The window's invitation and the production's check are under way together.
    participantsWindow.inviteParticipants();
    // Started before the event loop has run, so no reply to the invitation can have come yet; the
    // two checks below confirm that both are open.
    production.checkForAcceptedInvitations(true);
    EXPECT_TRUE(participantsWindow.isRunning());
    EXPECT_TRUE(production.isRunning());
    finish(participantsWindow);
    finish(production);

    EXPECT_EQ(windowUi.messages,
              QStringList{QStringLiteral("Invitations Sent: The invitations have been sent.")});
    // Each reply changed its own person once: the invitation the one, the acceptance the other.
    std::vector<QString> changed = announced.firstArguments();
    // The order of the replies is not fixed, so both lists are sorted. Their lengths are compared
    // as well, so a person announced twice would fail.
    std::sort(changed.begin(), changed.end());
    std::vector<QString> expected{person, actor};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(ui.messages,
              QStringList{QStringLiteral(
                  "Invitaions Accepted: 1 participant accepted the invitation to join the "
                  "project.\n\nYou will need to publish the project before this participant will "
                  "be able to download the file.")});
    EXPECT_EQ(status(a, person), kestrin::kDataSharingInvited);
    EXPECT_EQ(actorStatus(actor), kestrin::kDataSharingAccepted);
}

TEST_F(ProductionInvitationsTest,
       AnAcceptedActorOfAPublishedFileAsksForANewCopyThenReportsSharing) {
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui, both);
    int newCopies = 0;
    // Called when an acceptance is found in a file that is already published. The person needs a
    // copy that names them, which the published one does not.
    flows.setNewCopyRequired([&newCopies] { ++newCopies; });
    const QString actor = acceptedActor(flows, QStringLiteral("alma"));
    // Published after the invitation and before the check, so the check meets an accepted actor in
    // a published file. In the unpublished file of the test above the same acceptance gave a
    // message instead.
    a.publish();
    ui.messages.clear();
    flows.checkForAcceptedInvitations(true);
    finish(flows);
    EXPECT_EQ(newCopies, 1);
    // The request for a new copy takes the place of the message; the user is not told twice.
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'\n').toStdString();
    EXPECT_EQ(actorStatus(actor), kestrin::kDataSharingAccepted);
    EXPECT_EQ(
        a.file().queryText("SELECT TarvoSystemUserUUID FROM tblActor WHERE ActorUUID = ?", {actor}),
        accountOf.value(actor).toLower());
    EXPECT_EQ(
        a.file()
            .queryText("SELECT InvitationAcceptedDate FROM tblActor WHERE ActorUUID = ?", {actor})
            .left(10),
        QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate));

    // The next publish's report names the actor, and once taken marks it sharing, logged.
    const QString reported = kestrin::acceptedUUIDsToReport(a.production());
    // Each UUID in the report is followed by a bar, so one actor gives its ID and a single bar at
    // the end.
    EXPECT_EQ(reported, actor + QLatin1Char('|'));
    // The publish has sent what was logged so far.
    a.file().execute("DELETE FROM tblDataChangeLog");
    // The marking is part of a unit of work, so the status and its log entry are stored together
    // by the commit.
    kestrin::UnitOfWork unit(a.production());
    ASSERT_TRUE(kestrin::markReportedAsSharing(a.production(), unit, reported));
    ASSERT_TRUE(unit.commit());
    EXPECT_EQ(actorStatus(actor), kestrin::kDataSharingSharing);
    // The log was emptied just before, so one entry means that the marking logged the status once.
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE RecordUUID = ? AND "
                      "ColumnName = 'DataSharingStatus'",
                      {actor}),
              1);

    // Nobody new: the check asks for no copy.
    flows.checkForAcceptedInvitations(true);
    finish(flows);
    // The actor is sharing now and no longer waits for an acceptance, so the count stays at the
    // one from the first check.
    EXPECT_EQ(newCopies, 1);
}

// The production's contact refresh copies an actor's account into the actor; the closing title
// names actors when the last account listed (in the service's order) was the actor's.
TEST_F(ProductionInvitationsTest, TheContactRefreshCopiesAnActorsAccount) {
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui, both);
    const QString actor = acceptedActor(flows, QStringLiteral("alma"));
    flows.checkForAcceptedInvitations(true);
    finish(flows);
    ASSERT_EQ(actorStatus(actor), kestrin::kDataSharingAccepted);

    // The refresh needs the owner's password, which the recording interface hands over when asked.
    ui.credentials = std::pair{QStringLiteral("owner-login"), QStringLiteral("secret-owner-login")};
    ui.messages.clear();
    flows.updateParticipantContactInfo();
    finish(flows);
    EXPECT_EQ(a.file().queryText("SELECT LastName || '|' || EmailAddress || '|' || DataMethod FROM "
                                 "tblActor WHERE ActorUUID = ?",
                                 {actor}),
              QStringLiteral("Account|alma-login@example.com|2"));
    // Account IDs differ from run to run, so the test works out itself which of the two sorts
    // last, the owner's or alma's. The count of 2 in the message takes in both.
    const bool actorLast = accountOf.value(actor).toLower() > ownerAccount.toLower();
    EXPECT_EQ(ui.messages,
              QStringList{(actorLast ? QStringLiteral("Check Participant/Actor Contact Info")
                                     : QStringLiteral("Check Participant Contact Info")) +
                          QStringLiteral(": Contact information updated for 2 participants.")});
}

// The production's commands title the service's refusal of an address by the person refused.
TEST_F(ProductionInvitationsTest, ARefusedAddressIsTitledByThePerson) {
    UnclearTransport refusing(transport, QStringLiteral("Failure|-60020"));
    ParticipantSharingFlows flows(refusing, &a.production(), nullptr, ui, both);
    const QString person =
        addPerson(a, QStringLiteral("pia"), kestrin::kDataSharingInvitationPending);
    flows.inviteParticipants();
    finish(flows);
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Invite Participant Error: Please enter an "
                                                      "email addresss for pia Person.")});
    // Takes pia out of the next run, so the message after it can be about the actor alone.
    a.file().execute("UPDATE tblParticipant SET DataSharingStatus = 0 WHERE ParticipantUUID = ?",
                     {person});
    addActor(QStringLiteral("Alma"), QStringLiteral("alma@example.com"),
             kestrin::kDataSharingInvitationPending);
    ui.messages.clear();
    flows.inviteParticipants();
    finish(flows);
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Invite Actor Error: Please enter an email "
                                                      "address for Alma Actor.")});
    EXPECT_EQ(status(a, person), 0);
}

// The production's invitations tell of every invitee the service refused an address for, and
// say "sent" only when the list's last invitee was invited.
TEST_F(ProductionInvitationsTest, EachRefusedInviteeIsToldAndSentFollowsTheLastInvitation) {
    {
        // The refusing transport and its flow live in this block, so the second part starts with a
        // flow of its own over the real service.
        UnclearTransport refusing(transport, QStringLiteral("Failure|-60020"));
        ParticipantSharingFlows flows(refusing, &a.production(), nullptr, ui, both);
        const QString pia =
            addPerson(a, QStringLiteral("pia"), kestrin::kDataSharingInvitationPending);
        const QString ivo =
            addPerson(a, QStringLiteral("ivo"), kestrin::kDataSharingInvitationPending);
        flows.inviteParticipants();
        finish(flows);
        // The order in which the two refusals are told is not fixed, so the messages are sorted
        // before they are compared.
        ui.messages.sort();
        EXPECT_EQ(ui.messages,
                  (QStringList{QStringLiteral("Invite Participant Error: Please enter an email "
                                              "addresss for ivo Person."),
                               QStringLiteral("Invite Participant Error: Please enter an email "
                                              "addresss for pia Person.")}));
        // Both are set back to not sharing, or they would still be pending and be invited again in
        // the second part.
        for (const QString& person : {pia, ivo}) {
            a.file().execute(
                "UPDATE tblParticipant SET DataSharingStatus = 0 WHERE ParticipantUUID = ?",
                {person});
        }
    }
    // The first is invited, the last found sharing already: no "sent".
    const QString first =
        addPerson(a, QStringLiteral("ada"), kestrin::kDataSharingInvitationPending);
    const QString last =
        addPerson(a, QStringLiteral("sam"), kestrin::kDataSharingInvitationPending);
    // The file has sam pending while the service says sharing, so his invitation is answered with
    // that status. The test counts on sam coming after ada in the list, which makes his answer the
    // one that decides about "sent".
    ASSERT_TRUE(transport.service().setSharingStatus(a.production().productionUUID(), last,
                                                     kestrin::kDataSharingSharing));
    ui.messages.clear();
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui, both);
    flows.inviteParticipants();
    finish(flows);
    EXPECT_EQ(status(a, first), kestrin::kDataSharingInvited);
    EXPECT_EQ(status(a, last), kestrin::kDataSharingSharing);
    // Ada's success does not bring the message, as she is not the last; sam's answer changes his
    // status but sends him no invitation.
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'\n').toStdString();
}

// An answer that can be decoded but not understood is treated as an error. Taking it for a success
// would mark people as invited or accepted without the service having said so.
TEST_F(ProductionInvitationsTest, AnAnswerThatSaysNeitherSuccessNorFailureChangesNobody) {
    const QString person =
        addPerson(a, QStringLiteral("pia"), kestrin::kDataSharingInvitationPending);
    const QString invited = addActor(QStringLiteral("Alma"), QStringLiteral("alma@example.com"),
                                     kestrin::kDataSharingInvited);
    UnclearTransport unclear(transport);
    ParticipantSharingFlows flows(unclear, &a.production(), nullptr, ui, both);
    // Alma is invited already, so the reminder question comes up; the first answer sends to pia
    // alone.
    ui.reminderAnswer = AlertAnswer::First;
    flows.inviteParticipants();
    finish(flows);
    EXPECT_EQ(status(a, person), kestrin::kDataSharingInvitationPending);
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Invite Participants Error: Error: The Tarvo "
                                                      "System's answer could not be read.")});
    ui.messages.clear();
    flows.checkForAcceptedInvitations(true);
    finish(flows);
    EXPECT_EQ(actorStatus(invited), kestrin::kDataSharingInvited);
    // The check time stays at its starting value, so the next check asks again for what this one
    // could not read.
    EXPECT_EQ(
        ParticipantSharingFlows::lastAcceptedInvitationsCheck(a.production().productionUUID()),
        QStringLiteral("1959-01-09 03:40:00"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.front().startsWith(QStringLiteral("Check Accepted Invitations")));
}

// The participants window sends a participant without an address; the service's refusal shows
// with its code, as every other refusal of an invitation there.
TEST_F(ParticipantSharingTest, AnInvitationWithoutAnAddressIsRefusedWithTheServicesCode) {
    const QString person =
        addPerson(a, QStringLiteral("pia"), kestrin::kDataSharingInvitationPending);
    // The same empty address stops the production's commands before anything is sent. Here the
    // flow is made without the wider choice of invitees, and the request goes out to be refused.
    a.file().execute("UPDATE tblParticipant SET EmailAddress = '' WHERE ParticipantUUID = ?",
                     {person});
    ParticipantSharingFlows flows(transport, &a.production(), nullptr, ui);
    flows.inviteParticipants();
    finish(flows);
    EXPECT_EQ(status(a, person), kestrin::kDataSharingInvitationPending);
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Invite Participants Error: Error: -60020")});
}

}  // namespace
}  // namespace tarvo
