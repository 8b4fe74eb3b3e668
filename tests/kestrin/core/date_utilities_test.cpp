// Tests of the date utilities: day arithmetic counted from day 1, days between dates, weekdays,
// taking the time off and setting it, the local shift, typed dates and times, and days whose
// midnight daylight saving skips.

#include "kestrin/core/date_utilities.h"

#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "support/zone_guard.h"

using namespace kestrin;
using tarvo::test::ZoneGuard;

namespace {

// Qt::LocalTime means the zone of the running process, so the expected values in these tests hold
// for a run in Helsinki time unless a test sets another zone.
QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

}  // namespace

TEST(DateUtilities, DayArithmetic) {
    const QDateTime start = local(2024, 3, 5, 17, 45);
    // Day 1 is the start itself, so the days added are the number less one: day 8 from March 5
    // adds 7 and gives March 12, day 0 goes back to March 4. The time of day, 17:45, comes along
    // unchanged.
    EXPECT_EQ(dateWithDays(1, start), start);
    EXPECT_EQ(dateWithDays(0, start), local(2024, 3, 4, 17, 45));
    EXPECT_EQ(dateWithDays(8, start), local(2024, 3, 12, 17, 45));
    // Across the change to summer time (Helsinki, 2024-03-31) the time of day stays.
    EXPECT_EQ(dateWithDays(28, start), local(2024, 4, 1, 17, 45));
    // Taking one from the smallest qint64 would overflow, which is undefined for signed numbers.
    // Both extremes must come back as an invalid date-time instead of a wrapped one.
    EXPECT_FALSE(dateWithDays(std::numeric_limits<qint64>::min(), start).isValid());
    EXPECT_FALSE(dateWithDays(std::numeric_limits<qint64>::max(), start).isValid());
    EXPECT_FALSE(dateWithDays(1, QDateTime()).isValid());
}

TEST(DateUtilities, CountingDays) {
    const QDateTime day = local(2024, 3, 10, 9);
    // The count includes both ends and looks at calendar dates, not elapsed hours: 09:00 to 00:30
    // the next day is 15.5 hours, yet it counts 2. It is the reverse of dateWithDays, so the same
    // day is 1 and the day before is 0.
    EXPECT_EQ(daysToDate(day, local(2024, 3, 10, 23)), 1);
    EXPECT_EQ(daysToDate(day, local(2024, 3, 11, 0, 30)), 2);
    EXPECT_EQ(daysToDate(day, local(2024, 3, 9, 23)), 0);
    EXPECT_EQ(daysBetweenDate(day, local(2024, 3, 10, 1)), 0);
    // Two hours apart but over midnight, so this is one day. The result is signed, as the next
    // line shows with -10.
    EXPECT_EQ(daysBetweenDate(local(2024, 3, 10, 23), local(2024, 3, 11, 1)), 1);
    EXPECT_EQ(daysBetweenDate(local(2024, 3, 11), local(2024, 3, 1)), -10);
    // March 2024 has 743 hours in Helsinki because of the lost hour; dividing elapsed time by 24
    // would give 30.
    EXPECT_EQ(daysBetweenDate(local(2024, 3, 1), local(2024, 4, 1)), 31);  // across DST
    EXPECT_EQ(daysBetweenDate(QDateTime(), day), 0);
}

TEST(DateUtilities, WeekdaysAndTimeOfDay) {
    // Numbering runs from Sunday 1 to Saturday 7, unlike QDate::dayOfWeek(), where Monday is 1 and
    // Sunday 7. That leaves 0 free to mean an invalid date.
    EXPECT_EQ(weekday(local(2024, 3, 3)), 1);  // Sunday
    EXPECT_EQ(weekday(local(2024, 3, 9)), 7);  // Saturday
    EXPECT_EQ(weekDayForDate(local(2024, 3, 4)), 2);
    EXPECT_EQ(weekday(QDateTime()), 0);
    // 23:30 UTC on a Saturday is already Sunday in Helsinki.
    EXPECT_EQ(weekday(QDateTime(QDate(2024, 3, 9), QTime(23, 30), Qt::UTC)), 1);
    EXPECT_EQ(justDateFromDate(local(2024, 3, 5, 17, 45)), local(2024, 3, 5));
}

TEST(DateUtilities, SettingATime) {
    const QDateTime date = local(2024, 3, 5, 17, 45, 12);
    EXPECT_EQ(dateTimeFromDate(date, ""), date);
    EXPECT_EQ(dateTimeFromDate(date, "7:30"), local(2024, 3, 5, 7, 30));
    EXPECT_EQ(dateTimeFromDate(date, "19:05"), local(2024, 3, 5, 19, 5));
    EXPECT_EQ(dateTimeFromDate(date, "9"), local(2024, 3, 5, 9, 0));
    // Hours outside the day carry over: 25:10 is 25 hours 10 minutes after midnight of March 5. In
    // -1:30 the minus belongs to the hour alone, so -60 + 30 minutes gives 23:30 on the day
    // before.
    EXPECT_EQ(dateTimeFromDate(date, "25:10"), local(2024, 3, 6, 1, 10));
    EXPECT_EQ(dateTimeFromDate(date, "-1:30"), local(2024, 3, 4, 23, 30));
    // Parts that are no numbers count as 0, which leaves midnight, while an empty text above keeps
    // the date with its time and seconds.
    EXPECT_EQ(dateTimeFromDate(date, "x:y"), local(2024, 3, 5));
    EXPECT_TRUE(dateTimeFromDate(date, "99999999999:99999999999").isValid());
}

