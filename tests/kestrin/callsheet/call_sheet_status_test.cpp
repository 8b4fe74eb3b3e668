// The approval state of a call-sheet version: approved only once every approver of its unit has
// given an approval, the status the version list and the version sheet store from that, and the
// distributed status that stays while the version is approved.

#include "call_sheet_fixture.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/records/call_sheet_approval.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// Sets the approval rows of one version, v1, in a real production file and checks what the
// approval query and the status refresh make of them. Tests add memberships, roles and approvals,
// call refresh() to store the status in a committed unit of work, then read it back by SQL through
// storedStatus(), so the checked value comes from the file and not from the record. The record in
// version is shared by the steps of a test, so a status changed by SQL is loaded into it again
// before the next refresh. The last test stands apart and follows a single approval record through
// insert, load and two saves.
class CallSheetStatusTest : public ::testing::Test {
protected:
    // The version row has to be in the file before it can be loaded. A failed ASSERT here also
    // keeps the test body from running, so the tests can use version without a null check.
    void SetUp() override {
        fixture.addVersion("v1", QString::fromLatin1(CallSheetFixture::kDay1));
        version = getRecordForUUID<CallSheet>(production, "v1");
        ASSERT_TRUE(version);
    }

    qint64 storedStatus() {
        return fixture.file().queryInteger(
            "SELECT CallSheetStatus FROM tblCallSheet WHERE CallSheetUUID = 'v1'");
    }
    // True only when the refresh and the commit both succeed. The && skips the commit after a
    // failed refresh, and the unit of work then ends uncommitted.
    bool refresh() {
        UnitOfWork work(production);
        return refreshCallSheetStatus(production, version, work) && work.commit();
    }

    CallSheetFixture fixture;
    // Bound to the fixture above it. Members are initialised in the order they are declared, so
    // fixture has to stay first.
    Production& production = fixture.production();
    CallSheetPtr version;
};

// p1 is the one approver and has a row without a giver, which is a pending approval. p2 is a
// reviewer without a row, and the version still becomes approved later, so reviewers are not
// waited for.
TEST_F(CallSheetStatusTest, APendingApprovalApprovesNothing) {
    fixture.addMembership("approver", "p1");
    fixture.addRole("approver", kUnitRoleCallSheetApprover);
    fixture.addMembership("reviewer", "p2");
    fixture.addRole("reviewer", kUnitRoleCallSheetReviewer);
    fixture.addApproval("row", "v1", "p1");

    EXPECT_FALSE(isCallSheetApprovedForCallSheetUUID(production, "v1"));
    // An approved status the approvals do not give is stored anew as they give it.
    fixture.file().execute(
        "UPDATE tblCallSheet SET CallSheetStatus = 1 WHERE CallSheetUUID = 'v1'");
    // The SQL above went past the record. Loading it again gives the refresh an approved status to
    // start from, which it has to take back to preliminary.
    version->loadFromPrimaryKey("v1", production);
    EXPECT_TRUE(refresh());
    EXPECT_EQ(storedStatus(), kCallSheetStatusPreliminary);

    // Filling ApprovedByUUID is what turns the pending row into a given approval. The giver is
    // 'owner' and not p1, so an approval entered by someone else counts for the approver.
    fixture.file().execute(
        "UPDATE tblCallSheetApproval SET ApprovedByUUID = 'owner' WHERE "
        "CallSheetApprovalUUID = 'row'");
    EXPECT_TRUE(isCallSheetApprovedForCallSheetUUID(production, "v1"));
    EXPECT_TRUE(refresh());
    EXPECT_EQ(storedStatus(), kCallSheetStatusApproved);
    // The record was not loaded again after the refresh, so this shows that the refresh updates
    // the record in memory as well as the file.
    EXPECT_EQ(version->callSheetStatus(), 1);
}

TEST_F(CallSheetStatusTest, ADistributedVersionStaysSoWhileItIsApproved) {
    fixture.addMembership("approver", "p1");
    fixture.addRole("approver", kUnitRoleCallSheetApprover);
    // The fourth argument names the giver, so this approval is given from the start, unlike the
    // pending row of the test above.
    fixture.addApproval("row", "v1", "p1", "p1");
    EXPECT_TRUE(refresh());
    EXPECT_EQ(storedStatus(), kCallSheetStatusApproved);
    {
        // The inner scope ends this unit of work before refresh() opens its own on the same
        // production.
        UnitOfWork work(production);
        ASSERT_TRUE(markCallSheetDistributed(version, work) && work.commit());
    }
    EXPECT_EQ(storedStatus(), kCallSheetStatusDistributed);
    // The approvals alone would give approved here. The refresh keeps the higher status as long as
    // they still hold.
    EXPECT_TRUE(refresh());
    EXPECT_EQ(storedStatus(), kCallSheetStatusDistributed);

    // A second approver of the unit who has not approved yet: no longer approved at all.
    fixture.addMembership("second", "p2");
    // The role, not the membership alone, makes p2 an approver. The status then drops from
    // distributed straight to preliminary, without stopping at approved.
    fixture.addRole("second", kUnitRoleCallSheetApprover);
    EXPECT_TRUE(refresh());
    EXPECT_EQ(storedStatus(), kCallSheetStatusPreliminary);
}

