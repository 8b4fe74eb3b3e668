// Tests of the day breaks of a stripboard on real files: the estimate from the strips' durations,
// the run of days made ahead of the strips, inserting a day break into the rows (without and with
// a calendar), the trim of empty trailing days and what the insert-day-breaks command decides.

#include "app/stripboard/day_break_estimate.h"
#include "app/stripboard/day_break_insertion.h"
#include "app/stripboard/schedule_insert_commands.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using Kind = InsertDayBreaksDecision::Kind;
using test::ScheduleFixture;

// Runs the day-break code on schedules opened from real files, through two entry points.
// DayBreakEstimate decides what the command offers and makes the run of days, while
// ScheduleInsertCommands splits the rows at a given index. A test lays out days and strips first
// and opens the schedule afterwards, then checks the file through SQL and, in several tests, the
// rows in memory against the file's own listing. Boards with a unit calendar and boards without
// one follow different rules, so most cases here have a counterpart on the other side.
class DayBreaksTest : public ::testing::Test {
protected:
    // The day of each strip, by the day's phase day number, in row order of the titles given.
    QList<qint64> daysOf(const QStringList& titles) {
        // The strip is looked up by title alone, not by board, so a title must be unique within a
        // test's file. Deleted links and deleted days are left out, so a strip that has moved is
        // found on its present day and not on the one it left.
        QList<qint64> days;
        for (const QString& title : titles) {
            days.append(f.count(
                "SELECT d.PhaseDayNumber FROM tblStripBoardDayStrip l JOIN tblStrip s ON "
                "s.StripUUID = l.StripUUID JOIN tblStripBoardDay d ON d.StripBoardDayUUID = "
                "l.StripBoardDayUUID WHERE s.Title = ? AND l.DeletedFlag = 0 AND d.DeletedFlag = 0",
                {title}));
        }
        return days;
    }

    // GoogleTest builds a new fixture object for each test, so days, settings and titles such as
    // "A" do not carry over from one test to the next.
    ScheduleFixture f;
};

TEST_F(DayBreaksTest, SixtyMinuteStripsMakeEightADayAndAStripEndingAtTheLimitStays) {
    // The setting holds hours and the limit is in minutes: 8.0 hours make 480. Eight strips of 60
    // reach exactly 480 and stay together; the ninth would make 540 and opens the next day, so 20
    // strips split into 8, 8 and 4.
    const QString board = f.boardWithoutCalendar();
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("8.0"),
                                   QString::fromLatin1(kestrin::TRDefaultStripBoardHoursPerDay));
    const QString day = f.day(board, 1, 1);
    QStringList titles;
    for (int i = 0; i < 20; ++i) {
        titles.append(QStringLiteral("S%1").arg(i));
        f.place(f.strip(titles.back(), 1, 60), day, i + 1);
    }
    const auto schedule = f.open(board);
    DayBreakEstimate estimate(*schedule);
    EXPECT_EQ(estimate.decide().kind, Kind::EstimateDayBreaks);
    EXPECT_FLOAT_EQ(estimate.dayLimitMinutes(), 480.0f);
    ASSERT_TRUE(estimate.calculateDayBreaks());
    const QList<qint64> days = daysOf(titles);
    // The parentheses matter: QList<qint64>(8, 1) is eight copies of 1, where braces would make
    // the two-element list 8, 1.
    EXPECT_EQ(days.mid(0, 8), QList<qint64>(8, 1));
    EXPECT_EQ(days.mid(8, 8), QList<qint64>(8, 2));
    EXPECT_EQ(days.mid(16, 4), QList<qint64>(4, 3));
    // The file was checked above; this checks that the open schedule's rows were brought up to
    // date with it.
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board));
}

TEST_F(DayBreaksTest, OnlyTheFirstStripOfADayCountsItsSetUpAndOneMinuteMoreOpensADay) {
    // The set-up is the last argument of strip(), after the duration. Were the 45 of "Fills"
    // counted, day 1 would reach 525 and the strip would move on. Day 2 holds 45 + 1 + 400 = 446;
    // with the set-up of "Next" it would be 491, past the 480, and a third day would open.
    const QString board = f.boardWithoutCalendar();
    const QString day = f.day(board, 1, 1);
    // 8 hours: 30 set-up + 200, then 250 fills the day exactly; 1 more minute goes on and opens
    // day 2 with its 45 set-up; 400 more fit there, as their own set-up is not counted.
    f.place(f.strip("First", 1, 200, 30), day, 1);
    f.place(f.strip("Fills", 1, 250, 45), day, 2);
    f.place(f.strip("Over", 1, 1, 45), day, 3);
    f.place(f.strip("Next", 1, 400, 45), day, 4);
    const auto schedule = f.open(board);
    ASSERT_TRUE(DayBreakEstimate(*schedule).calculateDayBreaks());
    EXPECT_EQ(daysOf({"First", "Fills", "Over", "Next"}), (QList<qint64>{1, 1, 2, 2}));
}

