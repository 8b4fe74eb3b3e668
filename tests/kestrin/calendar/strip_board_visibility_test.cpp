// Which stripboards a user sees, on a real file: approved active boards for everyone, pending ones
// for the file owner, schedule owners and stripboard approvers of the unit, inactive ones for the
// file owner and schedule owners only; each list adds a board once and sets its status.

#include "kestrin/calendar/strip_board_visibility.h"

#include "../stripboards/board_fixture.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board_approval.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;

// Boards of unit-1: "approved" (active, no pending row), "pending" (active, one pending row),
// "off" (inactive); "other" (active, pending) of unit-2. Users with roles in unit-1: owner
// (file owner), scheduler (role 1), approver (role 2), crew (no role).
class VisibilityTest : public ::testing::Test {
protected:
    // GoogleTest runs this on a new fixture object for each test, so changes to the user or to the
    // boards do not carry over from one test to the next.
    void SetUp() override {
        f.board("approved");
        f.board("pending");
        f.board("off", "unit-1", "phase-1", 0);
        f.board("other", "unit-2");
        pendingApproval("pending");
        pendingApproval("other");
        // This approval has its date set, so the board has an approval row and still counts as
        // approved. Only rows without a date hold a board back.
        f.add<StripBoardApproval>("done", [](StripBoardApproval& approval) {
            approval.setStripBoardUUID("approved");
            approval.setApprovedDateTime("03/04/2024 11:00:00");
        });
        f.participant("owner", "Aino", "Owner", 1);
        f.participant("scheduler", "Sami", "Scheduler");
        f.participant("approver", "Anni", "Approver");
        f.participant("crew", "Kalle", "Crew");
        role("scheduler", 1);
        role("approver", 2);
    }

    // The approved date is left unset, and that alone makes the row pending.
    void pendingApproval(const QString& board) {
        f.add<StripBoardApproval>(board + "-approval", [&](StripBoardApproval& approval) {
            approval.setStripBoardUUID(board);
        });
    }
    // A role hangs on a membership and not on the participant, so the membership in unit-1 is
    // added first and the role row points to it. Both keys are built from the participant's name,
    // which allows one call for each participant.
    void role(const QString& participant, qint64 type) {
        f.add<UnitParticipant>(participant + "-member", [&](UnitParticipant& member) {
            member.setParticipantUUID(participant);
            member.setUnitUUID("unit-1");
        });
        f.add<UnitParticipantRole>(participant + "-role", [&](UnitParticipantRole& row) {
            row.setUnitParticipantUUID(participant + "-member");
            row.setUnitRoleType(type);
        });
    }
    void actAs(const QString& participant) {
        f.production().setCurrentUser(loadRecord<Participant>(f.production(), participant));
    }
    // Each board becomes its key and status, such as pending:2, so one comparison checks both
    // which boards were listed and the status the finder set on them. The sort makes the result
    // independent of the list's order.
    QStringList keysAndStatus(const RecordList<StripBoard>& boards) {
        QStringList keys;
        for (const auto& board : boards) {
            keys.append(QStringLiteral("%1:%2").arg(board->key()).arg(board->status()));
        }
        keys.sort();
        return keys;
    }

    BoardFixture f;
};

// The finders set the status according to the list: 1 for approved, 2 for not approved and 3 for
// inactive. The file owner sees the pending board of unit-2 without any role there, while the
// scheduler and the approver are held to unit-1, where their roles are.
TEST_F(VisibilityTest, EachUserSeesTheListsOfHisStanding) {
    struct Case {
        const char* user;
        QStringList notApproved;
        QStringList inactive;
    };
    const Case cases[] = {
        {"owner", {"other:2", "pending:2"}, {"off:3"}},
        {"scheduler", {"pending:2"}, {"off:3"}},
        {"approver", {"pending:2"}, {}},
        {"crew", {}, {}},
    };
    // The users take turns on the same open production, so each list has to be worked out for the
    // current user and not kept from the previous one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        actAs(c.user);
        RetainedRecords<StripBoard> approved(f.production());
        retainActiveAndApprovedStripBoards(f.production(), approved.list());
        // The approved list is the same for each user, including the crew member, who has no
        // membership at all.
        EXPECT_EQ(keysAndStatus(approved.list()), QStringList{"approved:1"});
        RetainedRecords<StripBoard> notApproved(f.production());
        retainActiveNotApprovedStripBoards(f.production(), notApproved.list());
        EXPECT_EQ(keysAndStatus(notApproved.list()), c.notApproved);
        RetainedRecords<StripBoard> inactive(f.production());
        retainInactiveStripBoards(f.production(), inactive.list());
        EXPECT_EQ(keysAndStatus(inactive.list()), c.inactive);
    }
}

// Both finders match the same two boards and fill the same list. Without the check for a board
// already present, the size would be 4, and a use taken for a skipped duplicate would show as a
// user count above 1.
TEST_F(VisibilityTest, AListAddsABoardOnceAndLeavesOneUseOnIt) {
    actAs("owner");
    RetainedRecords<StripBoard> boards(f.production());
    retainActiveNotApprovedStripBoards(f.production(), boards.list());
    retainActiveNotApprovedStripBoardsForProductionUUID(f.production(), boards.list(),
                                                        f.production().productionUUID());
    ASSERT_EQ(boards.size(), 2u);
    for (const auto& board : boards) {
        EXPECT_EQ(board->userCount(), 1);
    }
    // Without a current user there is no standing to check, so the list stays empty, although the
    // file owner saw two boards a moment ago.
    f.production().setCurrentUser(nullptr);
    RetainedRecords<StripBoard> none(f.production());
    retainActiveNotApprovedStripBoards(f.production(), none.list());
    EXPECT_TRUE(none.empty());
}

// The inactive board has no approval rows, so it fails for being inactive and not for being
// pending. An unknown key gives false instead of an error.
TEST_F(VisibilityTest, OnlyAnActiveBoardWithoutPendingApprovalsIsApproved) {
    EXPECT_TRUE(isApprovedForStripBoardUUID(f.production(), "approved"));
    EXPECT_FALSE(isApprovedForStripBoardUUID(f.production(), "pending"));
    EXPECT_FALSE(isApprovedForStripBoardUUID(f.production(), "off"));
    EXPECT_FALSE(isApprovedForStripBoardUUID(f.production(), "no such board"));
    RetainedRecords<StripBoard> ofUnit(f.production());
    // The only board of unit-2 is active but pending, so the list of approved boards for that unit
    // is empty.
    retainActiveAndApprovedStripBoardsForUnitUUID(f.production(), ofUnit.list(), "unit-2");
    EXPECT_TRUE(ofUnit.empty());
}

}  // namespace
}  // namespace kestrin
