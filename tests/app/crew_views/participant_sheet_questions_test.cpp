// The person editor sheets' questions through the application's alert: the file-owner question
// beside its box, the data-sharing question run application-modal, whose removal changes the
// status only once the service removed the person, and both editors' last-owner message.

#include "app/crew_views/participants_add_edit_participant_view_controller.h"
#include "app/crew_views/unit_add_edit_participant_view_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"
#include "support/app/modal_alert_driver.h"
#include "support/files/crew_file.h"

#include <gtest/gtest.h>

#include <QCheckBox>

namespace tarvo {
namespace {

// Opens the person editors on a real production file, clicks their boxes, answers the question
// that follows and compares the box with the stored tblParticipant row. The fixture adds one
// person, Bo Berg, and signs in as the file's owner. A question beside a box is reached through
// the sheet's popover and answered by calling the alert directly. A modal question is answered by
// a driver that has to be in place before the click.
class ParticipantSheetQuestionsTest : public ::testing::Test {
protected:
    ParticipantSheetQuestionsTest() {
        person = crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Berg"));
        crew.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), crew.ownerUUID()));
    }

    // The sheet opens on the person as stored at that moment, so a test that needs another sharing
    // status writes it before calling this.
    std::unique_ptr<ParticipantsAddEditParticipantViewController> openSheet() {
        auto sheet = std::make_unique<ParticipantsAddEditParticipantViewController>(
            &crew.production(), nullptr,
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), person), nullptr);
        sheet->show();
        return sheet;
    }

    // The statement must have exactly one placeholder, which is bound to the fixture's person, and
    // must yield one integer.
    qint64 column(const char* sql) { return crew.count(sql, {person}); }

    // Sheets point into this file's production. They are locals of the tests, so they are gone
    // before the fixture destroys it.
    test::CrewFile crew;
    QString person;
};

TEST_F(ParticipantSheetQuestionsTest, MakingAFileOwnerAsksBesideTheBoxAndOnlyYesWrites) {
    auto sheet = openSheet();
    const char* owner = "SELECT FileOwnerFlag FROM tblParticipant WHERE ParticipantUUID = ?";
    // The order matters. Button 1 declines and leaves the flag at 0 and the box clear, so the
    // second click asks the same question again. Button 2 then writes 1. The other way round, the
    // second click would be taking the flag from an owner.
    for (const qint64 button : {1, 2}) {
        sheet->chkFileOwner()->click();
        // Fatal on failure, because the next statement dereferences the popover.
        ASSERT_TRUE(sheet->questions().popover()) << button;
        auto* alert =
            qobject_cast<AlertViewController*>(sheet->questions().popover()->contentWidget());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertName(), QStringLiteral("changeFileOwner"));
        EXPECT_EQ(alert->title(), QStringLiteral("File Owner"));
        alert->alertPanelButtonClicked(button);
        EXPECT_FALSE(sheet->questions().popover());
        EXPECT_EQ(column(owner), button == 2 ? 1 : 0) << button;
        EXPECT_EQ(sheet->chkFileOwner()->isChecked(), button == 2) << button;
    }
}

TEST_F(ParticipantSheetQuestionsTest, CancellingAnInvitationAsksModallyAndWaitsForTheService) {
    crew.file().execute("UPDATE tblParticipant SET DataSharingStatus = ? WHERE ParticipantUUID = ?",
                        {QString::number(kestrin::kDataSharingInvited), person});
    auto sheet = openSheet();
    QStringList removals;
    std::function<void()> confirm;
    // Stands in for the service: it notes the request and keeps the callback without calling it,
    // so the test can look at the state between the request and its answer.
    sheet->setRemoveFromDataSharing(
        [&](const QString& participantUUID, const QString& option, std::function<void()> removed) {
            removals.append(participantUUID + u'|' + option);
            confirm = std::move(removed);
        });
    const char* status = "SELECT DataSharingStatus FROM tblParticipant WHERE ParticipantUUID = ?";
    {
        // The question runs inside click(), so the driver must exist first. The braces end it
        // before the next one starts. Here 2 is No and 1 is Yes, the reverse of the file-owner
        // question.
        test::ModalAlertDriver no(2);
        sheet->chkShareProjectData()->click();
        EXPECT_EQ(no.titles(), QStringList{QStringLiteral("Cancel Data Sharing")});
    }
    EXPECT_TRUE(removals.isEmpty());
    // The click itself toggles the box, so a ticked box here means the sheet put it back after No.
    EXPECT_TRUE(sheet->chkShareProjectData()->isChecked());

    {
        test::ModalAlertDriver yes(1);
        sheet->chkShareProjectData()->click();
        EXPECT_EQ(yes.messages(),
                  QStringList{QStringLiteral(
                      "Are you sure you want to remove this participant from data sharing?")});
    }
    ASSERT_EQ(removals, QStringList{person + QStringLiteral("|0")});
    // Nothing changes before the service answered.
    EXPECT_EQ(column(status), kestrin::kDataSharingInvited);
    // Calling an empty std::function throws, so the test stops here if the sheet passed no
    // callback.
    ASSERT_TRUE(confirm);
    confirm();
    EXPECT_EQ(column(status), kestrin::kDataSharingNone);
    EXPECT_FALSE(sheet->chkShareProjectData()->isChecked());
}

