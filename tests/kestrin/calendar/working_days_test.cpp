// The span of a calendar phase and the dates, working days and blocked days of shoot days, on
// real production files.

#include "calendar_fixture.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/calendar_phase.h"
#include "support/log_capture.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CalendarFixture;

// Weekday sets are bit masks with one bit for each day: 0 allows no working day and seven set bits
// allow the whole week.
constexpr unsigned kNoWeekday = 0;
constexpr unsigned kAllWeekdays = 0b1111111;

// The phase is looked up by key through the production. A missing phase is reported with EXPECT
// because ASSERT cannot be used in a function that returns a value, and the -1 then fails the
// caller's comparison instead of dereferencing null.
qint64 totalShootDaysOf(CalendarFixture& fixture) {
    const CalendarPhasePtr phase =
        getRecordForUUID<CalendarPhase>(fixture.production(), fixture.calendarPhaseUUID);
    EXPECT_TRUE(phase);
    return phase ? totalShootDays(fixture.production(), *phase) : -1;
}

// durationDays is the number of planned working days; expected is the number of calendar days from
// the start to the last of them, with both ends counted.
struct SpanCase {
    const char* name;
    const char* startDate;
    qint64 durationDays;
    unsigned weekdays;
    const char* blockedDate;  // on the main unit's first unit calendar; empty for none
    qint64 expected;
};

class TotalShootDays : public testing::TestWithParam<SpanCase> {};

TEST_P(TotalShootDays, CountsCalendarDaysToTheLastWorkingDay) {
    const SpanCase& span = GetParam();
    CalendarFixture fixture(QString::fromLatin1(span.startDate), span.durationDays);
    const auto period = fixture.addUnitCalendar(QStringLiteral("03/01/2024"),
                                                QStringLiteral("03/31/2024"), span.weekdays, true);
    // An empty string stands for no blocked date, so the calendar is left as it is.
    if (span.blockedDate[0] != '\0') {
        // The block covers only 14:00 to 18:00, yet the whole day is lost as a working day.
        fixture.addBlockedDate(period->key(), QString::fromLatin1(span.blockedDate),
                               QStringLiteral("14:00:00"), QStringLiteral("18:00:00"));
    }
    EXPECT_EQ(totalShootDaysOf(fixture), span.expected);
}

// With Wednesday 03/06 blocked, the five working days are 03/04, 03/05, 03/07, 03/08 and 03/11,
// and 03/11 is calendar day 8. Starting on Saturday 03/02, the one working day is Monday 03/04, so
// the span is 3 because the idle weekend at the start counts.
INSTANTIATE_TEST_SUITE_P(
    Spans, TotalShootDays,
    testing::Values(
        SpanCase{"MondayStartFiveDays", "03/04/2024", 5, CalendarFixture::kMondayToFriday, "", 5},
        SpanCase{"WednesdayBlocked", "03/04/2024", 5, CalendarFixture::kMondayToFriday,
                 "03/06/2024", 8},
        SpanCase{"SaturdayStartOneDay", "03/02/2024", 1, CalendarFixture::kMondayToFriday, "", 3},
        SpanCase{"MondayToSaturday", "03/04/2024", 6, CalendarFixture::kMondayToSaturday, "", 6},
        SpanCase{"NoPlannedDays", "03/04/2024", 0, CalendarFixture::kMondayToFriday, "", 0}),
    [](const testing::TestParamInfo<SpanCase>& spanCase) {
        // GoogleTest appends this name to the test's name, so it has to be unique and made of
        // letters, digits or underscores.
        return std::string(spanCase.param.name);
    });

// The unit calendar allows the whole week but ends on 03/29. Past it the count falls back to
// Monday to Friday, so its own weekdays no longer apply to the weekend that follows.
TEST(TotalShootDays, PastEveryUnitCalendarMondayToFridayCount) {
    CalendarFixture fixture(QStringLiteral("03/28/2024"), 4);  // a Thursday
    fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QStringLiteral("03/29/2024"),
                            kAllWeekdays, true);
    // Thursday and Friday, then the uncovered weekend is off: Monday and Tuesday, day 6.
    EXPECT_EQ(totalShootDaysOf(fixture), 6);
}

