// Tests of the display texts of dates in the pinned en_US locale: day n from a start text or day,
// weekday names from the localized table, short and compressed times, and empty or unreadable
// inputs.

#include "kestrin/core/date_display_texts.h"

#include <limits>

#include <gtest/gtest.h>

#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/localized_strings.h"
#include "support/zone_guard.h"

using namespace kestrin;

TEST(DateDisplayTexts, DaysFromAStartText) {
    setLocalizedStrings({});
    const std::pair<QString, const char*> cases[] = {
        {localizedShortDateStringForDays(1, "03/05/2024"), "3/5/24"},
        {localizedShortDateStringForDays(27, "03/05/2024"), "3/31/24"},
        {localizedShortDateStringForDays(2, QDateTime(QDate(2024, 3, 5), QTime(23, 0))), "3/6/24"},
        {localizedDateStringForDays(1, "03/05/2024", "MMMd"), "Mar 5"},
        {dateStringForDays(0, "03/01/2024"), "02/29/2024"},
        {localizedShortDateStringForDays(27, QDate(2024, 3, 5)), "3/31/24"},
        {localizedDateStringForDays(27, QDate(2024, 3, 5), "MMMd"), "Mar 31"},
        {dateStringForDays(0, QDate(2024, 3, 1)), "02/29/2024"},
        {calendarDayForDays(0, QDate(2024, 3, 1)).toString("MM/dd/yyyy"), "02/29/2024"},
        {localizedShortDateStringWithWeekdayForDays(1, "03/05/2024"), "Tue - 3/5/24"},
        {localizedShortDateStringWeekdayForDays(2, "03/05/2024"), "3/6/24 - Wednesday"},
        {longDateWihFullMonthAndWeekDayForDays(1, "03/05/2024"), "Tuesday, March 5, 2024"},
        {localizedShortDateTimeStringForDateTime("03/05/2024 19:30:00"), "3/5/24, 7:30 PM"},
        {localizedShortWeekdayFromDate(QDateTime(QDate(2024, 3, 3), QTime(12, 0))), "Sun"},
        {localizedWeekdayFromDate("03/09/2024"), "Saturday"},
        {localizedTimeFromDate("19:30:00"), "7:30 PM"},
        {compressedTimeFromDate("19:30:00"), "7:30P"},
        {compressedTimeFromDate("07:05:00"), "7:05A"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.toStdString(), expected);
    }
}

// Samoa skipped 30 December 2011 at its midnight: a start on that day still counts from it.
TEST(DateDisplayTexts, AStartDayNoLocalMidnightHadStaysThatDay) {
    setLocalizedStrings({});
    const tarvo::test::ZoneGuard zone("Pacific/Apia");
    EXPECT_EQ(calendarDayFromString("12/30/2011"), QDate(2011, 12, 30));
    EXPECT_EQ(dateStringForDays(2, "12/30/2011").toStdString(), "12/31/2011");
    EXPECT_EQ(localizedShortDateStringWithWeekdayForDays(1, "12/30/2011").toStdString(),
              "Fri - 12/30/11");
    EXPECT_EQ(localizedWeekdayFromDate("12/30/2011").toStdString(), "Friday");
}

TEST(DateDisplayTexts, EmptyAndUnreadableInputsGiveEmptyTexts) {
    const qint64 huge = std::numeric_limits<qint64>::max();
    const QString texts[] = {
        localizedShortDateStringForDays(1, ""),
        localizedShortDateStringForDays(1, "not a date"),
        localizedShortDateStringForDays(huge, "03/05/2024"),
        localizedShortDateStringForDays(1, QDateTime()),
        localizedDateStringForDays(1, "", "MMMd"),
        dateStringForDays(std::numeric_limits<qint64>::min(), "03/05/2024"),
        localizedShortDateStringForDays(1, QDate()),
        localizedDateStringForDays(1, QDate(), "MMMd"),
        dateStringForDays(huge, QDate(2024, 3, 5)),
        calendarDayForDays(huge, QDate(2024, 3, 5)).toString(),
        calendarDayForDays(1, QDate()).toString(),
        localizedShortDateTimeStringForDateTime(""),
        localizedShortDateTimeStringForDateTime("03/05/2024"),
        localizedShortDateStringWithWeekdayForDays(1, ""),
        localizedShortDateStringWeekdayForDays(1, "13/45/2024"),
        longDateWihFullMonthAndWeekDayForDays(1, ""),
        localizedWeekdayFromDate(""),
        localizedShortWeekdayFromDate(QDateTime()),
        localizedTimeFromDate(""),
        localizedTimeFromDate("25:00:00"),
        compressedTimeFromDate(""),
        compressedTimeFromDate("7pm"),
    };
    for (const QString& text : texts) {
        EXPECT_EQ(text, "");
    }
}

TEST(DateDisplayTexts, WeekdayNamesAreLocalized) {
    setLocalizedStrings({{"Tue", "ti"}, {"Wednesday", "keskiviikko"}});
    EXPECT_EQ(localizedShortDateStringWithWeekdayForDays(1, "03/05/2024"), "ti - 3/5/24");
    EXPECT_EQ(localizedShortDateStringWeekdayForDays(2, "03/05/2024"), "3/6/24 - keskiviikko");
    setLocalizedStrings({});
}
