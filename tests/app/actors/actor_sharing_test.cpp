// The actor editor's share box on a real production against the in-process Tarvo System, clicked
// as a user clicks it and its modal questions answered as a user answers them: a status that needs
// no service is stored and nothing is sent; an invited actor's "Yes" sends "0" and a sharing
// actor's "Remove and Delete File" sends "7", each ending at status 0 with the actor's message; no
// reply keeps the status and says why; a question closed without a click sends nothing and turns
// the box back; a reply after the window closed still stores the status; and a user who is not the
// file owner changes nothing.

#include "app/actors/actor_view_controller.h"
#include "app/crew_views/participant_sharing_flows.h"
#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/participant.h"
#include "support/app/forwarding_transport.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/recording_sharing_ui.h"
#include "support/app/service_accounts.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/files/crew_file.h"
#include "support/files/master_file.h"
#include "support/screenshot.h"
#include "tarvo-system/soap_request_reader.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>

namespace tarvo {
namespace {

// The in-process service, with the removal options of the requests it was sent; `reachable`
// false answers every request as a lost connection.
class RemovalOptionsTransport : public test::ForwardingTransport {
public:
    explicit RemovalOptionsTransport(InProcessTransport& service) : ForwardingTransport(service) {}
    void sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                   Completion completion) override {
        const system::SoapRequestReading reading =
            system::readSoapRequest(kestrin::SoapService::Production, request.body(), {});
        const QString option =
            reading.values.value(QString::fromLatin1(kestrin::TRSOAPRemoveDataSharingOption));
        if (!option.isEmpty()) {
            options.append(option);
        }
        if (!reachable) {
            QTimer::singleShot(0, context, [completion = std::move(completion)] {
                completion(
                    ServiceReply::failure(QStringLiteral("The network connection was lost.")));
            });
            return;
        }
        ForwardingTransport::sendAsync(request, context, std::move(completion));
    }

    QStringList options;
    bool reachable = true;
};

class ActorSharing : public ::testing::Test {
protected:
    ActorSharing()
        : service(system::SystemServiceOptions{
              .databasePath = home.path() + QStringLiteral("/tarvo-system.db"),
              .scramblerKey = {},
              .latestApplicationVersion = {}}),
          client(service),
          transport(service) {
        const CreateAccountResult owner =
            client.createAccount(test::accountNamed(QStringLiteral("owner")));
        EXPECT_TRUE(owner.succeeded());
        DeviceSecret::store(owner.deviceID);
        crew.file().execute(
            "UPDATE tblParticipant SET TarvoSystemUserUUID = ?, EmailAddress = 'owner@example.com' "
            "WHERE FileCreatorFlag = 1",
            {owner.userUUID});
        crew.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), crew.ownerUUID()));
        // Three invited actors the service knows, and one who never was.
        crew.file().execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, ActorType, EmailAddress, "
            "DataSharingStatus, DeletedFlag) VALUES ('a1', 'Anna', 'Aho', 1, 'a1@example.com', 1, "
            "0), ('a2', 'Bo', 'Berg', 1, 'a2@example.com', 1, 0), ('a3', 'Cai', 'Cho', 1, "
            "'a3@example.com', 1, 0), ('a4', 'Dan', 'Dahl', 1, 'a4@example.com', 0, 0)");
        ParticipantSharingFlows flows(service, &crew.production(), nullptr, ui,
                                      ParticipantSharingFlows::Invitees::ParticipantsAndActors);
        flows.inviteParticipants();
        EXPECT_TRUE(test::waitFor([&] { return !flows.isRunning(); }));
        EXPECT_EQ(status("a1"), 2);
    }

    std::unique_ptr<ActorViewController> editorOf(const char* key, qint64 setStatus = -1) {
        const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(crew.production(), key);
        if (setStatus >= 0) {
            actor->setDataSharingStatus(setStatus);
            EXPECT_TRUE(actor->save());
        }
        auto editor = std::make_unique<ActorViewController>(&crew.production(), nullptr);
        editor->setSharingService(&transport, &replies);
        editor->setActor(actor);
        editor->show();
        return editor;
    }
    qint64 status(const char* key) {
        return crew.count("SELECT DataSharingStatus FROM tblActor WHERE ActorUUID = ?",
                          {QString::fromLatin1(key)});
    }
    // The message the editor shows beside its box, once one shows.
    QString shownMessage(ActorViewController& editor) {
        test::waitFor([&] { return editor.popoverAlert() != nullptr; });
        return editor.popoverAlert() ? editor.popoverAlert()->message() : QString();
    }

    test::TemporaryHome home;
    InProcessTransport service;
    AccountClient client;
    RemovalOptionsTransport transport;
    test::CrewFile crew;
    test::RecordingSharingUi ui;
    QObject replies;
};

