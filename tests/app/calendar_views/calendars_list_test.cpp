// Tests of the Calendars window's rows on real files: the sections, the buttons each user gets,
// a new calendar's phases and periods, the deep copy and the delete.

#include "app/calendar_views/calendars_list.h"
#include "calendar_views_fixture.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/records/calendar.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::CalendarViewsFixture;

// Tops the fixture up to exactly five phases and two units, saves one calendar, then reads the
// result back with SQL rather than through the list, so the rows in the file are what is checked.
TEST(CalendarsListTest, ANewCalendarHasOneDayPerPhaseFromTodayAndAMainPeriodPerUnit) {
    CalendarViewsFixture f;
    qint64 phases = f.integer("SELECT COUNT(*) FROM tblPhase WHERE DeletedFlag = 0");
    // Starts after the phases already present: with three in the file it adds "Phase 4" and "Phase
    // 5", passing 14 and 15. With five or more it adds none, and a surplus stops the test at the
    // exact count below.
    for (qint64 order = phases + 1; order <= 5; ++order) {
        f.addPhase(QStringLiteral("Phase %1").arg(order), order + 10);
    }
    qint64 units = f.integer("SELECT COUNT(*) FROM tblUnit WHERE DeletedFlag = 0");
    for (qint64 order = units + 1; order <= 2; ++order) {
        f.addUnit(QStringLiteral("Unit %1").arg(order), order + 10);
    }
    ASSERT_EQ(f.integer("SELECT COUNT(*) FROM tblPhase WHERE DeletedFlag = 0"), 5);
    ASSERT_EQ(f.integer("SELECT COUNT(*) FROM tblUnit WHERE DeletedFlag = 0"), 2);
    // Listening starts before the save, so that the single notice expected below is counted.
    f.listen(&kestrin::CalendarChanges::calendarAdded);

    CalendarsList list(f.production());
    // A fixed date keeps the expected days independent of the clock. 2 March 2026 is a Monday, so
    // the five phases start Monday to Friday.
    const QDate today(2026, 3, 2);
    const kestrin::CalendarPtr calendar =
        list.saveCalendar(QStringLiteral("Main"), QStringLiteral("First"), true, today);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(f.posted(&kestrin::CalendarChanges::calendarAdded), 1);

    // Phases in the production's phase order start on consecutive days, one day each.
    const QStringList phaseOrder = [&] {
        QStringList keys;
        for (qint64 row = 0; row < 5; ++row) {
            keys.append(
                f.text("SELECT PhaseUUID FROM tblPhase WHERE DeletedFlag = 0 ORDER BY "
                       "SortOrder LIMIT 1 OFFSET ?",
                       {QString::number(row)}));
        }
        return keys;
    }();
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        // Row 0 gives 2026-03-02 and row 4 gives 2026-03-06. The queries compare the first ten
        // characters of the stored dates, so a time after the date does not matter.
        const QString start = today.addDays(row).toString(QStringLiteral("yyyy-MM-dd"));
        // The expected length and start are part of the WHERE clause, so a phase with a wrong
        // value is not found and the key comes back empty.
        const QString calendarPhase = f.text(
            "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE CalendarUUID = ? AND "
            "PhaseUUID = ? AND DurationDays = 1 AND substr(StartDate, 1, 10) = ?",
            {calendar->key(), phaseOrder[row], start});
        ASSERT_FALSE(calendarPhase.isEmpty());
        // One main period for each of the two units, beginning and ending on the phase's only day.
        // The weekday flags are the same for every row: the period that falls on Tuesday also has
        // Monday set and Sunday clear.
        EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblUnitCalendar WHERE CalendarPhaseUUID = ? AND "
                            "MainUnitCalendarFlag = 1 AND substr(FromDate, 1, 10) = ? AND "
                            "substr(ToDate, 1, 10) = ? AND MondayFlag = 1 AND SundayFlag = 0",
                            {calendarPhase, start, start}),
                  2);
    }
    // The loop finds the five expected phases; this total shows there are no others.
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblCalendarPhase WHERE CalendarUUID = ?",
                        {calendar->key()}),
              5);
    // The new calendar is listed.
    list.refreshView();
    // Row 0 is a section header, so a listed calendar is at row 1 or later.
    EXPECT_GE(list.rowOfCalendarUUID(calendar->key()), 1);
}

