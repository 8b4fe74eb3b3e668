// The clean-out of a shoot day's call-sheet data on a real production file: what it removes and
// leaves, once, and saying what.

#include "../calendar/calendar_fixture.h"

#include "kestrin/callsheet/call_sheet_clean_out.h"
#include "kestrin/records/participant.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CalendarFixture;

TEST(CallSheetCleanOut, RemovesTheDaysCallSheetDataOnceAndSaysWhat) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    auto& file = fixture.file();
    const QString day = fixture.addDay(1);
    RetainedRecords<Participant> owner(production);
    owner.retainAll();
    ASSERT_FALSE(owner.empty());
    owner.front()->setDepartmentUUID(QStringLiteral("camera"));
    production.setCurrentUser(owner.front());

    file.execute(
        "INSERT INTO tblCallSheet (CallSheetUUID, StripBoardDayUUID, AttachmentUUID) "
        "VALUES ('v1', ?, 'pdf'), ('v2', ?, '')",
        {day, day});
    file.execute(
        "INSERT INTO tblCallSheetApproval (CallSheetApprovalUUID, CallSheetUUID) "
        "VALUES ('ok1', 'v1'), ('ok2', 'v2')");
    file.execute("INSERT INTO tblAttachment (AttachmentUUID) VALUES ('pdf')");
    file.execute(
        "INSERT INTO tblCallSheetAttachment (CallSheetAttachmentUUID, StripBoardDayUUID, "
        "DepartmentUUID) VALUES ('global', ?, ''), ('mine', ?, 'camera'), "
        "('theirs', ?, 'sound')",
        {day, day, day});
    file.execute(
        "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID) "
        "VALUES ('extra', ?)",
        {day});
    file.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID) "
        "VALUES ('time', 'extra'), ('standin', 'cast')");
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, "
        "ShootDayActorType) VALUES ('cast', ?, 1), ('asextra', ?, 2)",
        {day, day});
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
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID) VALUES ('linenote', 'line'), "
        "('daynote', 'x')");
    file.execute(
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
        "StripBoardDayUUID) VALUES ('crew', ?)",
        {day});
    file.execute(
        "INSERT INTO tblScheduledDepartmentParticipant "
        "(ScheduledDepartmentParticipantUUID, ScheduledParticipantUUID, "
        "ScheduledDepartmentUUID) VALUES ('assignment', 'crew', 'dept')");
    file.execute(
        "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, NoteUUID) "
        "VALUES ('sheetnote', ?, 'daynote')",
        {day});
    fixture.publish();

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
    EXPECT_EQ(first.total(), 18);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog "
                                "WHERE ChangeType = 'D'"),
              1);

    const auto live = [&file](const char* table, const char* key, const char* value) {
        return file.queryInteger(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? "
                                                "AND DeletedFlag = 0")
                                     .arg(QLatin1String(table), QLatin1String(key))
                                     .toUtf8()
                                     .constData(),
                                 {QString::fromLatin1(value)}) == 1;
    };
    EXPECT_TRUE(live("tblScheduledActor", "ScheduledActorUUID", "asextra"));
    EXPECT_TRUE(live("tblScheduledExtraTime", "ScheduledExtraTimeUUID", "standin"));
    EXPECT_TRUE(live("tblCallSheetAttachment", "CallSheetAttachmentUUID", "theirs"));
    EXPECT_TRUE(live("tblNote", "NoteUUID", "daynote"));

    const qint64 logged = file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog");
    const CallSheetCleanOut second = cleanOutCallSheetDataForStripBoardDayUUID(production, day);
    EXPECT_TRUE(second.succeeded);
    EXPECT_EQ(second.total(), 0);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), logged);
}

}  // namespace
}  // namespace kestrin
