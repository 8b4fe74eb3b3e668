// The clean-out of a shoot day's call-sheet data on a real production file: what it removes and
// leaves, once, and saying what.

#include "../calendar/calendar_fixture.h"

#include "kestrin/callsheet/call_sheet_clean_out.h"
#include "kestrin/records/participant.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CalendarFixture;

// The day's call-sheet data of every kind the clean-out removes or leaves, for a user of the
// camera department.
QString fillDay(CalendarFixture& fixture) {
    // The rows are chained by their keys, and each group holds what the clean-out must take beside
    // a near twin it must leave, so the counts in the tests depend on the keys written here.
    Production& production = fixture.production();
    auto& file = fixture.file();
    const QString day = fixture.addDay(1);
    RetainedRecords<Participant> owner(production);
    owner.retainAll();
    // ADD_FAILURE marks the test as failed without returning, which an ASSERT macro can't do in a
    // function that returns a value; the early return then keeps front() from being called on an
    // empty list.
    if (owner.empty()) {
        ADD_FAILURE() << "the file has no participant";
        return day;
    }
    // The current user's department decides which departmental attachment goes: 'mine' below
    // carries 'camera' as well, 'theirs' carries 'sound'.
    owner.front()->setDepartmentUUID(QStringLiteral("camera"));
    production.setCurrentUser(owner.front());

    // Two call sheets on one day, but only one attachment row, 'pdf', is inserted for them below,
    // so the clean-out is expected to count 2 call sheets and 1 PDF.
    file.execute(
        "INSERT INTO tblCallSheet (CallSheetUUID, StripBoardDayUUID, AttachmentUUID) "
        "VALUES ('v1', ?, 'pdf'), ('v2', ?, '')",
        {day, day});
    file.execute(
        "INSERT INTO tblCallSheetApproval (CallSheetApprovalUUID, CallSheetUUID) "
        "VALUES ('ok1', 'v1'), ('ok2', 'v2')");
    file.execute("INSERT INTO tblAttachment (AttachmentUUID) VALUES ('pdf')");
    // All three belong to the day, yet only two may go: 'theirs' is of the sound department while
    // the current user is in camera.
    file.execute(
        "INSERT INTO tblCallSheetAttachment (CallSheetAttachmentUUID, StripBoardDayUUID, "
        "DepartmentUUID) VALUES ('global', ?, ''), ('mine', ?, 'camera'), "
        "('theirs', ?, 'sound')",
        {day, day, day});
    file.execute(
        "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID) "
        "VALUES ('extra', ?)",
        {day});
    // 'time' hangs from the day's extra. 'standin' carries 'cast' as its parent key, which is the
    // key of a scheduled actor and not of an extra, so it must outlive the clean-out.
    file.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID) "
        "VALUES ('time', 'extra'), ('standin', 'cast')");
    // Two actors of the same day that differ in ShootDayActorType: the row with 1 is to be
    // removed, the row with 2 is to stay.
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, "
        "ShootDayActorType) VALUES ('cast', ?, 1), ('asextra', ?, 2)",
        {day, day});
    // The link joins a time that goes to an actor that stays, so the link has to be removed while
    // 'asextra' is left live.
    file.execute(
        "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
        "ScheduledExtraTimeUUID, ScheduledActorUUID) VALUES ('link', 'time', 'asextra')");
    file.execute(
        "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID) "
        "VALUES ('dept', ?)",
        {day});
    file.execute(
        "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
        "ScheduledDepartmentUUID) VALUES ('item', 'dept')");
    file.execute(
        "INSERT INTO tblScheduledDepartmentAdditionalCrew "
        "(ScheduledDepartmentAdditionalCrewUUID, ScheduledDepartmentUUID) "
        "VALUES ('line', 'dept')");
    // 'linenote' belongs to the additional-crew line through EntityUUID and goes with it.
    // 'daynote' is referred to by the call-sheet note row below and must stay.
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID) VALUES ('linenote', 'line'), "
        "('daynote', 'x')");
    file.execute(
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
        "StripBoardDayUUID) VALUES ('crew', ?)",
        {day});
    // An assignment has two parents, the crew call and the department, and both are removed in the
    // same run; it must still be counted once.
    file.execute(
        "INSERT INTO tblScheduledDepartmentParticipant "
        "(ScheduledDepartmentParticipantUUID, ScheduledParticipantUUID, "
        "ScheduledDepartmentUUID) VALUES ('assignment', 'crew', 'dept')");
    // Only this row, which ties the note to the day, is counted as a call-sheet note; the text row
    // 'daynote' itself is kept.
    file.execute(
        "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, NoteUUID) "
        "VALUES ('sheetnote', ?, 'daynote')",
        {day});
    fixture.publish();
    return day;
}