// 03/02 is a Saturday, and with no unit calendar at all the weekend is worked as well: Saturday to
// Tuesday makes 4. The fallback to Monday to Friday needs at least one unit calendar.
TEST(TotalShootDays, MainUnitWithoutUnitCalendarsCountsEveryDay) {
    CalendarFixture fixture(QStringLiteral("03/02/2024"), 4);
    EXPECT_EQ(totalShootDaysOf(fixture), 4);
}

// Blocked dates count only on the main unit's earliest calendar. Blocks on its later calendar and
// on another unit's calendar leave the span at 5, while one on the first calendar moves the end
// from 03/08 to 03/11, which is day 8.
TEST(TotalShootDays, OnlyTheFirstUnitCalendarsBlockedDatesCount) {
    CalendarFixture fixture(QStringLiteral("03/04/2024"), 5);
    // The later calendar is added first, so choosing the first one by order of insertion instead
    // of by date would pick the wrong one.
    const auto later = fixture.addUnitCalendar(QStringLiteral("03/20/2024"), QString(),
                                               CalendarFixture::kMondayToFriday, false);
    const auto first =
        fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QStringLiteral("03/19/2024"),
                                CalendarFixture::kMondayToFriday, true);
    const QString otherUnit = fixture.addUnit(QStringLiteral("Second Unit"), 2);
    const auto otherUnitCalendar = fixture.addUnitCalendar(
        QStringLiteral("03/01/2024"), QString(), CalendarFixture::kMondayToFriday, true, otherUnit);
    fixture.addBlockedDate(later->key(), QStringLiteral("03/05/2024"));
    fixture.addBlockedDate(otherUnitCalendar->key(), QStringLiteral("03/06/2024"));
    EXPECT_EQ(totalShootDaysOf(fixture), 5);
    fixture.addBlockedDate(first->key(), QStringLiteral("03/07/2024"));
    EXPECT_EQ(totalShootDaysOf(fixture), 8);
}

// The second calendar has no end and allows no weekday, so it covers all later dates and the
// Monday to Friday fallback never starts. The search has to notice this, or it would look in vain
// for the remaining 7 of the 10 planned days.
TEST(TotalShootDays, EndsWhenNoWorkingDayCanFollow) {
    CalendarFixture fixture(QStringLiteral("03/04/2024"), 10);
    fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QStringLiteral("03/06/2024"),
                            CalendarFixture::kMondayToFriday, true);
    fixture.addUnitCalendar(QStringLiteral("03/07/2024"), QString(), kNoWeekday, false);
    // The capture has to exist before the count runs, because the message is written during the
    // call.
    tarvo::test::LogCapture log;
    // Monday to Wednesday are worked, then no weekday ever is: the span ends on Wednesday.
    EXPECT_EQ(totalShootDaysOf(fixture), 3);
    EXPECT_TRUE(log.contains(QStringLiteral("No working day follows")));
}

// The search is bounded by kHorizonDays, so an absurd duration costs a limited number of steps and
// leaves a line in the log.
TEST(TotalShootDays, HugeDurationStopsAtTheHorizon) {
    CalendarFixture fixture(QStringLiteral("03/04/2024"), 1'000'000'000);
    fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QString(),
                            CalendarFixture::kMondayToFriday, true);
    tarvo::test::LogCapture log;
    const qint64 span = totalShootDaysOf(fixture);
    // The span ends on a working day, which may lie a little before the horizon if that falls on a
    // weekend. The test therefore accepts a range of a week and not one exact value.
    EXPECT_GT(span, WorkingDayCalendar::kHorizonDays - 7);
    EXPECT_LE(span, WorkingDayCalendar::kHorizonDays);
    EXPECT_FALSE(log.lines().isEmpty());
}

// Without a start date no weekday can be worked out, so the duration is returned as it is. Had the
// weekends been counted, 7 working days from a Monday would have given 9.
TEST(TotalShootDays, EmptyStartDateCountsEveryDay) {
    CalendarFixture fixture(QString(), 7);
    fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QString(),
                            CalendarFixture::kMondayToFriday, true);
    EXPECT_EQ(totalShootDaysOf(fixture), 7);
}

