// The Production menu's invitation commands of an open production, chosen from the scenes window's
// menu bar against the local Tarvo System: participants and actors are invited, an actor without
// an e-mail address has its window opened and stops the sending, and accepted invitations are read
// back; the messages run application-modally.

#include "app/actors/actor_view_controller.h"
#include "app/crew_views/participant_sharing_flows.h"
#include "app/scenes/scenes_window.h"
#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/login_window_interface.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/service_accounts.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace tarvo {
namespace {

// Chooses two invitation commands from a scenes window's menu bar and checks the messages shown
// and the sharing status stored for participants and actors. The fixture makes a production file
// and an owner's account, lets a test write people into the still closed file, and then opens it.
// A command starts exchanges with a service running in the same process, and finishExchanges waits
// until they have ended and their message was answered. A test can also go to that service
// directly to accept an invitation, which the check command then reads back into the file.
constexpr char kSend[] = "menuSendDataSharingInvitations";
constexpr char kCheck[] = "menuCheckForAcceptedInvitations";

// The order of use matters: add people first, then call open(), and only then use production(),
// the status readers or choose(), which all need the document or window that open() sets.
class ScenesInvitationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Windows an earlier test closed go now, not in the middle of this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        path = shell.makeProductionFile(QStringLiteral("Shared.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        const CreateAccountResult owner =
            shell.app().accountClient().createAccount(test::accountNamed(QStringLiteral("owner")));
        ASSERT_TRUE(owner.succeeded());
        ownerAccount = owner.userUUID;
        // The owner's device is stored before the connection is switched on, so the exchanges that
        // follow can go out as the owner's.
        DeviceSecret::store(owner.deviceID);
        shell.app().setHasInternetConnection(true);
    }
    void TearDown() override {
        // The document is null when a test ended before open() succeeded, and then there is
        // nothing to close.
        if (document) {
            document->close();
        }
    }

    // A row written into the closed file.
    void write(const char* sql, const QStringList& values) {
        sqlite3* database = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        kestrin::Statement statement(database, sql);
        for (int i = 0; i < values.size(); ++i) {
            // SQLite counts parameters from 1 while the list counts from 0.
            statement.bindText(i + 1, values.at(i));
        }
        // A statement that returns no rows ends with SQLITE_DONE; the SQL is printed on failure to
        // show which insert was refused.
        EXPECT_EQ(statement.step(), SQLITE_DONE) << sql;
        // sqlite3_close refuses to close a connection that still has an unfinished statement, so
        // the statement goes first.
        statement.finalize();
        sqlite3_close(database);
    }
    // People start at status 1. Sending the invitation makes it 2, and an acceptance that has been
    // read back makes it 99.
    void addParticipant(const QString& uuid, const QString& email) {
        write(
            "INSERT INTO tblParticipant (ParticipantUUID, FirstName, LastName, EmailAddress, "
            "DataSharingStatus, DeletedFlag, FileCreatorFlag) VALUES (?, 'Pia', 'Person', ?, 1, "
            "0, 0)",
            {uuid, email});
    }
    void addActor(const QString& uuid, const QString& firstName, const QString& email) {
        write(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, EmailAddress, "
            "DataSharingStatus, DeletedFlag) VALUES (?, ?, 'Actor', ?, 1, 0)",
            {uuid, firstName, email});
    }

    // Opens the file as its creator, who is the owner's account with an e-mail address.
    void open() {
        document = shell.documents().openDocumentWithPath(path);
        ASSERT_NE(document, nullptr);
        // The cast gives null for any other kind of main window, which the next line turns into a
        // failure.
        window = dynamic_cast<ScenesWindow*>(document->mainWindow());
        ASSERT_NE(window, nullptr);
        const kestrin::ParticipantPtr user = production().currentUser();
        ASSERT_TRUE(user);
        // Ties the file's current user to the account made in SetUp, so the file and the service
        // agree on who the owner is.
        user->setTarvoSystemUserUUID(ownerAccount);
        user->setEmailAddress(QStringLiteral("owner@example.com"));
        window->resize(1100, 700);
        window->show();
        ASSERT_TRUE(test::waitFor([this] { return window->isVisible(); }));
    }

    kestrin::Production& production() { return *document->currentProduction(); }
    // Answers -1 when no row matches, so a missing person cannot pass for one with a status the
    // tests expect.
    qint64 statusOf(const char* sql, const QString& uuid) {
        kestrin::Statement query(production().database(), sql);
        query.bindText(1, uuid);
        return query.step() == SQLITE_ROW ? query.columnInteger(0) : -1;
    }
    qint64 participantStatus(const QString& uuid) {
        return statusOf("SELECT DataSharingStatus FROM tblParticipant WHERE ParticipantUUID = ?",
                        uuid);
    }
    qint64 actorStatus(const QString& uuid) {
        return statusOf("SELECT DataSharingStatus FROM tblActor WHERE ActorUUID = ?", uuid);
    }
    bool choose(const char* outlet) {
        return test::chooseFromMenuBar(window, test::kProductionMenu, QString::fromLatin1(outlet));
    }
    // The exchanges have ended and `answers` answered their message, beginning so.
    void finishExchanges(const test::ModalAlertDriver& answers, const QString& messageStart) {
        // All parts are needed: the exchanges exist only after a command has made them, they can
        // stop before their message is answered, and back() may be called only on a list that is
        // not empty.
        ASSERT_TRUE(test::waitFor([&] {
            return window->invitationExchanges() && !window->invitationExchanges()->isRunning() &&
                   !answers.messages().isEmpty() &&
                   answers.messages().back().startsWith(messageStart);
        }));
    }
    InProcessTransport& service() {
        // Casting to a reference throws when the transport is of another kind, so a test cannot go
        // on with the wrong service.
        return dynamic_cast<InProcessTransport&>(shell.app().transport());
    }

    test::ShellFixture shell;
    QString path;
    QString ownerAccount;
    Document* document = nullptr;
    ScenesWindow* window = nullptr;
};

// Follows the status through the whole exchange: both people go from 1 to 2 when invited, then the
// actor alone accepts and goes to 99.
TEST_F(ScenesInvitationsTest, TheMenuInvitesParticipantsAndActorsAndReadsTheirAcceptance) {
    const QString person = QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001");
    const QString actor = QStringLiteral("aaaaaaaa-0000-4000-8000-000000000002");
    addParticipant(person, QStringLiteral("pia@example.com"));
    addActor(actor, QStringLiteral("Alma"), QStringLiteral("alma@example.com"));
    open();
    // Nobody has been invited yet, so there is no acceptance to check for and the command is
    // disabled.
    ASSERT_FALSE(test::menuItemEnabled(window, test::kProductionMenu, QString::fromLatin1(kCheck)));

    QMenu* menu = test::menuOfBar(window, test::kProductionMenu);
    ASSERT_NE(menu, nullptr);
    // popup() returns at once where exec() would wait for a choice, so the picture can be taken
    // while the menu is open.
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    // The menu's items are actions, not widgets: the picture is looked at, not read.
    EXPECT_FALSE(
        test::saveScreenshot(menu, QStringLiteral("scenes/invitations_menu")).path.isEmpty());
    menu->close();

    {
        // The driver has to be in place before the command is chosen: the message runs
        // application-modally and would otherwise hold the test with nobody to answer it.
        test::ModalAlertDriver sent(1);
        ASSERT_TRUE(choose(kSend));
        finishExchanges(sent, QStringLiteral("The invitations have been sent."));
        EXPECT_EQ(sent.titles(), QStringList{QStringLiteral("Invitations Sent")});
    }
    EXPECT_EQ(participantStatus(person), 2);
    EXPECT_EQ(actorStatus(actor), 2);

    // The actor accepts; the check of the unpublished file says it must be published.
    const CreateAccountResult alma =
        shell.app().accountClient().createAccount(test::accountNamed(QStringLiteral("alma")));
    ASSERT_TRUE(alma.succeeded());
    // The acceptance is given to the service alone, for the actor's key and Alma's account; the
    // file learns of it only through the check command below.
    ASSERT_TRUE(
        service().service().acceptInvitation(production().productionUUID(), actor, alma.userUUID));
    test::ModalAlertDriver accepted(1);
    ASSERT_TRUE(choose(kCheck));
    finishExchanges(accepted,
                    QStringLiteral("1 participant accepted the invitation to join the project."));
    EXPECT_EQ(accepted.titles(), QStringList{QStringLiteral("Invitaions Accepted")});
    EXPECT_EQ(actorStatus(actor), 99);
    // Pia was invited but has not accepted, so the check leaves her at 2.
    EXPECT_EQ(participantStatus(person), 2);
}

TEST_F(ScenesInvitationsTest, AnActorWithoutAnEmailAddressHasItsWindowOpenedAndNothingIsSent) {
    const QString person = QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001");
    const QString actor = QStringLiteral("aaaaaaaa-0000-4000-8000-000000000003");
    addParticipant(person, QStringLiteral("pia@example.com"));
    addActor(actor, QStringLiteral("Aku"), QString());
    open();
    // Without a connection nothing is tried.
    shell.app().setHasInternetConnection(false);
    {
        test::ModalAlertDriver told(1);
        ASSERT_TRUE(choose(kSend));
        EXPECT_EQ(told.titles(), QStringList{QStringLiteral("Send Invitations")});
        EXPECT_EQ(told.messages(),
                  QStringList{QStringLiteral("There is no connection to the Tarvo System.")});
    }
    // Without a connection the command stops at the message and no exchanges are made at all.
    EXPECT_EQ(window->invitationExchanges(), nullptr);

    shell.app().setHasInternetConnection(true);
    // No modal driver this time: the alert is expected on the actor's own window, not as an
    // application-modal message.
    ASSERT_TRUE(choose(kSend));
    QApplication::processEvents();
    const auto editors = test::openWindowsOf<ActorViewController>(*document);
    ASSERT_EQ(editors.size(), 1u);
    ASSERT_NE(editors.front()->popoverAlert(), nullptr);
    EXPECT_EQ(editors.front()->popoverAlert()->title(),
              QStringLiteral("Invite Data Sharing Participants"));
    const test::Screenshot named =
        test::saveScreenshot(editors.front(), QStringLiteral("scenes/invitation_no_email"));
    EXPECT_FALSE(named.path.isEmpty());
    // The exchanges were made this time but are not running, because the missing address stopped
    // them.
    ASSERT_NE(window->invitationExchanges(), nullptr);
    EXPECT_FALSE(window->invitationExchanges()->isRunning());
    // Pia has an address and still stays at 1: one actor without an address holds back the
    // invitations of all.
    EXPECT_EQ(participantStatus(person), 1);
    EXPECT_EQ(actorStatus(actor), 1);
}

// Accepted invitations of a published production publish at once, without the Publish question:
// the version check, then the publish's log-in (cancelled here), with the new copy for the people
// who accepted still due.
TEST_F(ScenesInvitationsTest, AcceptancesOfAPublishedProductionPublishWithoutTheQuestion) {
    // The in-process service offers the running version: nothing newer to install.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    const QString person = QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001");
    addParticipant(person, QStringLiteral("pia@example.com"));
    open();
    {
        test::ModalAlertDriver sent(1);
        ASSERT_TRUE(choose(kSend));
        finishExchanges(sent, QStringLiteral("The invitations have been sent."));
    }
    ASSERT_EQ(participantStatus(person), 2);
    // The published date is what sets this test apart from the first one, where the same command
    // was chosen in an unpublished file.
    ASSERT_TRUE(production().setPublishedDate(QStringLiteral("03/03/2025")));
    const CreateAccountResult pia =
        shell.app().accountClient().createAccount(test::accountNamed(QStringLiteral("pia")));
    ASSERT_TRUE(pia.succeeded());
    ASSERT_TRUE(
        service().service().acceptInvitation(production().productionUUID(), person, pia.userUUID));

    int logIns = 0;
    // The log-in dialog is modal and may hold the test inside the command, so a timer, which also
    // fires in the dialog's own event loop, looks for it and cancels it.
    QTimer cancelsLogIn;
    QObject::connect(&cancelsLogIn, &QTimer::timeout, [&logIns] {
        // Without a modal window both casts give null and nothing happens. The second cast picks
        // out the log-in, so another dialog would neither be counted nor rejected.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dynamic_cast<LoginWindowInterface*>(dialog)) {
            ++logIns;
            dialog->reject();
        }
    });
    cancelsLogIn.start(20);
    test::ModalAlertDriver questions(2);
    ASSERT_TRUE(choose(kCheck));
    // Reaching the log-in shows that publishing began, as it comes after the acceptances were read
    // and the version was checked.
    ASSERT_TRUE(test::waitFor([&] { return logIns > 0; }));
    EXPECT_EQ(participantStatus(person), 99);
    // The driver was waiting from before the command, so an empty list means that no question or
    // message came up on the way.
    EXPECT_TRUE(questions.titles().isEmpty()) << questions.titles().join(u',').toStdString();
    // Cancelling must end the publish: a second log-in would mean it was tried again.
    EXPECT_EQ(logIns, 1);
    // The cancelled publish posted nothing, so the upload for the person who accepted remains due
    // at the next post.
    EXPECT_TRUE(window->fileUploadRequiredAfterNextPost());
}

}  // namespace
}  // namespace tarvo