// The questions about an accepted or a removed person carry the name "alreadyInvited" in the
// participant editor and "logOut" in the unit member editor; an invitation's is "alreadyInvited"
// in both. "No" (the last button) changes nothing.
TEST_F(ParticipantSheetQuestionsTest, TheSharingQuestionsCarryEachSheetsNames) {
    const QString department = crew.addDepartment(QStringLiteral("Camera"), 1);
    // The unit member editor opens on a membership record, not on the participant, so the person
    // needs one in the main unit.
    const QString membership = crew.addMembership(person, crew.mainUnitUUID(), department);
    struct Case {
        qint64 status;
        // Number of the last button: 2 where the question has two buttons, 3 for a person who is
        // already sharing.
        qint64 no;
        const char* participantName;
        const char* memberName;
    };
    for (const Case& c : {Case{kestrin::kDataSharingInvited, 2, "alreadyInvited", "alreadyInvited"},
                          Case{kestrin::kDataSharingSharing, 3, "alreadyInvited", "logOut"},
                          Case{kestrin::kDataSharingRevoked, 2, "alreadyInvited", "logOut"}}) {
        SCOPED_TRACE(c.status);
        crew.file().execute(
            "UPDATE tblParticipant SET DataSharingStatus = ? WHERE ParticipantUUID = ?",
            {QString::number(c.status), person});
        {
            // The scope closes the participant editor before the unit member editor opens on the
            // same person.
            auto sheet = openSheet();
            test::ModalAlertDriver no(c.no);
            sheet->chkShareProjectData()->click();
            EXPECT_EQ(no.names(), QStringList{QString::fromLatin1(c.participantName)});
        }
        {
            UnitAddEditParticipantViewController sheet(
                crew.production(), nullptr,
                kestrin::getRecordForUUID<kestrin::UnitParticipant>(crew.production(), membership));
            sheet.show();
            test::ModalAlertDriver no(c.no);
            sheet.chkShareProjectData()->click();
            EXPECT_EQ(no.names(), QStringList{QString::fromLatin1(c.memberName)});
            sheet.cancel();
        }
        // Read after both sheets, so one check covers the No given in each.
        EXPECT_EQ(column("SELECT DataSharingStatus FROM tblParticipant WHERE ParticipantUUID = ?"),
                  c.status);
    }
}

// Both editors say beside the box why the production's last file owner keeps the flag.
TEST_F(ParticipantSheetQuestionsTest, BothEditorsSayBesideTheBoxWhyTheLastOwnerKeepsIt) {
    const QString department = crew.addDepartment(QStringLiteral("Camera"), 1);
    // The membership belongs to the file's owner, so both editors show the same person and the
    // same flag.
    const QString membership =
        crew.addMembership(crew.ownerUUID(), crew.mainUnitUUID(), department);
    UnitAddEditParticipantViewController member(
        crew.production(), nullptr,
        kestrin::getRecordForUUID<kestrin::UnitParticipant>(crew.production(), membership));
    ParticipantsAddEditParticipantViewController participant(
        &crew.production(), nullptr,
        kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), crew.ownerUUID()),
        nullptr);
    struct Case {
        const char* sheet;
        QWidget* widget;
        QCheckBox* owner;
        // A reference, so the sheet's own questions are used, and they stay modifiable even
        // through the const Case.
        EditorQuestions& questions;
    };
    for (const Case& c :
         {Case{"crew member", &member, member.roleBox(RoleBox::FileOwner), member.questions()},
          Case{"participant", &participant, participant.chkFileOwner(), participant.questions()}}) {
        SCOPED_TRACE(c.sheet);
        c.widget->show();
        ASSERT_TRUE(c.owner->isChecked());
        c.owner->click();
        // The click has cleared the box and the sheet has ticked it again, already while the
        // message is still open.
        EXPECT_TRUE(c.owner->isChecked());
        ASSERT_TRUE(c.questions.popover());
        auto* alert = qobject_cast<AlertViewController*>(c.questions.popover()->contentWidget());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), QStringLiteral("File Owner"));
        EXPECT_EQ(alert->message(),
                  QStringLiteral("At least one participant must remain the file owner."));
        // Button 1 only dismisses the message: the popover goes and the stored flag stays 1.
        alert->alertPanelButtonClicked(1);
        EXPECT_FALSE(c.questions.popover());
        EXPECT_EQ(crew.count("SELECT FileOwnerFlag FROM tblParticipant WHERE ParticipantUUID = ?",
                             {crew.ownerUUID()}),
                  1);
        c.widget->hide();
    }
    member.cancel();
}

}  // namespace
}  // namespace tarvo
