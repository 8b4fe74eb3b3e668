// The delete of a unit with what hangs under it, and the report group of a date, on real
// production files.

#include "../calendar/calendar_fixture.h"

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/strips/unit_deletion.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CalendarFixture;

// Builds a unit with two calendars, a blocked date, a board with a day and a member with a role,
// deletes the unit through one call and reads the outcome back from the 'D' rows of
// tblDataChangeLog. The calendars, their blocked date, the board and its day must carry the delete
// group of the unit's own row, while the member and its role share a second group. The other test
// asks for a date's report group while its board is active and again once it is not.
TEST(UnitDeletion, UnitCalendarsAndBoardsShareOneGroupMembersHaveTheirOwn) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const QString unit = fixture.addUnit(QStringLiteral("Second Unit"), 2);
    const auto first = fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QString(),
                                               CalendarFixture::kMondayToFriday, true, unit);
    fixture.addUnitCalendar(QStringLiteral("04/01/2024"), QString(),
                            CalendarFixture::kMondayToFriday, false, unit);
    fixture.addBlockedDate(first->key(), QStringLiteral("03/05/2024"));
    const QString board = fixture.addStripBoard(unit, fixture.calendarUUID, 2);
    fixture.addDay(1, board);
    UnitParticipant member;
    member.setUnitUUID(unit);
    member.setParticipantUUID(QStringLiteral("someone"));
    ASSERT_TRUE(member.insertIntoDatabase(production, true));
    UnitParticipantRole role;
    role.setUnitParticipantUUID(member.key());
    role.setUnitRoleType(1);
    ASSERT_TRUE(role.insertIntoDatabase(production, true));
    // Refused while the calendars, the board and the member are in place; the same question is
    // answered with true at the end, once the delete has taken them away.
    EXPECT_FALSE(canUnitBeDeletedForUnitUUID(production, unit));
    fixture.publish();

    ASSERT_TRUE(deleteUnitForUUID(production, unit));
    auto& file = fixture.file();
    // The group on the unit's own 'D' row is the reference for the tables below. It has to be
    // non-empty, or rows logged without a group could match it.
    const QString group = file.queryText(
        "SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType = 'D' "
        "AND TableName = 'tblUnit'");
    ASSERT_FALSE(group.isEmpty());
    for (const char* table :
         {"tblUnitCalendar", "tblCalendarDateBlocked", "tblStripBoard", "tblStripBoardDay"}) {
        EXPECT_GE(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' "
                                    "AND TableName = ? AND DeleteGroupUUID = ?",
                                    {QString::fromLatin1(table), group}),
                  1)
            << table;
    }
    // Exactly two, so both calendars went in the unit's group: the one from 03/01 added with true
    // and the one from 04/01 added with false.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' "
                                "AND TableName = 'tblUnitCalendar' AND DeleteGroupUUID = ?",
                                {group}),
              2);
    const QString memberGroup = file.queryText(
        "SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType = 'D' "
        "AND TableName = 'tblUnitParticipant'");
    EXPECT_FALSE(memberGroup.isEmpty());
    EXPECT_NE(memberGroup, group);
    EXPECT_EQ(file.queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType = 'D' "
                             "AND TableName = 'tblUnitParticipantRole'"),
              memberGroup);
    // Counts live rows only, so this holds whether the unit's row is flagged or gone.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblUnit WHERE DeletedFlag = 0 "
                                "AND UnitUUID = ?",
                                {unit}),
              0);
    EXPECT_TRUE(canUnitBeDeletedForUnitUUID(production, unit));
}

TEST(ReportGroups, DateTakesTheReportGroupOfTheApprovedBoardsDay) {
    CalendarFixture fixture(QStringLiteral("03/04/2024"));
    Production& production = fixture.production();
    // The fixture starts on 03/04/2024 and its days count from 1, so day 2 falls on March 5. March
    // 6 has no day and gives 0.
    const QString day = fixture.addDay(2);
    fixture.file().execute(
        "UPDATE tblStripBoardDay SET ReportGroup = 5 WHERE StripBoardDayUUID = ?", {day});
    EXPECT_EQ(SchedulingDatabaseTables::reportGroupForDate(QDate(2024, 3, 5), production), 5);
    EXPECT_EQ(SchedulingDatabaseTables::reportGroupForDate(QDate(2024, 3, 6), production), 0);
    fixture.file().execute("UPDATE tblStripBoard SET ActiveFlag = 0");
    // The UPDATE goes straight to the file, past any records already held by the lookups above.
    // Dropping them makes the next lookup read the new ActiveFlag; the day itself still holds 5.
    production.removeAllObjects();
    EXPECT_EQ(SchedulingDatabaseTables::reportGroupForDate(QDate(2024, 3, 5), production), 0);
}

}  // namespace
}  // namespace kestrin