TEST(CallSheetCleanOut, RemovesTheDaysCallSheetDataOnceAndSaysWhat) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    auto& file = fixture.file();
    const QString day = fillDay(fixture);

    // The counts are checked one by one before the total, so a failure names the kind of row that
    // was missed or taken too often.
    const CallSheetCleanOut first = cleanOutCallSheetDataForStripBoardDayUUID(production, day);
    ASSERT_TRUE(first.succeeded);
    EXPECT_EQ(first.callSheets, 2);
    EXPECT_EQ(first.callSheetApprovals, 2);
    EXPECT_EQ(first.callSheetPDFs, 1);
    EXPECT_EQ(first.callSheetAttachments, 2);
    EXPECT_EQ(first.scheduledExtras, 1);
    EXPECT_EQ(first.scheduledExtraTimes, 1);
    EXPECT_EQ(first.extraActorLinks, 1);
    EXPECT_EQ(first.scheduledDepartments, 1);
    EXPECT_EQ(first.departmentItems, 1);
    EXPECT_EQ(first.additionalCrewLines, 1);
    EXPECT_EQ(first.additionalCrewNotes, 1);
    EXPECT_EQ(first.castRows, 1);
    EXPECT_EQ(first.crewCalls, 1);
    EXPECT_EQ(first.crewAssignments, 1);
    EXPECT_EQ(first.callSheetNotes, 1);
    // The sum over all kinds: 7 for call sheets, approvals, PDF and attachments, 3 for extras, 4
    // for the department with its item, line and note, 1 for cast, 2 for crew and 1 for the
    // call-sheet note.
    EXPECT_EQ(first.total(), 18);
    // Deletes are logged with ChangeType 'D' and a group key; one distinct key means that the
    // deletes of all tables were logged as one group.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog "
                                "WHERE ChangeType = 'D'"),
              1);

    // True when exactly one row with the key exists and is not flagged deleted. Table and column
    // names can't be bound as SQL parameters, so they are put into the text, while the value is
    // bound. The temporary from toUtf8() lives until the call ends, which keeps constData() valid.
    const auto live = [&file](const char* table, const char* key, const char* value) {
        return file.queryInteger(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? "
                                                "AND DeletedFlag = 0")
                                     .arg(QLatin1String(table), QLatin1String(key))
                                     .toUtf8()
                                     .constData(),
                                 {QString::fromLatin1(value)}) == 1;
    };
    // These four rows are the near twins from fillDay; each would be lost if the clean-out chose
    // by day or by parent alone.
    EXPECT_TRUE(live("tblScheduledActor", "ScheduledActorUUID", "asextra"));
    EXPECT_TRUE(live("tblScheduledExtraTime", "ScheduledExtraTimeUUID", "standin"));
    EXPECT_TRUE(live("tblCallSheetAttachment", "CallSheetAttachmentUUID", "theirs"));
    EXPECT_TRUE(live("tblNote", "NoteUUID", "daynote"));

    // Taken after the first run, so that the last check can show the second run logs no change of
    // any type.
    const qint64 logged = file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog");
    const CallSheetCleanOut second = cleanOutCallSheetDataForStripBoardDayUUID(production, day);
    // A day with nothing left to remove counts as a success with a total of 0, not as a failure.
    EXPECT_TRUE(second.succeeded);
    EXPECT_EQ(second.total(), 0);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), logged);
}

// A delete refused part-way removes nothing: a department, a crew call and an additional-crew line
// go before their items, memberships and notes, which no later run reaches once their parent is
// gone; the day stays whole, and the next run takes everything.
TEST(CallSheetCleanOut, ADeleteRefusedPartWayLeavesTheDayWholeForTheNextRun) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    auto& file = fixture.file();
    const QString day = fillDay(fixture);
    // Rows are deleted by setting DeletedFlag, so the trigger has to watch updates, and its
    // condition lets other updates of the table through. In SQLite, RAISE(ABORT) undoes just the
    // statement that failed; what earlier statements wrote goes only when the transaction is
    // rolled back, and that is what this test relies on.
    file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblScheduledDepartmentItem WHEN "
        "NEW.DeletedFlag = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Live rows whose parent row is deleted.
    const auto orphans = [&file] {
        // Adds three counts: items of a deleted department, notes of a deleted additional-crew
        // line and memberships of a deleted crew call. The joins can still find the parents
        // because a deleted row stays in its table with the flag set.
        return file.queryInteger(
            "SELECT (SELECT COUNT(*) FROM tblScheduledDepartmentItem i JOIN "
            "tblScheduledDepartment d USING (ScheduledDepartmentUUID) WHERE i.DeletedFlag = 0 "
            "AND d.DeletedFlag = 1) + (SELECT COUNT(*) FROM tblNote n JOIN "
            "tblScheduledDepartmentAdditionalCrew l ON l.ScheduledDepartmentAdditionalCrewUUID "
            "= n.EntityUUID WHERE n.DeletedFlag = 0 AND l.DeletedFlag = 1) + (SELECT COUNT(*) "
            "FROM tblScheduledDepartmentParticipant m JOIN tblScheduledParticipant p USING "
            "(ScheduledParticipantUUID) WHERE m.DeletedFlag = 0 AND p.DeletedFlag = 1)");
    };

    EXPECT_FALSE(cleanOutCallSheetDataForStripBoardDayUUID(production, day).succeeded);
    EXPECT_EQ(orphans(), 0);
    // Zero orphans would also be found if parents and children had all gone, so the department is
    // checked to be live as well.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblScheduledDepartment WHERE "
                                "ScheduledDepartmentUUID = 'dept' AND DeletedFlag = 0"),
              1);
    // The log has to be rolled back together with the rows; otherwise it would report deletes that
    // did not happen.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 0);

    // Without the trigger the same day can be cleaned out again, and the full total of 18 shows
    // that the refused run took nothing.
    file.execute("DROP TRIGGER refuse");
    const CallSheetCleanOut again = cleanOutCallSheetDataForStripBoardDayUUID(production, day);
    EXPECT_TRUE(again.succeeded);
    EXPECT_EQ(again.total(), 18);
    EXPECT_EQ(orphans(), 0);
}

}  // namespace
}  // namespace kestrin