TEST_F(DayBreaksTest, CalendarModeMakesElevenDaysForTenWorkingDaysWithTwoBlockedDates) {
    // 03/03/2025 is a Monday; weekdays Monday to Sunday all work, two dates blocked.
    const QString period = f.unitCalendar("03/03/2025", "03/31/2025", 10.0f, 0x7F);
    f.block(period, "03/05/2025");
    f.block(period, "03/08/2025");
    // The phase length is set directly, so it is 10 working days whatever the period's dates would
    // give. Days 3 and 6 are blocked, so the tenth working day is day 12: days 2 to 12 are the 11
    // counted below.
    f.file().execute("UPDATE tblCalendarPhase SET DurationDays = 10");
    const QString day = f.day(f.boardA, 1, 1);
    f.place(f.strip("Untimed"), day, 1);
    const auto schedule = f.open(f.boardA);
    DayBreakEstimate estimate(*schedule);
    ASSERT_EQ(estimate.decide().kind, Kind::InsertDayBreaksOnly);
    // Zero is passed because the number of days comes from the calendar phase here; compare the
    // board without a calendar, which is given the 30 it was offered.
    ASSERT_TRUE(estimate.insertDayBreaksWithDays(0));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                      "DeletedFlag = 0 AND PhaseDayNumber > 1",
                      {f.boardA}),
              11);
    // The two blocked dates still get a day each, with accounting number 0, so phase day numbers
    // run on while accounting numbers skip them.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                      "PhaseDayNumber > 1 AND AccountingDayNumber = 0",
                      {f.boardA}),
              2);
    EXPECT_EQ(f.count("SELECT MIN(AccountingDayNumber) FROM tblStripBoardDay WHERE "
                      "StripBoardUUID = ? AND PhaseDayNumber > 1 AND AccountingDayNumber > 0",
                      {f.boardA}),
              2);
    EXPECT_EQ(f.count("SELECT MAX(AccountingDayNumber) FROM tblStripBoardDay WHERE "
                      "StripBoardUUID = ?",
                      {f.boardA}),
              10);
    // The untimed strip started on day 1 and ends up on the last day made, leaving the new days
    // empty ahead of it.
    EXPECT_EQ(daysOf({"Untimed"}), QList<qint64>{12});
}

TEST_F(DayBreaksTest, CalendarModeWithAHolidayEndsOnTheWorkingDayAfterThePeriod) {
    // Four weeks of Monday to Friday give the 20 days of the phase; a holiday leaves 19 inside
    // the period, so the 20th working day is the Monday after it, as the board's numbering has it.
    const QString period = f.unitCalendar("03/03/2025", "03/28/2025", 10.0f);
    // 03/12/2025 is a Wednesday, so blocking it really takes a working day away; a weekend date
    // would change nothing.
    f.block(period, "03/12/2025");
    const kestrin::StripPtr untimed = f.strip("Untimed");
    f.place(untimed, f.day(f.boardA, 1, 1), 1);
    const auto schedule = f.open(f.boardA);
    ASSERT_TRUE(DayBreakEstimate(*schedule).insertDayBreaksWithDays(0));
    // 03/31/2025 is day 29.
    EXPECT_EQ(f.count("SELECT MAX(PhaseDayNumber) FROM tblStripBoardDay WHERE StripBoardUUID = ? "
                      "AND DeletedFlag = 0",
                      {f.boardA}),
              29);
    EXPECT_EQ(daysOf({"Untimed"}), QList<qint64>{29});
    EXPECT_EQ(f.accountingDayNumber(f.linkDay(untimed->stripUUID())), 20);
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(f.boardA));
}

TEST_F(DayBreaksTest, CalendarModeStopsWhenTheUnitCalendarWorksNoWeekday) {
    // With the weekday mask at 0x00 no date can count towards the 10 working days, so a loop
    // waiting for the tenth would never end. The call must return, report success and leave fewer
    // than 10 day rows, deleted ones included.
    f.unitCalendar("03/03/2025", "03/05/2025", 10.0f, 0x00);
    f.file().execute("UPDATE tblCalendarPhase SET DurationDays = 10");
    const QString day = f.day(f.boardA, 1, 1);
    f.place(f.strip("Untimed"), day, 1);
    const auto schedule = f.open(f.boardA);
    ASSERT_TRUE(DayBreakEstimate(*schedule).insertDayBreaksWithDays(0));
    EXPECT_LT(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ?", {f.boardA}),
              10);
}

