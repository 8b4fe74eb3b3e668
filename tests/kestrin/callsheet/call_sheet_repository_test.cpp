// Call-sheet versions on a real file: the delete of a version with its approvals and PDF, the
// unit of a version and its approver count, the version order and the versions' record texts.

#include "call_sheet_fixture.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_repository.h"
#include "kestrin/core/record_text.h"
#include "kestrin/records/attachment.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

class CallSheetRepositoryTest : public ::testing::Test {
protected:
    CallSheetFixture fixture;
    // Initialised from fixture, so it has to stay declared after it: members are initialised in
    // the order they are declared.
    Production& production = fixture.production();
    QString day = QString::fromLatin1(CallSheetFixture::kDay1);

    // Counts by the key the approvals carry, so it also works for a version that has no row of its
    // own, such as "v2" or "gone" in the tests below.
    qint64 liveApprovals(const char* callSheet) {
        return fixture.file().queryInteger(
            "SELECT COUNT(*) FROM tblCallSheetApproval WHERE CallSheetUUID = ? AND "
            "DeletedFlag = 0",
            {QString::fromLatin1(callSheet)});
    }
};

TEST_F(CallSheetRepositoryTest, TheDaysLiveVersionsInTableOrderEachOnce) {
    // The keys are added in an order that isn't alphabetical, so the expected "late early" can
    // come from table order but not from sorting by key.
    fixture.addVersion("late", day);
    fixture.addVersion("deleted", day);
    fixture.addVersion("early", day);
    fixture.addVersion("elsewhere", QString::fromLatin1(CallSheetFixture::kDay2));
    fixture.file().execute(
        "UPDATE tblCallSheet SET DeletedFlag = 1 WHERE CallSheetUUID = 'deleted'");
    RetainedRecords<CallSheet> versions(production);
    retainCallSheetsForStripBoardDayUUID(production, versions.list(), day);
    // The second call on a filled list must neither append the versions again nor retain them a
    // second time, which is why each userCount() is still 1 below.
    retainCallSheetsForStripBoardDayUUID(production, versions.list(), day);
    EXPECT_EQ(tarvo::test::keysOf(versions.list()), (QStringList{"late", "early"}));
    for (const auto& version : versions) {
        EXPECT_EQ(version->userCount(), 1) << version->key().toStdString();
    }
    RetainedRecords<CallSheet> none(production);
    retainCallSheetsForStripBoardDayUUID(production, none.list(), "no-versions");
    EXPECT_TRUE(none.empty());
}

TEST_F(CallSheetRepositoryTest, DeletingAVersionTakesItsApprovalsAndPDFUnderOneGroup) {
    fixture.addVersion("v1", day, "pdf");
    fixture.addApproval("a1", "v1", "p1");
    fixture.addApproval("a2", "v1", "p2", "p2");
    // An approval of another version, which has to survive the delete.
    fixture.addApproval("other", "v2", "p1");
    fixture.file().execute(
        "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID) "
        "VALUES ('pdf', 'v1')");
    fixture.publish();
    // The call-sheet window and an approvals list hold the rows while the version goes.
    RetainedRecords<CallSheet> versions(production);
    retainCallSheetsForStripBoardDayUUID(production, versions.list(), day);
    RetainedRecords<CallSheetApproval> approvals(production);
    retainCallSheetApprovalsForCallSheetUUID(production, approvals.list(), "v1");
    auto pdf = retainRecordForUUID<Attachment>(production, "pdf");
    ASSERT_EQ(versions.size(), 1u);
    ASSERT_EQ(approvals.size(), 2u);
    ASSERT_TRUE(pdf);

    EXPECT_TRUE(deleteCallSheetForCallSheetUUID(production, "v1"));

    auto& file = fixture.file();
    // Four rows are deleted: the version, its two approvals and the PDF. The next two checks show
    // that one delete group is used and that the rows are these four.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 4);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog "
                                "WHERE ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE RecordUUID IN "
                                "('v1', 'a1', 'a2', 'pdf')"),
              4);
    EXPECT_EQ(liveApprovals("v1"), 0);
    EXPECT_EQ(liveApprovals("v2"), 1);
    EXPECT_EQ(fixture.liveRows("tblAttachment", "AttachmentUUID", "pdf"), 0);
    EXPECT_EQ(fixture.liveRows("tblCallSheet", "CallSheetUUID", "v1"), 0);
    // The lists above still retain these records, so they are alive in memory, yet looking them up
    // by key must no longer find them.
    for (const char* key : {"a1", "a2"}) {
        EXPECT_FALSE(recordForUUID<CallSheetApproval>(production, key)) << key;
    }
    EXPECT_FALSE(recordForUUID<Attachment>(production, "pdf"));
    EXPECT_FALSE(recordForUUID<CallSheet>(production, "v1"));
    EXPECT_FALSE(getRecordForUUID<CallSheet>(production, "v1"));
}