// The date is the phase start plus the day number minus 1, with weekends and blocked days
// included: day 30 from 03/01 is 03/30, a Saturday. Day 2 from 02/28 reaches the leap day.
TEST(ShootDayDates, DayNumbersCountCalendarDays) {
    CalendarFixture fixture(QStringLiteral("03/01/2024"));
    const QString first = fixture.addDay(1);
    const QString thirtieth = fixture.addDay(30);
    EXPECT_EQ(dateForStripBoardDayUUID(fixture.production(), first), QDate(2024, 3, 1));
    EXPECT_EQ(dateForStripBoardDayUUID(fixture.production(), thirtieth), QDate(2024, 3, 30));

    CalendarFixture leap(QStringLiteral("02/28/2024"));
    EXPECT_EQ(dateForStripBoardDayUUID(leap.production(), leap.addDay(2)), QDate(2024, 2, 29));
}

// A phase start moved inside a write transaction moves the dates it reads there, and back with its
// rollback.
TEST(ShootDayDates, DatesReadInAWriteTransactionGoBackWithItsRollback) {
    CalendarFixture fixture(QStringLiteral("03/01/2024"));
    const QString day = fixture.addDay(1);
    EXPECT_EQ(dateForStripBoardDayUUID(fixture.production(), day), QDate(2024, 3, 1));
    {
        Transaction transaction(fixture.production().database());
        fixture.setStartDate(QStringLiteral("04/01/2024"));
        // The read inside the transaction has to see the new start, although it is not yet
        // committed.
        EXPECT_EQ(dateForStripBoardDayUUID(fixture.production(), day), QDate(2024, 4, 1));
        transaction.rollback();
    }
    // A start date or day date remembered from inside the transaction would still give 04/01 here,
    // so whatever was read there must be dropped with the rollback.
    EXPECT_EQ(dateForStripBoardDayUUID(fixture.production(), day), QDate(2024, 3, 1));
}

// The board has no calendar, so no phase and no start date can be found for its day. Without a
// date the day counts as neither blocked nor off, and an unknown day key also gives an invalid
// date.
TEST(ShootDayDates, DayWithoutCalendarPhaseHasNoDate) {
    CalendarFixture fixture;
    const QString board = fixture.addStripBoard(fixture.mainUnitUUID, QString());
    const QString day = fixture.addDay(1, board);
    EXPECT_FALSE(dateForStripBoardDayUUID(fixture.production(), day).isValid());
    EXPECT_FALSE(isBlockedOrNonWorkingStripBoardDayUUID(fixture.production(), day));
    EXPECT_FALSE(dateForStripBoardDayUUID(fixture.production(), QStringLiteral("none")).isValid());
}

TEST(ShootDayDates, DayWhoseMidnightIsSkippedKeepsItsDate) {
    // Chile's clocks went from 00:00 to 01:00 on 09/05/2021.
    tarvo::test::ZoneGuard santiago("America/Santiago");
    // The phase starts one day before the change, so day 2 falls on the date that has no midnight.
    CalendarFixture fixture(QStringLiteral("09/04/2021"));
    const QString day = fixture.addDay(2);
    const QDate expected(2021, 9, 5);
    EXPECT_EQ(dateForStripBoardDayUUID(fixture.production(), day), expected);

    const auto found = getStripBoardDayForStripBoardUUIDWithDate(fixture.production(),
                                                                 fixture.stripBoardUUID, expected);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->key(), day);
    // The day has no 00:00, so the local time has to move to the first moment that exists, which
    // is 01:00. An invalid time here could not be matched to any day.
    const QDateTime dayStart = localDateTime(expected, QTime(0, 0));
    ASSERT_TRUE(dayStart.isValid());
    const auto byStart = getStripBoardDayForStripBoardUUIDWithDate(
        fixture.production(), fixture.stripBoardUUID, dayStart);
    ASSERT_TRUE(byStart);
    EXPECT_EQ(byStart->key(), day);
    // An hour after the start of the day is an ordinary time of day, and the lookup accepts only
    // the start itself.
    EXPECT_FALSE(getStripBoardDayForStripBoardUUIDWithDate(
        fixture.production(), fixture.stripBoardUUID, dayStart.addSecs(3600)));
}