TEST_F(CallSheetStatusTest, EveryApproverOfTheUnitMustHaveApproved) {
    fixture.addMembership("first", "p1");
    fixture.addRole("first", kUnitRoleCallSheetApprover);
    fixture.addMembership("second", "p2");
    fixture.addRole("second", kUnitRoleCallSheetApprover);
    fixture.addMembership("gone", "p3");
    // p3's role is added with true as its last argument and is not waited for: the final check
    // passes without an approval from p3.
    fixture.addRole("gone", kUnitRoleCallSheetApprover, true);
    fixture.addApproval("one", "v1", "p1", "p1");
    // This approval by p2 is for v2, so p2 still counts as missing for v1.
    fixture.addApproval("elsewhere", "v2", "p2", "p2");
    EXPECT_FALSE(isCallSheetApprovedForCallSheetUUID(production, "v1"));
    fixture.addApproval("deleted", "v1", "p2", "p2");
    // The row now has the right version, approver and giver, so the deleted flag is the one thing
    // that keeps it from counting.
    fixture.file().execute(
        "UPDATE tblCallSheetApproval SET DeletedFlag = 1 WHERE CallSheetApprovalUUID = "
        "'deleted'");
    EXPECT_FALSE(isCallSheetApprovedForCallSheetUUID(production, "v1"));
    // With p1's own approval and this one, given by 'owner' for p2, both approvers are covered.
    fixture.addApproval("two", "v1", "p2", "owner");
    EXPECT_TRUE(isCallSheetApprovedForCallSheetUUID(production, "v1"));
}

// A reviewer is no approver, so the condition "every approver has approved" holds for an empty set
// and the refresh stores approved with no approval row at all.
TEST_F(CallSheetStatusTest, AUnitWithoutApproversApprovesAtOnce) {
    fixture.addMembership("reviewer", "p2");
    fixture.addRole("reviewer", kUnitRoleCallSheetReviewer);
    EXPECT_TRUE(isCallSheetApprovedForCallSheetUUID(production, "v1"));
    EXPECT_TRUE(refresh());
    EXPECT_EQ(storedStatus(), kCallSheetStatusApproved);
    // A version of no known unit is never approved.
    EXPECT_FALSE(isCallSheetApprovedForCallSheetUUID(production, "nothing"));
}

TEST(CallSheetApprovalRecord, KeepsItsApprovalTimeAndSavesANoteAlone) {
    CallSheetFixture fixture;
    Production& production = fixture.production();
    CallSheetApproval fresh;
    fresh.setCallSheetUUID(QStringLiteral("v1"));
    ASSERT_TRUE(fresh.insertIntoDatabase(production, true));
    const QString key = fresh.key();
    auto& file = fixture.file();
    // Reads the column's raw text, so the checks see the stored form and not the one the record
    // converts it to.
    const auto stored = [&] {
        return file.queryText(
            "SELECT ApprovedDateTime FROM tblCallSheetApproval WHERE CallSheetApprovalUUID = ?",
            {key});
    };
    // A time that was never set is stored as this placeholder date, and the loaded record turns it
    // back into an empty text.
    EXPECT_EQ(stored(), QStringLiteral("0001-01-01 00:00:00"));
    const auto approval = loadRecord<CallSheetApproval>(production, key);
    EXPECT_TRUE(approval->approvedDateTime().isEmpty());

    fixture.publish();
    // The record takes month/day/year while the file holds year-month-day: 03/02/2026 is stored as
    // 2026-03-02, the second of March, and loads in the first form again.
    approval->setApprovedDateTime(QStringLiteral("03/02/2026 07:45:10"));
    approval->setApprovalMethod(1);
    approval->setApprovedByUUID(QStringLiteral("p1"));
    ASSERT_TRUE(approval->save());
    EXPECT_EQ(stored(), QStringLiteral("2026-03-02 07:45:10"));
    EXPECT_EQ(loadRecord<CallSheetApproval>(production, key)->approvedDateTime(),
              QStringLiteral("03/02/2026 07:45:10"));

    // Setting the value the record already holds must not mark it as changed, or the next save
    // would write and log the method a second time.
    approval->setApprovalMethod(1);
    EXPECT_FALSE(approval->isDirty());
    approval->setNotes(QStringLiteral("Fine by me"));
    ASSERT_TRUE(approval->save());
    // The inner query orders the logged columns by rowid, so the joined text shows them in the
    // order they were logged. The first save gives three names and the second adds Notes alone; a
    // repeated ApprovalMethod would show up here as a fifth name.
    EXPECT_EQ(file.queryText("SELECT group_concat(ColumnName) FROM (SELECT ColumnName FROM "
                             "tblDataChangeLog WHERE ChangeType = 'U' AND RecordUUID = ? ORDER "
                             "BY rowid)",
                             {key}),
              QStringLiteral("ApprovedDateTime,ApprovalMethod,ApprovedByUUID,Notes"));
}

}  // namespace
}  // namespace kestrin