TEST_F(CallSheetRepositoryTest, AVersionWithoutPDFTouchesNoAttachment) {
    fixture.addVersion("v1", day, "");
    fixture.addApproval("a1", "v1", "p1");
    // An attachment with an empty key is exactly what a delete by the version's empty PDF key
    // would hit. It has to stay live.
    fixture.file().execute("INSERT INTO tblAttachment (AttachmentUUID) VALUES ('')");
    EXPECT_TRUE(deleteCallSheetForCallSheetUUID(production, "v1"));
    EXPECT_EQ(liveApprovals("v1"), 0);
    EXPECT_EQ(fixture.liveRows("tblCallSheet", "CallSheetUUID", "v1"), 0);
    EXPECT_EQ(fixture.liveRows("tblAttachment", "AttachmentUUID", ""), 1);
}

TEST_F(CallSheetRepositoryTest, AnUnknownKeyStillTakesItsApprovalsAndAnEmptyKeyNothing) {
    fixture.addVersion("v1", day, "");
    fixture.addApproval("stray", "gone", "p1");
    fixture.addApproval("keyless", "", "p1");
    fixture.addApproval("a1", "v1", "p1");

    // Success is reported though there is no version row to delete: clearing the approvals left
    // under the key is enough.
    EXPECT_TRUE(deleteCallSheetForCallSheetUUID(production, "gone"));
    EXPECT_EQ(liveApprovals("gone"), 0);
    EXPECT_EQ(liveApprovals("v1"), 1);

    // An empty key would take every approval without a version: it deletes nothing.
    EXPECT_FALSE(deleteCallSheetForCallSheetUUID(production, ""));
    EXPECT_EQ(liveApprovals(""), 1);
    EXPECT_EQ(fixture.liveRows("tblCallSheet", "CallSheetUUID", "v1"), 1);
}