// Day 3 from 10/27 is 10/29 whatever zone the machine is in, because dates are counted as calendar
// days and not as spans of hours.
TEST(ShootDayDates, OtherTimeZoneGivesTheSameDates) {
    tarvo::test::ZoneGuard tokyo("Asia/Tokyo");
    CalendarFixture fixture(QStringLiteral("10/27/2024"));
    EXPECT_EQ(dateForStripBoardDayUUID(fixture.production(), fixture.addDay(3)),
              QDate(2024, 10, 29));
}

// A day off repeats the number of the working day before it. Saturday 03/02 is 1, Sunday stays at
// 1, Monday is 2 and Tuesday is 3.
TEST(WorkingDays, SundayOffKeepsTheLastNumber) {
    CalendarFixture fixture(QStringLiteral("03/02/2024"));  // a Saturday
    fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QStringLiteral("03/31/2024"),
                            CalendarFixture::kMondayToSaturday, true);
    std::vector<QString> days;
    // The days are added from the last to the first and each is put at the front, so the vector
    // runs from day 1 to day 4 while the rows were made in reverse. Numbering by order of creation
    // would fail.
    for (qint64 number = 4; number >= 1; --number) {
        days.insert(days.begin(), fixture.addDay(number));
    }
    std::vector<qint64> numbers;
    for (const QString& day : days) {
        numbers.push_back(workingDayForStripBoardDayUUID(fixture.production(), day));
    }
    EXPECT_EQ(numbers, (std::vector<qint64>{1, 1, 2, 3}));
}

// The phase starts on 03/01, so the day number is also the day of the month. From 03/05 to 03/10
// both unit calendars cover the date, and the one that starts earlier decides.
TEST(WorkingDays, WeekdaysCoveringAndBlockedDates) {
    CalendarFixture fixture(QStringLiteral("03/01/2024"));  // a Friday
    const auto main =
        fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QStringLiteral("03/10/2024"),
                                CalendarFixture::kMondayToFriday, true);
    const auto second =
        fixture.addUnitCalendar(QStringLiteral("03/05/2024"), QString(), kAllWeekdays, false);
    fixture.addBlockedDate(main->key(), QStringLiteral("03/04/2024"));
    fixture.addBlockedDate(second->key(), QStringLiteral("03/12/2024"));
    Production& production = fixture.production();
    // Each call adds a shoot day with that number and asks about it at once.
    const auto blockedOrOff = [&](qint64 number) {
        return isBlockedOrNonWorkingStripBoardDayUUID(production, fixture.addDay(number));
    };
    EXPECT_FALSE(blockedOrOff(1));   // Friday
    EXPECT_TRUE(blockedOrOff(2));    // Saturday off
    EXPECT_TRUE(blockedOrOff(4));    // Monday blocked on the main unit calendar
    EXPECT_TRUE(blockedOrOff(9));    // Saturday: the earlier unit calendar decides
    EXPECT_FALSE(blockedOrOff(11));  // Monday after the main one ended: the open one covers it
    EXPECT_FALSE(blockedOrOff(12));  // blocked on the second unit calendar only
    const QString saturday = fixture.addDay(2);
    // A weekday off is not a block: this query looks only at blocked dates, while the combined one
    // above also judges the weekday.
    EXPECT_FALSE(isBlockedStripBoardDayUUID(production, saturday));

    fixture.file().execute("UPDATE tblStripBoardDay SET NonShootingDayFlag = 1");
    // The update went straight to the file, so records already in memory would still hold the old
    // flag; dropping them makes the next query read again.
    production.removeAllObjects();
    EXPECT_FALSE(isBlockedOrNonWorkingStripBoardDayUUID(production, fixture.addDay(1)));
}

// Day 3 is Sunday 03/03, the last covered date, and is worked. Day 4 is a Monday but lies past the
// last calendar and is off, whereas the count of total shoot days falls back to Monday to Friday
// there.
TEST(WorkingDays, DayAfterEveryUnitCalendarIsOff) {
    CalendarFixture fixture(QStringLiteral("03/01/2024"));
    fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QStringLiteral("03/03/2024"),
                            kAllWeekdays, true);
    EXPECT_FALSE(isBlockedOrNonWorkingStripBoardDayUUID(fixture.production(), fixture.addDay(3)));
    EXPECT_TRUE(isBlockedOrNonWorkingStripBoardDayUUID(fixture.production(), fixture.addDay(4)));
}