TEST_F(DayBreaksTest, WithoutACalendarOrAnyCalendarThirtyDaysAreOffered) {
    const QString board = f.boardWithoutCalendar();
    const QString day = f.day(board, 1, 1);
    f.place(f.strip("Untimed"), day, 1);
    // A board without a calendar of its own is not enough for this case: the calendars in the file
    // are deleted as well, before the schedule is opened.
    f.file().execute("UPDATE tblCalendar SET DeletedFlag = 1");
    const auto schedule = f.open(board);
    const InsertDayBreaksDecision decision = DayBreakEstimate(*schedule).decide();
    ASSERT_EQ(decision.kind, Kind::Insert30DayBreaksOnly);
    EXPECT_EQ(decision.days, 30);
    // A second estimate object does the work, so the number of days has to be handed over from the
    // decision. The existing day 1 is one of the 30, which is why the strip lands on day 30 and
    // not 31.
    ASSERT_TRUE(DayBreakEstimate(*schedule).insertDayBreaksWithDays(decision.days));
    EXPECT_EQ(daysOf({"Untimed"}), QList<qint64>{30});
}

TEST_F(DayBreaksTest, ABoardWithTwoDaysAsksToClearItsDayBreaks) {
    const QString board = f.boardWithoutCalendar();
    f.place(f.strip("A", 1, 60), f.day(board, 1, 1), 1);
    f.place(f.strip("B", 1, 60), f.day(board, 2, 2), 1);
    // Both strips have durations, yet the second day decides: clearing is asked before any
    // estimate is offered. The pointer from open() lives only to the end of this statement, so
    // decide() is called within it.
    EXPECT_EQ(DayBreakEstimate(*f.open(board)).decide().kind, Kind::ClearDayBreaks);
}

TEST_F(DayBreaksTest, DayBreakMidDayWithoutCalendarMovesTheStripsBelowToTheNewDay) {
    const QString board = f.boardWithoutCalendar();
    const QString day1 = f.day(board, 1, 1);
    const QString day2 = f.day(board, 2, 2);
    f.place(f.strip("A"), day1, 1);
    f.place(f.strip("B"), day1, 2);
    f.place(f.strip("C"), day1, 3);
    // The last argument places the strip below the end-of-day row, where the sort order starts
    // again at 1.
    f.place(f.strip("After"), day1, 1, 1);
    f.place(f.strip("D"), day2, 1);
    const auto schedule = f.open(board);
    // Rows: 0 day 1, 1 A, 2 B, 3 C, 4 end 1, 5 After, 6 day 2, 7 D, 8 end 2.
    ASSERT_TRUE(ScheduleInsertCommands(*schedule).insertDayBreak(1));  // below A
    EXPECT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"day 1", "A", "end 1", "day 2", "B", "C", "end 2", "After", "day 3", "D",
                           "end 3"}));
    // "After" goes to the new day along with B and C, unlike on a board with a calendar. The old
    // day 2 keeps its record and is renumbered 3, and C, third on day 1, becomes second on its new
    // day.
    EXPECT_EQ(daysOf({"A", "B", "C", "After", "D"}), (QList<qint64>{1, 2, 2, 2, 3}));
    EXPECT_EQ(f.phaseDayNumber(day2), 3);
    EXPECT_EQ(
        f.linkSortOrder(f.file().queryText("SELECT StripUUID FROM tblStrip WHERE Title = 'C'")), 2);
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board));
}

TEST_F(DayBreaksTest, InsertingAboveDayOneMakesAnEmptyDayZero) {
    const QString board = f.boardWithoutCalendar();
    const QString day1 = f.day(board, 1, 1);
    f.place(f.strip("A"), day1, 1);
    const auto schedule = f.open(board);
    // Row -1 stands for the place above the first row. The new day takes number 0, so day 1 keeps
    // its number instead of being pushed to 2.
    ASSERT_TRUE(ScheduleInsertCommands(*schedule).insertDayBreak(-1));
    EXPECT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"day 0", "end 0", "day 1", "A", "end 1"}));
    EXPECT_EQ(f.phaseDayNumber(day1), 1);
}

