// An approval and the version status it gives are one action: the version's status is stored with
// the approval, and when either write is refused neither the file nor the records in memory keep
// any of it.

#include "call_sheet_fixture.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/callsheet/version_approval_writes.h"
#include "kestrin/records/call_sheet.h"
#include "support/files/refused_writes.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// Takes one call sheet version from preliminary to approved, first on a file that refuses the
// status update and then on the same file once it accepts it. The approve lambda puts both writes
// into one UnitOfWork and rolls back when either the call or the commit fails. One version record
// and one approval record are held throughout, so each stage can compare memory with the file.
TEST(VersionApprovalWrites, AnApprovalStoresTheVersionStatusWithItOrNothing) {
    CallSheetFixture fixture;
    Production& production = fixture.production();
    fixture.addVersion("v1", QString::fromLatin1(CallSheetFixture::kDay1));
    fixture.addMembership("approver", "p1");
    // The role is attached to the membership key, and p1 gets it only through the membership added
    // above.
    fixture.addRole("approver", kUnitRoleCallSheetApprover);
    const auto version = retainRecordForUUID<CallSheet>(production, "v1");
    const auto approval = callSheetApprovalForParticipant(production, "v1", "p1");
    ASSERT_TRUE(version && approval);
    // Shown again, the row finds the same record.
    EXPECT_EQ(callSheetApprovalForParticipant(production, "v1", "p1"), approval);
    // The second look-up took a hold of its own on the record, so it is released here. The first
    // hold lasts until the end of the test.
    releaseRecords(production, RecordList<CallSheetApproval>{approval}, false);
    const QDateTime when(QDate(2025, 3, 4), QTime(7, 45, 10));
    const auto approve = [&] {
        UnitOfWork work(production);
        // The commit is tried only after the approval call has succeeded, and a failure of either
        // falls through to the rollback. Each attempt builds a new unit of work.
        if (approveCallSheetVersion(production, approval->key(), "p1", when, work) &&
            work.commit()) {
            return true;
        }
        work.rollback();
        return false;
    };

    // The trigger sits on the version's table, not on the approval's, so an approval already
    // written in the same unit of work has to be undone too.
    tarvo::test::forEachRefusedWrite(
        fixture.file(),
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblCallSheet BEGIN SELECT RAISE(ABORT, "
        "'refused'); END",
        [&] {
            EXPECT_FALSE(approve());
            EXPECT_TRUE(approval->approvedByUUID().isEmpty());
            EXPECT_EQ(version->callSheetStatus(), kCallSheetStatusPreliminary);
            EXPECT_EQ(fixture.file().queryText("SELECT ApprovedByUUID FROM tblCallSheetApproval "
                                               "WHERE CallSheetApprovalUUID = ?",
                                               {approval->key()}),
                      QString());
        });

    // Uses the same records as the refused attempts, so success also shows that the rollback left
    // them fit for another try.
    ASSERT_TRUE(approve());
    EXPECT_EQ(version->callSheetStatus(), kCallSheetStatusApproved);
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT CallSheetStatus FROM tblCallSheet WHERE CallSheetUUID = 'v1'"),
              kCallSheetStatusApproved);
    // In SQLite, joining a NULL with || makes the whole text NULL, so one unset column among the
    // three is enough to fail this.
    EXPECT_EQ(fixture.file().queryText("SELECT ApprovedByUUID || '|' || ApprovalMethod || '|' || "
                                       "ApprovedDateTime FROM tblCallSheetApproval WHERE "
                                       "CallSheetApprovalUUID = ?",
                                       {approval->key()}),
              QStringLiteral("p1|1|2025-03-04 07:45:10"));
    EXPECT_EQ(fixture.liveRows("tblCallSheetApproval", "CallSheetUUID", "v1"), 1);

    // A key that names nothing approves nothing.
    UnitOfWork work(production);
    EXPECT_FALSE(approveCallSheetVersion(production, "none", "p1", when, work));
    releaseRecords(production, RecordList<CallSheetApproval>{approval}, false);
    releaseRecords(production, RecordList<CallSheet>{version}, false);
}

}  // namespace
}  // namespace kestrin