TEST_F(CallSheetRepositoryTest, AWriteThatFailsHalfWayLeavesEveryRowAsItWas) {
    fixture.addVersion("v1", day, "pdf");
    fixture.addApproval("a1", "v1", "p1");
    fixture.file().execute(
        "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID) VALUES ('pdf', 'v1')");
    // The version's own row is written last; refusing it comes after the approvals and the PDF.
    fixture.file().execute(
        "CREATE TRIGGER refuseVersionDelete BEFORE UPDATE OF DeletedFlag ON tblCallSheet "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    RetainedRecords<CallSheetApproval> approvals(production);
    retainCallSheetApprovalsForCallSheetUUID(production, approvals.list(), "v1");
    ASSERT_EQ(approvals.size(), 1u);

    // This variant takes the delete group from the caller and returns a result whose written flag
    // tells whether the deletion went through.
    const CallSheetDeletion deletion =
        deleteCallSheetForCallSheetUUIDWithDeleteGroupUUID(production, "v1", "group");

    EXPECT_FALSE(deletion.written);
    EXPECT_EQ(liveApprovals("v1"), 1);
    EXPECT_EQ(fixture.liveRows("tblAttachment", "AttachmentUUID", "pdf"), 1);
    EXPECT_EQ(fixture.liveRows("tblCallSheet", "CallSheetUUID", "v1"), 1);
    // The retained record must be as it was too; otherwise an open list would show the approval as
    // deleted while the file still has it.
    EXPECT_EQ(approvals.front()->deletedFlag(), 0);
}

TEST_F(CallSheetRepositoryTest, UnitOfAVersionAlsoWhenItIsDeleted) {
    fixture.addVersion("v1", day);
    // A version whose day doesn't exist: there is no unit to reach through it, so the answer is an
    // empty string, the same as for an unknown version.
    fixture.addVersion("lost", "no-such-day");
    fixture.file().execute("UPDATE tblCallSheet SET DeletedFlag = 1 WHERE CallSheetUUID = 'v1'");
    fixture.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1");
    EXPECT_EQ(unitForCallSheetUUID(production, "v1"), QStringLiteral("unit"));
    EXPECT_EQ(unitForCallSheetUUID(production, "lost"), QString());
    EXPECT_EQ(unitForCallSheetUUID(production, "nothing"), QString());
}

TEST_F(CallSheetRepositoryTest, ApproversAreCountedOncePerLiveMembership) {
    fixture.addVersion("v1", day);
    // One membership with the approver role twice counts once. The others drop out for a deleted
    // role, a role other than approver and a different unit, which leaves a total of 1.
    fixture.addMembership("doubled", "p1");
    fixture.addRole("doubled", kUnitRoleCallSheetApprover);
    fixture.addRole("doubled", kUnitRoleCallSheetApprover);
    fixture.addMembership("deleted-role", "p2");
    fixture.addRole("deleted-role", kUnitRoleCallSheetApprover, true);
    fixture.addMembership("reviewer", "p3");
    fixture.addRole("reviewer", kUnitRoleCallSheetReviewer);
    fixture.addMembership("elsewhere", "p4", "other-unit");
    fixture.addRole("elsewhere", kUnitRoleCallSheetApprover);
    EXPECT_EQ(totalCallSheetApproversForCallSheetUUID(production, "v1"), 1);
    EXPECT_EQ(totalCallSheetApproversForCallSheetUUID(production, "nothing"), 0);
    // A deleted version, on a deleted day, still counts its unit's approvers.
    fixture.addVersion("v2", day);
    fixture.file().execute("UPDATE tblCallSheet SET DeletedFlag = 1 WHERE CallSheetUUID = 'v2'");
    fixture.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1");
    EXPECT_EQ(totalCallSheetApproversForCallSheetUUID(production, "v2"), 1);
}

// Takes the list by value, so sorting doesn't reorder the caller's list. The joined keys make the
// whole order comparable as one string.
QString orderOf(RecordList<CallSheet> versions) {
    sortCallSheetsByVersionDateTime(versions);
    return tarvo::test::keysOf(versions).join(QLatin1Char(' '));
}

// Builds a record that isn't read from any file. The date is given in display form, month first,
// and an empty text is accepted as no date.
CallSheetPtr versionAt(const char* key, const char* dateTime) {
    auto version = std::make_shared<CallSheet>();
    version->setKey(QString::fromLatin1(key));
    EXPECT_TRUE(version->setVersionDateTime(QString::fromLatin1(dateTime)));
    return version;
}

TEST(CallSheetVersionOrder, ByDateThenTimeMissingTimesLast) {
    // As text "12/31/2025" sorts after "01/01/2026", so this pair fails if the display form is
    // compared instead of the date.
    const auto lastYear = versionAt("old", "12/31/2025 23:59:59");
    const auto newYear = versionAt("new", "01/01/2026 00:00:00");
    const auto morning = versionAt("morning", "01/01/2026 09:15:00");
    const auto later = versionAt("later", "01/01/2026 09:15:30");
    const auto unset = versionAt("unset", "");
    EXPECT_EQ(sortByVersionDateTime(*lastYear, *newYear), -1);
    EXPECT_EQ(sortByVersionDateTime(*newYear, *lastYear), 1);
    EXPECT_EQ(sortByVersionDateTime(*morning, *versionAt("same", "01/01/2026 09:15:00")), 0);
    // A version without a date goes behind even the oldest one, and two such versions compare as
    // equal.
    EXPECT_EQ(sortByVersionDateTime(*unset, *lastYear), 1);
    EXPECT_EQ(sortByVersionDateTime(*unset, *versionAt("unset2", "")), 0);
    EXPECT_EQ(orderOf({unset, later, newYear, morning, lastYear}), "old new morning later unset");
}

TEST(CallSheetVersionOrder, ReadingsThatDaylightSavingSkipsKeepTheirPlace) {
    tarvo::test::ZoneGuard zone("America/New_York");
    const auto before = versionAt("before", "03/08/2026 01:59:00");
    // Clocks in New York go from 02:00 straight to 03:00 on this day, so 02:30 doesn't exist
    // there. Converting it to a real instant could move it to 03:30, behind 03:01; comparing the
    // readings as written keeps it between its neighbours.
    const auto skipped = versionAt("skipped", "03/08/2026 02:30:00");
    const auto after = versionAt("after", "03/08/2026 03:01:00");
    EXPECT_EQ(sortByVersionDateTime(*before, *skipped), -1);
    EXPECT_EQ(sortByVersionDateTime(*skipped, *after), -1);
    EXPECT_EQ(orderOf({after, skipped, before}), "before skipped after");
}

TEST_F(CallSheetRepositoryTest, RecordTextsCarryDateTimesInDisplayForm) {
    fixture.addVersion("v1", day, "pdf", "2025-12-31 23:59:59");
    fixture.file().execute(
        "UPDATE tblCallSheet SET Version = 'A', VersionColor = '255|255|255|255' "
        "WHERE CallSheetUUID = 'v1'");
    fixture.addApproval("pending", "v1", "p1");
    fixture.addApproval("given", "v1", "p2", "p2");
    fixture.file().execute(
        "UPDATE tblCallSheetApproval SET ApprovedDateTime = '2026-01-02 08:30:00', "
        "ApprovalMethod = 1 WHERE CallSheetApprovalUUID = 'given'");
    // The year 1 date stands for no approval yet: it must read as an empty text, not as a
    // formatted date.
    fixture.file().execute(
        "UPDATE tblCallSheetApproval SET ApprovedDateTime = '0001-01-01 00:00:00' "
        "WHERE CallSheetApprovalUUID = 'pending'");
    const QString token = QStringLiteral("~^");
    const QString v = valueStartMarker(token);
    const QString c = columnEndMarker(token);
    // Each column is its number, the value marker and the value, with an end marker between
    // columns but none after the last. The empty column 7 still appears, its value marker directly
    // followed by the end marker.
    EXPECT_EQ(dataSharingInsertFor(production, CallSheet::tableDef(), token, "v1"),
              "1" + v + "0" + c + "2" + v + day + c + "3" + v + "A" + c + "4" + v +
                  "12/31/2025 23:59:59" + c + "5" + v + "0" + c + "6" + v + "pdf" + c + "7" + v +
                  c + "8" + v + "255|255|255|255");
    // Here the empty column 7 is the last one, so the text ends on its value marker. Column 4
    // shows the stored 2026-01-02 08:30:00 turned into month-first form.
    EXPECT_EQ(dataSharingInsertFor(production, CallSheetApproval::tableDef(), token, "given"),
              "1" + v + "0" + c + "2" + v + "v1" + c + "3" + v + "p2" + c + "4" + v +
                  "01/02/2026 08:30:00" + c + "5" + v + "1" + c + "6" + v + "p2" + c + "7" + v);
    EXPECT_EQ(
        columnValueFor(production, CallSheetApproval::tableDef(), "ApprovedDateTime", "pending"),
        QString());
    EXPECT_EQ(columnValueFor(production, CallSheet::tableDef(), "VersionDateTime", "v1"),
              QStringLiteral("12/31/2025 23:59:59"));
}

}  // namespace
}  // namespace kestrin
