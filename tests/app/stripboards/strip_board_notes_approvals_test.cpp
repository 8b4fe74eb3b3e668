// Tests of a stripboard's notes and approvals tabs on real files: another participant's private
// notes stay out of the list, approvers picked in the pick-list sheet are added in one write and
// not offered again, a manual and a digital approval are both announced, a refused log-in changes
// nothing, and a delete takes the approval the question named.

#include "app/stripboards/strip_board_notes_approvals.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboards/strip_board_notes_approvals_view.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/unit_role_queries.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/records/note.h"
#include "kestrin/stripboards/schedule_notifications.h"
#include "kestrin/stripboards/strip_board_visibility.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

namespace tarvo {
namespace {

using namespace kestrin;

class StripBoardNotesApprovalsTest : public ::testing::Test {
protected:
    StripBoardNotesApprovalsTest() {
        m_token = NotificationCenter::defaultCenter().addObserver(
            QString::fromLatin1(TRStripBoardActiveChangedNotification), nullptr,
            [this](const Notification&) { ++posted; });
    }
    ~StripBoardNotesApprovalsTest() override {
        NotificationCenter::defaultCenter().removeObserver(m_token);
    }
    void addNote(const QString& owner, const QString& text, bool isPrivate) {
        Note note;
        note.setEntityUUID(f.boardA);
        note.setNoteOwnerUUID(owner);
        note.setNote(text);
        note.setPrivateFlag(isPrivate ? 1 : 0);
        ASSERT_TRUE(note.setCreatedDate(QStringLiteral("03/04/2025")));
        ASSERT_TRUE(note.insertIntoDatabase(f.production(), true));
    }
    QString approver(const QString& first) {
        const QString participant = f.addParticipant(first, QStringLiteral("Approver"));
        f.addMembership(participant, f.mainUnitUUID, QString(), kUnitRoleStripBoardApprover);
        return participant;
    }
    StripBoardPtr boardA() { return getRecordForUUID<StripBoard>(f.production(), f.boardA); }

    test::TemporaryHome home;
    test::StripsFixture f;
    int posted = 0;

private:
    NotificationCenter::ObserverToken m_token = 0;
};

TEST_F(StripBoardNotesApprovalsTest, AnotherParticipantsPrivateNotesAreNotListed) {
    const QString other = f.addParticipant(QStringLiteral("Mia"), QStringLiteral("Crew"));
    addNote(other, QStringLiteral("public of Mia"), false);
    addNote(other, QStringLiteral("private of Mia"), true);
    addNote(f.owner->participantUUID(), QStringLiteral("private of mine"), true);
    StripBoardNotesApprovals lists(f.production());
    lists.setStripBoard(boardA());
    QStringList texts;
    for (const auto& note : lists.notes()) {
        texts.append(note->note());
    }
    EXPECT_EQ(texts, (QStringList{"private of mine", "public of Mia"}));
}

TEST_F(StripBoardNotesApprovalsTest, ApproversAreAddedTogetherAndAManualApprovalIsAnnounced) {
    const QString ann = approver(QStringLiteral("Ann"));
    const QString bob = approver(QStringLiteral("Bob"));
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    view.setStripBoard(boardA());
    view.selectApprovers();
    StripPickListSheet* picker = view.approverPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->lblHeading()->text(), QStringLiteral("Select A Stripboard Approvers"));
    ASSERT_EQ(picker->list().items().size(), 2u);
    picker->chooseRows({0, 1});
    picker->save();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE StripBoardUUID = ?", {f.boardA}),
        2);
    EXPECT_FALSE(isApprovedForStripBoardUUID(f.production(), f.boardA));
    EXPECT_EQ(view.tvApprovals()->count(), 2);
    // The approvers already asked are not offered again.
    view.selectApprovers();
    ASSERT_TRUE(view.approverPicker());
    EXPECT_TRUE(view.approverPicker()->list().items().empty());
    EXPECT_FALSE(view.approverPicker()->cmdSave()->isEnabled());
    view.approverPicker()->cancel();
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE StripBoardUUID = ?", {f.boardA}),
        2);

    view.reloadApprovals();
    for (int row = 0; row < 2; ++row) {
        view.tvApprovals()->setCurrentRow(row);
        view.approveSelected();
        AlertViewController yes(QStringLiteral("approveStripboard"), QString(), QString(), "Yes",
                                "No", QString(), 1, 0);
        view.alertViewControllerDidClickButton(&yes, 1);
    }
    EXPECT_EQ(posted, 3);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE ApprovalMethod = 2 AND "
                      "ApprovedByUUID = ?",
                      {f.owner->participantUUID()}),
              2);
    EXPECT_TRUE(isApprovedForStripBoardUUID(f.production(), f.boardA));
}

TEST_F(StripBoardNotesApprovalsTest, APublishedProductionApprovesDigitallyOnlyAfterTheLogIn) {
    const QString ann = approver(QStringLiteral("Ann"));
    f.publish();
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    view.setStripBoard(boardA());
    ASSERT_TRUE(view.lists().addApprovers({ann}));
    view.reloadApprovals();
    posted = 0;
    bool loggedIn = false;
    view.setAccountVerifier([&loggedIn] { return loggedIn; });
    view.tvApprovals()->setCurrentRow(0);
    view.approveSelected();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE ApprovalMethod = 0"), 1);
    EXPECT_EQ(posted, 0);
    loggedIn = true;
    view.tvApprovals()->setCurrentRow(0);
    view.approveSelected();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE ApprovalMethod = 1"), 1);
    EXPECT_EQ(posted, 1);
}

TEST_F(StripBoardNotesApprovalsTest, ADeleteTakesTheApprovalTheQuestionNamed) {
    const QString ann = approver(QStringLiteral("Ann"));
    const QString bob = approver(QStringLiteral("Bob"));
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    view.setStripBoard(boardA());
    ASSERT_TRUE(view.lists().addApprovers({ann, bob}));
    view.reloadApprovals();
    view.tvApprovals()->setCurrentRow(0);
    const QString asked = view.lists().approvals().front()->participantUUID();
    view.deleteApproval();
    view.tvApprovals()->setCurrentRow(1);
    AlertViewController yes(QStringLiteral("deleteApproval"), QString(), QString(), "No", "Yes",
                            QString(), 1, 0);
    view.alertViewControllerDidClickButton(&yes, 2);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE DeletedFlag = 1 AND "
                      "ParticipantUUID = ?",
                      {asked}),
              1);
    EXPECT_EQ(view.tvApprovals()->count(), 1);
}

}  // namespace
}  // namespace tarvo