// Blocking is repeatable: the second call succeeds as well but must not add a second live row. One
// deletion is then enough to make the day workable again.
TEST(BlockedDays, BlockTwiceThenUnblock) {
    CalendarFixture fixture(QStringLiteral("03/04/2024"));
    const auto main = fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QString(),
                                              CalendarFixture::kMondayToFriday, true);
    const QString day = fixture.addDay(2);
    Production& production = fixture.production();
    EXPECT_FALSE(isBlockedStripBoardDayUUID(production, day));
    EXPECT_TRUE(blockDateForStripBoardDayUUID(production, day));
    EXPECT_TRUE(blockDateForStripBoardDayUUID(production, day));
    // Day 2 of a phase that starts on 03/04 is 03/05, stored with the time 00:00:00. Deleted rows
    // are left out of the count, so it covers only blocks in force.
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT COUNT(*) FROM tblCalendarDateBlocked WHERE UnitCalendarUUID = ? "
                  "AND BlockedDate = '2024-03-05 00:00:00' AND DeletedFlag = 0",
                  {main->key()}),
              1);
    EXPECT_TRUE(isBlockedStripBoardDayUUID(production, day));
    EXPECT_TRUE(isBlockedOrNonWorkingStripBoardDayUUID(production, day));
    EXPECT_TRUE(deleteBlockedDateForStripBoardDayUUID(production, day));
    EXPECT_FALSE(isBlockedStripBoardDayUUID(production, day));
    EXPECT_FALSE(isBlockedOrNonWorkingStripBoardDayUUID(production, day));
}

TEST(ShootDayDates, LookupsByDate) {
    CalendarFixture fixture(QStringLiteral("03/04/2024"));
    const QString first = fixture.addDay(1);
    const QString second = fixture.addDay(2);
    Production& production = fixture.production();
    // The lookup takes just a date and searches the main unit's board: 03/05 is day 2. A date with
    // no shoot day, such as 03/09 below, gives null.
    const auto found = stripBoardDayForDateForMainUnit(production, QDate(2024, 3, 5));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->key(), second);
    // A time of day other than the start of the day finds nothing, even though 03/04 itself has a
    // shoot day.
    const QDateTime withTime = localDateTime(QDate(2024, 3, 4), QTime(9, 30));
    EXPECT_FALSE(
        getStripBoardDayForStripBoardUUIDWithDate(production, fixture.stripBoardUUID, withTime));
    EXPECT_FALSE(stripBoardDayForDateForMainUnit(production, QDate(2024, 3, 9)));
    const auto byMidnight = getStripBoardDayForStripBoardUUIDWithDate(
        production, fixture.stripBoardUUID, localDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    ASSERT_TRUE(byMidnight);
    EXPECT_EQ(byMidnight->key(), first);
}

// Two boards share the calendar, so their days can fall on the same date and the unit's sort order
// has to break the tie.
TEST(ShootDayDates, SortByDateThenUnit) {
    CalendarFixture fixture(QStringLiteral("03/04/2024"));
    Production& production = fixture.production();
    const QString secondUnit = fixture.addUnit(QStringLiteral("Second Unit"), 0);
    const QString secondBoard = fixture.addStripBoard(secondUnit, fixture.calendarUUID, 2);
    const auto later = getRecordForUUID<StripBoardDay>(production, fixture.addDay(2));
    const auto earlier =
        getRecordForUUID<StripBoardDay>(production, fixture.addDay(1, secondBoard));
    // This is day 2 on the second unit's board, 03/05, the same date as the main unit's day 2.
    const auto sameDateOtherUnit =
        getRecordForUUID<StripBoardDay>(production, fixture.addDay(2, secondBoard));
    EXPECT_EQ(sortByDate(production, *earlier, *later), -1);
    EXPECT_EQ(sortByDate(production, *later, *earlier), 1);
    // The main unit has SortOrder 1, the second unit 0.
    EXPECT_EQ(sortByDate(production, *sameDateOtherUnit, *later), -1);
    EXPECT_EQ(sortByDate(production, *later, *sameDateOtherUnit), 1);
    // A day compared with itself gives 1 and not 0, so a caller that sorts may rely only on a
    // negative result to mean before.
    EXPECT_EQ(sortByDate(production, *later, *later), 1);
}

}  // namespace
}  // namespace kestrin