TEST_F(ActorSharing, StatusesThatNeedNoServiceAreStoredAndSendNothing) {
    // Table: starting status, the question's answer (none asked: -1), the status stored.
    struct Case {
        qint64 from;
        qint64 answer;
        qint64 stored;
        bool boxOn;
    };
    const Case cases[] = {{0, -1, 1, true},
                          {1, -1, 0, false},
                          {4, 1, 5, true},
                          {5, -1, 4, false},
                          {99, -1, 99, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        auto editor = editorOf("a4", c.from);
        test::ModalAlertDriver driver(c.answer < 0 ? 1 : c.answer);
        editor->chkShareProjectData()->click();
        EXPECT_EQ(status("a4"), c.stored);
        EXPECT_EQ(editor->chkShareProjectData()->isChecked(), c.boxOn);
        EXPECT_EQ(driver.messages().size(), c.answer < 0 ? 0 : 1);
    }
    EXPECT_TRUE(transport.options.isEmpty());
}

TEST_F(ActorSharing, TheServicesRemovalEndsAtStatusZeroWithTheActorsMessage) {
    auto invited = editorOf("a1");
    {
        test::ModalAlertDriver driver(1);
        invited->chkShareProjectData()->click();
        EXPECT_EQ(driver.titles().value(0), QStringLiteral("Cancel Data Sharing"));
    }
    EXPECT_EQ(shownMessage(*invited), QStringLiteral("Actor removed from data sharing."));
    EXPECT_EQ(status("a1"), 0);

    auto sharing = editorOf("a2", 3);
    {
        test::ModalAlertDriver driver(2);
        sharing->chkShareProjectData()->click();
    }
    EXPECT_EQ(shownMessage(*sharing), QStringLiteral("Actor removed from data sharing."));
    EXPECT_EQ(status("a2"), 0);
    EXPECT_EQ(transport.options, (QStringList{QStringLiteral("0"), QStringLiteral("7")}));
}

TEST_F(ActorSharing, NoReplyOrAClosedQuestionKeepsTheStatus) {
    auto editor = editorOf("a2", 3);
    {
        // Closed without a click: "No", never the default's second button.
        test::ModalAlertDriver driver(0);
        editor->chkShareProjectData()->click();
    }
    EXPECT_TRUE(transport.options.isEmpty());
    EXPECT_TRUE(editor->chkShareProjectData()->isChecked());
    EXPECT_EQ(status("a2"), 3);

    transport.reachable = false;
    {
        test::ModalAlertDriver driver(1);
        editor->chkShareProjectData()->click();
    }
    EXPECT_TRUE(shownMessage(*editor).startsWith(
        QStringLiteral("Unable to cancel data sharing due to:\n\n")));
    EXPECT_EQ(transport.options, QStringList{QStringLiteral("6")});
    EXPECT_EQ(status("a2"), 3);
}

TEST_F(ActorSharing, AReplyAfterTheWindowClosedStillStoresTheStatus) {
    auto editor = editorOf("a3", 3);
    {
        test::ModalAlertDriver driver(1);
        editor->chkShareProjectData()->click();
    }
    editor.reset();
    EXPECT_TRUE(test::waitFor([&] { return status("a3") == 0; }));
}

TEST_F(ActorSharing, AUserWhoIsNotTheFileOwnerChangesNothing) {
    auto editor = editorOf("a4", 0);
    crew.production().currentUser()->setFileOwnerFlag(0);
    editor->chkShareProjectData()->click();
    EXPECT_EQ(status("a4"), 0);
    EXPECT_FALSE(editor->chkShareProjectData()->isChecked());
}

TEST_F(ActorSharing, PictureOfTheMissingEmailReminder) {
    auto editor = editorOf("a4", 0);
    editor->showMissingEmailMessage();
    ASSERT_TRUE(editor->popoverAlert());
    EXPECT_EQ(editor->popoverAlert()->title(), QStringLiteral("Invite Data Sharing Participants"));
    QApplication::processEvents();
    const test::Screenshot shot =
        test::saveScreenshot(editor.get(), QStringLiteral("actors/actor_sharing_box"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Share Project Data")));
}

}  // namespace
}  // namespace tarvo