TEST_F(DayBreaksTest, ADayAddedAfterTheLastRowWithoutCalendarIsTrimmedAgain) {
    const QString board = f.boardWithoutCalendar();
    const QString day1 = f.day(board, 1, 1);
    f.place(f.strip("A"), day1, 1);
    const auto schedule = f.open(board);
    // The index is that of the last row, "end 1", so the new day would follow it with no strips.
    // The command still returns true although the trim leaves the board as it was.
    ASSERT_TRUE(ScheduleInsertCommands(*schedule).insertDayBreak(schedule->entities().size() - 1));
    EXPECT_EQ(ScheduleFixture::listing(*schedule), (QStringList{"day 1", "A", "end 1"}));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                      "DeletedFlag = 0",
                      {board}),
              1);
}

TEST_F(DayBreaksTest, WithACalendarStripsAfterTheEndOfDayRowStayOnTheSplitDay) {
    f.unitCalendar("03/03/2025", "03/31/2025", 8.0f);
    const QString day1 = f.day(f.boardA, 1, 1);
    f.place(f.strip("A"), day1, 1);
    f.place(f.strip("B"), day1, 2);
    f.place(f.strip("After"), day1, 1, 1);
    const auto schedule = f.open(f.boardA);
    ASSERT_TRUE(ScheduleInsertCommands(*schedule).insertDayBreak(1));
    // The recount gives the phase its 20 working days; the rows show the days it added.
    EXPECT_EQ(ScheduleFixture::listing(*schedule).mid(0, 7),
              (QStringList{"day 1", "A", "end 1", "After", "day 2", "B", "end 2"}));
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(f.boardA));
    EXPECT_EQ(daysOf({"A", "After", "B"}), (QList<qint64>{1, 1, 2}));
    EXPECT_EQ(f.linkAfterEndOfDay(f.file().queryText("SELECT StripUUID FROM tblStrip WHERE "
                                                     "Title = 'After'")),
              1);
}

TEST_F(DayBreaksTest, WithACalendarStripsShiftedOntoAWeekendGoOnToMonday) {
    // Friday 03/07 is day 5; inserting before it moves its strips to Saturday, a day off.
    f.unitCalendar("03/03/2025", "03/31/2025", 8.0f);
    QStringList days;
    for (int n = 1; n <= 8; ++n) {
        // Days 1 to 5 are working days 1 to 5, days 6 and 7 are the weekend with 0, and day 8 is
        // working day 6.
        const qint64 working = n <= 5 ? n : (n == 8 ? 6 : 0);
        days.append(f.day(f.boardA, n, working));
    }
    f.place(f.strip("Friday"), days[4], 1);
    f.place(f.strip("Monday"), days[7], 1);
    const auto schedule = f.open(f.boardA);
    // Weekend days must be among the rows here, and the refresh rebuilds the rows after the
    // switch.
    schedule->setShowingNonWorkingDays(true);
    schedule->refreshScheduledItems();
    const int fridayRow = schedule->entities().firstDayRow(days[4]);
    // A break goes in below the given row, so the row just above Friday's puts the new day in
    // front of it.
    ASSERT_TRUE(ScheduleInsertCommands(*schedule).insertDayBreak(fridayRow - 1));
    // The new day is Friday; the old Friday is Saturday now, so its strip goes on to Monday (day
    // 8), and the strip of the old Monday is on Tuesday.
    EXPECT_EQ(daysOf({"Friday", "Monday"}), (QList<qint64>{8, 9}));
    // The old Friday's record is now day 6, a Saturday, so it has lost its accounting number.
    EXPECT_EQ(f.accountingDayNumber(days[4]), 0);
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(f.boardA));
}

TEST_F(DayBreaksTest, HasStripsIsNoForTheLastDayAndADayFollowedByADay) {
    const QString board = f.boardWithoutCalendar();
    // Without end-of-day rows the listing is day 1, day 2, A, day 3. Day 1 is followed directly by
    // another day, day 2 by a strip and day 3 by nothing, which covers the three answers below.
    f.setEndOfDayRows(false);
    const QString day1 = f.day(board, 1, 1);
    const QString day2 = f.day(board, 2, 2);
    const QString day3 = f.day(board, 3, 3);
    f.place(f.strip("A"), day2, 1);
    const auto schedule = f.open(board);
    DayBreakEstimate estimate(*schedule);
    EXPECT_FALSE(estimate.hasStripsForStripBoardDayUUID(day1));
    EXPECT_TRUE(estimate.hasStripsForStripBoardDayUUID(day2));
    EXPECT_FALSE(estimate.hasStripsForStripBoardDayUUID(day3));
}

}  // namespace
}  // namespace tarvo
