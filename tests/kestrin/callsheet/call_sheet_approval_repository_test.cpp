// Call-sheet approvals on a real file: the finders by version and by version and participant,
// the row a version sheet shows for a person, and whether a participant still has a live
// approval.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/call_sheet_approval_repository.h"
#include "kestrin/callsheet/version_approval_writes.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;
using tarvo::test::keysOf;

// Approval rows are written to a real file and read back three ways: as a yes or no for a
// participant, as lists for a version, and as the one row shown for a person. Deleted rows must
// stay out of each answer, while pending ones count. The lists and the shown row also hold uses of
// their records, so the tests check use counts and give back what they were handed. The lookup for
// a person can write to the file, since it makes a pending row where none exists.
TEST(CallSheetApprovals, OnlyLiveApprovalsCount) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    const QString person = QStringLiteral("person-1");
    EXPECT_FALSE(anyCallSheetApprovalsForParticipantUUID(file.production(), person));
    // The row starts out deleted and is then only flagged live, so the flag alone turns the answer
    // from false to true.
    file.execute(
        "INSERT INTO tblCallSheetApproval (CallSheetApprovalUUID, ParticipantUUID, "
        "DeletedFlag) VALUES ('a-1', ?, 1)",
        {person});
    EXPECT_FALSE(anyCallSheetApprovalsForParticipantUUID(file.production(), person));
    file.execute("UPDATE tblCallSheetApproval SET DeletedFlag = 0");
    EXPECT_TRUE(anyCallSheetApprovalsForParticipantUUID(file.production(), person));
    EXPECT_FALSE(anyCallSheetApprovalsForParticipantUUID(file.production(), QStringLiteral("x")));
}

class CallSheetApprovalFindersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two rows of p1 for v1 (made on two machines), the second one given.
        fixture.addApproval("pending", "v1", "p1");
        // Approved by p9 on a row of p1: a row counts as given even when the approver is someone
        // else.
        fixture.addApproval("given", "v1", "p1", "p9");
        fixture.addApproval("second-approver", "v1", "p2", "p2");
        // It would also pass as a given row of p1 for v1, so only its deleted flag keeps it out.
        fixture.addApproval("deleted", "v1", "p1", "p1");
        fixture.addApproval("other-version", "v2", "p1");
        fixture.file().execute(
            "UPDATE tblCallSheetApproval SET DeletedFlag = 1 WHERE CallSheetApprovalUUID = "
            "'deleted'");
    }

    CallSheetFixture fixture;
    Production& production = fixture.production();
};

TEST_F(CallSheetApprovalFindersTest, LiveRowsPendingOnesIncludedInTableOrderEachOnce) {
    RetainedRecords<CallSheetApproval> ofVersion(production);
    retainCallSheetApprovalsForCallSheetUUID(production, ofVersion.list(), "v1");
    // The second call on the same list must skip the records already in it.
    retainCallSheetApprovalsForCallSheetUUID(production, ofVersion.list(), "v1");
    EXPECT_EQ(keysOf(ofVersion.list()), (QStringList{"pending", "given", "second-approver"}));
    RetainedRecords<CallSheetApproval> ofPerson(production);
    retainCallSheetApprovalsForCallSheetUUIDForParticipantUUID(production, ofPerson.list(), "v1",
                                                               "p1");
    // The record "pending" has now been asked for four times but is in two lists, so its use count
    // is 2.
    retainCallSheetApprovalsForCallSheetUUIDForParticipantUUID(production, ofPerson.list(), "v1",
                                                               "p1");
    EXPECT_EQ(keysOf(ofPerson.list()), (QStringList{"pending", "given"}));
    // Each list counts one use of a record, however often it asked.
    EXPECT_EQ(ofPerson.front()->userCount(), 2);
    RetainedRecords<CallSheetApproval> none(production);
    // v2 has a row of p1 and p2 has a row for v1, but no single row matches both, so nothing is
    // found.
    retainCallSheetApprovalsForCallSheetUUIDForParticipantUUID(production, none.list(), "v2", "p2");
    EXPECT_TRUE(none.empty());
}

TEST_F(CallSheetApprovalFindersTest, APersonsRowIsTheirGivenOneOrANewPendingOne) {
    // Both live rows of p1 match, and "pending" comes first in the table, yet the given row wins.
    // The caller receives it with one use to give back.
    const auto shown = callSheetApprovalForParticipant(production, "v1", "p1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->key(), QStringLiteral("given"));
    EXPECT_EQ(shown->userCount(), 1);
    // The row passed over is given back.
    EXPECT_FALSE(recordForUUID<CallSheetApproval>(production, "pending"));

    // p2 has no row for v2, so one is made and stored at once.
    const auto made = callSheetApprovalForParticipant(production, "v2", "p2");
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->key().isEmpty());
    // In SQLite, joining NULL with || gives NULL, so this text also proves that the approver and
    // the notes are stored as empty strings.
    EXPECT_EQ(fixture.file().queryText("SELECT CallSheetUUID || '|' || ParticipantUUID || '|' || "
                                       "ApprovedByUUID || '|' || ApprovalMethod || '|' || Notes "
                                       "FROM tblCallSheetApproval WHERE CallSheetApprovalUUID = ?",
                                       {made->key()}),
              QStringLiteral("v2|p2||0|"));
    // Shown again, the row is the same record and no second row is made.
    EXPECT_EQ(callSheetApprovalForParticipant(production, "v2", "p2"), made);
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT COUNT(*) FROM tblCallSheetApproval WHERE CallSheetUUID = 'v2' AND "
                  "ParticipantUUID = 'p2'"),
              1);
    // Without a version key there is no row to show, and the result is null.
    EXPECT_FALSE(callSheetApprovalForParticipant(production, "", "p2"));
    // The made row was handed out twice, so it is released twice: once here with the shown row and
    // once on its own below.
    releaseRecords(production, RecordList<CallSheetApproval>{shown, made}, false);
    releaseRecords(production, RecordList<CallSheetApproval>{made}, false);
}

}  // namespace
}  // namespace kestrin