TEST(CalendarsListTest, ACopyOfMainIsMainCopyWithItsPhasesPeriodsAndBlockedDates) {
    CalendarViewsFixture f;
    const QString calendarPhase = f.fixturePhaseUUID();
    // A period with a blocked date inside it gives the copy something to carry at the deepest
    // level.
    const QString period = f.addPeriod(calendarPhase, f.mainUnitUUID, QStringLiteral("03/03/2025"),
                                       QStringLiteral("03/31/2025"), true);
    f.block(period, QStringLiteral("03/12/2025"));
    f.file().execute(
        "UPDATE tblCalendar SET Title = 'Main', Description = 'Shoot' WHERE CalendarUUID = ?",
        {f.calendarUUID});
    // The boards use the calendar, so it cannot be deleted, but it can be copied.
    CalendarsList list(f.production());
    list.refreshView();
    const int row = list.rowOfCalendarUUID(f.calendarUUID);
    ASSERT_GE(row, 1);
    const CalendarsListButtons buttons = list.configureButtons(row);
    EXPECT_TRUE(buttons.add);
    EXPECT_TRUE(buttons.copy);
    EXPECT_FALSE(buttons.remove);

    const kestrin::CalendarPtr copy = list.copyCalendar(row);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->title(), QStringLiteral("Main Copy"));
    EXPECT_EQ(f.text("SELECT Title FROM tblCalendar WHERE CalendarUUID = ?", {copy->key()}),
              QStringLiteral("Main Copy"));
    EXPECT_EQ(copy->description(), QStringLiteral("Shoot"));
    EXPECT_EQ(copy->activeFlag(), 1);
    // The joins climb from blocked date to period to phase to calendar. One match therefore shows
    // that all three levels were copied and linked to each other; a date still tied to the
    // source's period would count for the source calendar instead.
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblCalendarDateBlocked b JOIN tblUnitCalendar u ON "
                        "u.UnitCalendarUUID = b.UnitCalendarUUID JOIN tblCalendarPhase p ON "
                        "p.CalendarPhaseUUID = u.CalendarPhaseUUID WHERE p.CalendarUUID = ? AND "
                        "substr(b.BlockedDate, 1, 10) = '2025-03-12'",
                        {copy->key()}),
              1);
    // A copy is used by no board: it may be deleted, and goes with everything under it.
    list.refreshView();
    // Looked up after the refresh, because the earlier row number belongs to the source calendar.
    const int copyRow = list.rowOfCalendarUUID(copy->key());
    ASSERT_GE(copyRow, 1);
    EXPECT_TRUE(list.configureButtons(copyRow).remove);
    ASSERT_TRUE(list.deleteCalendar(copyRow));
    // There is no refresh after the delete, so deleteCalendar itself must drop the row from the
    // list.
    EXPECT_EQ(list.rowOfCalendarUUID(copy->key()), -1);
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblCalendarPhase WHERE CalendarUUID = ? AND "
                        "DeletedFlag = 0",
                        {copy->key()}),
              0);
}

TEST(CalendarsListTest, SectionsAndButtonsFollowTheUser) {
    CalendarViewsFixture f;
    kestrin::Calendar inactive;
    inactive.setTitle(QStringLiteral("Old"));
    inactive.setActiveFlag(0);
    inactive.setProductionUUID(f.production().productionUUID());
    ASSERT_TRUE(inactive.insertIntoDatabase(f.production(), true));

    CalendarsList list(f.production());
    list.refreshView();
    // Owner: "Active", the active calendar, "Inactive", the inactive one.
    ASSERT_EQ(list.calendarEntities().size(), 4U);
    // Each section holds one calendar, which puts the headers at rows 0 and 2.
    EXPECT_EQ(list.calendarEntities()[0].sectionStatus, 1);
    EXPECT_EQ(list.calendarEntities()[2].sectionStatus, 2);
    // A header row hides copy and delete.
    const CalendarsListButtons onHeader = list.configureButtons(0);
    EXPECT_TRUE(onHeader.add);
    EXPECT_FALSE(onHeader.copy);
    EXPECT_FALSE(onHeader.remove);

    // Another user: no inactive section and no buttons at all.
    f.signInAs(f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Laine")));
    list.refreshView();
    // The inactive calendar is still in the file; the same list leaves it out once refreshed for
    // the new user.
    ASSERT_EQ(list.calendarEntities().size(), 2U);
    EXPECT_EQ(list.calendarEntities()[0].sectionStatus, 1);
    // Row 1 is a calendar, not a header, so the missing copy button comes from the user and not
    // from the kind of row.
    const CalendarsListButtons buttons = list.configureButtons(1);
    EXPECT_FALSE(buttons.add);
    EXPECT_FALSE(buttons.copy);
    EXPECT_FALSE(buttons.remove);
}

// The trigger's ABORT undoes only the refused insert. Calendar and phase rows written earlier in
// the save would stay unless the save itself rolls them back.
TEST(CalendarsListTest, ANewCalendarThatCannotBeWrittenLeavesNothingBehind) {
    CalendarViewsFixture f;
    f.listen(&kestrin::CalendarChanges::calendarAdded);
    // These counts have no DeletedFlag filter, so a leftover row that was merely flagged as
    // deleted would also fail the comparison.
    const qint64 calendars = f.integer("SELECT COUNT(*) FROM tblCalendar");
    const qint64 phases = f.integer("SELECT COUNT(*) FROM tblCalendarPhase");
    // The file refuses the periods, the last rows the new calendar writes.
    f.file().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblUnitCalendar BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    CalendarsList list(f.production());
    list.refreshView();
    const size_t rows = list.calendarEntities().size();
    EXPECT_FALSE(list.saveCalendar(QStringLiteral("Broken"), QString(), true, QDate(2026, 3, 2)));
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblCalendar"), calendars);
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblCalendarPhase"), phases);
    EXPECT_EQ(f.posted(&kestrin::CalendarChanges::calendarAdded), 0);
    list.refreshView();
    EXPECT_EQ(list.calendarEntities().size(), rows);
}

TEST(CalendarsListTest, AProductionWithoutCalendarsShowsOnlyTheActiveHeader) {
    test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    CalendarsList list(file.production());
    list.refreshView();
    // The active header is listed even with no calendars under it, while the inactive header is
    // not.
    ASSERT_EQ(list.calendarEntities().size(), 1U);
    EXPECT_EQ(list.calendarEntities()[0].sectionStatus, 1);
    EXPECT_FALSE(list.calendarAtRow(0));
    // Row 7 is past the end of the one-row list; like the header row, it must yield an empty
    // pointer.
    EXPECT_FALSE(list.calendarAtRow(7));
}

}  // namespace
}  // namespace tarvo