TEST(DateUtilities, ShiftByLocalOffset) {
    const QDateTime winter(QDate(2024, 1, 10), QTime(12, 0), Qt::UTC);
    // The result is a later instant, not the same instant shown in another zone: QDateTime
    // compares instants, and this one is two hours on. The offset is that of the date itself, 2
    // hours in January and 3 in July.
    EXPECT_EQ(toLocalTime(winter), winter.addSecs(2 * 3600));
    const QDateTime summer(QDate(2024, 7, 10), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(toLocalTime(summer), summer.addSecs(3 * 3600));
}

TEST(DateUtilities, TypedDates) {
    // Where both readings are possible the month comes first, so 03/05/2024 is March 5. 25 can't
    // be a month, so 25/12/2024 is read day first.
    const std::pair<const char*, QDate> cases[] = {
        {"3/5/24", QDate(2024, 3, 5)},         // short style
        {"March 5, 2024", QDate(2024, 3, 5)},  // long style
        {"Tuesday, March 5, 2024", QDate(2024, 3, 5)},
        {"Mar 5, 2024", QDate(2024, 3, 5)},  // medium style
        {"03/05/2024", QDate(2024, 3, 5)},
        {"25/12/2024", QDate(2024, 12, 25)},  // day first
        {"03052024", QDate(2024, 3, 5)},
    };
    for (const auto& [text, day] : cases) {
        const auto date = dateFromStringMultipleFormats(text);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_EQ(*date, QDateTime(day, QTime(0, 0), Qt::LocalTime)) << text;
    }
    // 31/31/2024 fails in either order, and text left over after a date makes the whole input
    // unreadable, unlike the time "19:30 call" below.
    for (const char* bad : {"", "tomorrow", "31/31/2024", "2024", "03/05/2024 junk"}) {
        EXPECT_FALSE(dateFromStringMultipleFormats(bad).has_value()) << bad;
    }
}

TEST(DateUtilities, TypedTimes) {
    const std::pair<const char*, QTime> cases[] = {
        {"7:30 PM", QTime(19, 30)}, {"07 PM", QTime(19, 0)},   {"7pm", QTime(19, 0)},
        {"19:30", QTime(19, 30)},   {"9:30", QTime(9, 30)},    {"19:30 call", QTime(19, 30)},
        {"00:15", QTime(0, 15)},    {"12:00 AM", QTime(0, 0)},
    };
    for (const auto& [text, time] : cases) {
        const auto reading = timeFromStringMultipleFormats(text);
        ASSERT_TRUE(reading.has_value()) << text;
        // Only the time of day is compared; what date the reading carries is left open here.
        EXPECT_EQ(reading->time(), time) << text;
    }
    // Hours and minutes out of range are refused here, whereas dateTimeFromDate carries them into
    // the next day.
    for (const char* bad : {"", "noon", "25:00", "7:75", "::"}) {
        EXPECT_FALSE(timeFromStringMultipleFormats(bad).has_value()) << bad;
    }
}

// Santiago's clocks skipped from 2021-09-05 00:00 to 01:00: the day must neither vanish nor slip.
TEST(DateUtilities, KeepsDaysWhoseMidnightIsSkipped) {
    // The guard must stand before the dates below, since they are built in the local zone.
    ZoneGuard guard("America/Santiago");
    const QDate skipped(2021, 9, 5);
    const QDateTime before(QDate(2021, 9, 4), QTime(0, 0), Qt::LocalTime);
    const QDateTime next = dateWithDays(2, before);
    ASSERT_TRUE(next.isValid());
    EXPECT_EQ(next.date(), skipped);
    // Day 3 is at 00:00 again: the hour lost on the skipped day must not stick to the days after
    // it.
    EXPECT_EQ(dateWithDays(3, before).date(), QDate(2021, 9, 6));
    EXPECT_EQ(dateWithDays(3, before).time(), QTime(0, 0));

    const QDateTime noon(skipped, QTime(12, 0), Qt::LocalTime);
    const QDateTime start = justDateFromDate(noon);
    ASSERT_TRUE(start.isValid());
    EXPECT_EQ(start.date(), skipped);
    EXPECT_EQ(start.time(), QTime(1, 0));
    EXPECT_EQ(daysBetweenDate(before, noon), 1);
    // 0:30 lies inside the skipped hour, so no such local time exists; what matters is that the
    // day stays September 5.
    EXPECT_EQ(dateTimeFromDate(noon, "0:30").date(), skipped);

    const auto typed = dateFromStringMultipleFormats("09/05/2021");
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(typed->date(), skipped);
}
