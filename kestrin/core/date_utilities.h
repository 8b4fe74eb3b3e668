// Day arithmetic and readers of typed dates and times: day n counted from a start date (day 1 is
// the start itself), days between dates, weekday numbers (1 Sunday to 7 Saturday), taking the time
// off a date, setting a time from "H:mm", the local-offset shift, and reading a date or time typed
// in any of several accepted forms. All work in local time and keep no state.

#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace kestrin {

// The largest day count the day arithmetic accepts: far beyond any production, well inside what
// QDateTime holds.
inline constexpr qint64 kMaxDayOffset = 100'000'000;

// The start plus n - 1 calendar days at the same time of day; invalid for an invalid start or a
// count beyond any calendar.
QDateTime dateWithDays(qint64 days, const QDateTime& start);

// Calendar days from the first date's day to the second's, plus 1 (both ends counted).
qint64 daysToDate(const QDateTime& from, const QDateTime& to);
// Calendar days from the first date's day to the second's (negative when the second is earlier).
qint64 daysBetweenDate(const QDateTime& first, const QDateTime& second);

// The start of the date's local day (00:00, or the first moment of a day whose midnight daylight
// saving skips).
QDateTime justDateFromDate(const QDateTime& date);

// The date's day at the hour and minute of "H:mm" (seconds 0); the date unchanged for the empty
// text. A text without ":" gives that hour; hours and minutes past their range roll over into the
// following days, as calendar components do.
QDateTime dateTimeFromDate(const QDateTime& date, const QString& timeString);

// Gregorian weekday number in local time, 1 (Sunday) to 7 (Saturday); 0 for an invalid date.
int weekday(const QDateTime& date);
inline int weekDayForDate(const QDateTime& date) {
    return weekday(date);
}

// The moment moved forward by the local zone's offset from UTC at that moment.
QDateTime toLocalTime(const QDateTime& date);

// A date typed by the user: the locale's short, long, full and medium date styles, then
// "MM/dd/yyyy", "dd/MM/yyyy" and "MMddyyyy"; the first that reads the whole text wins.
std::optional<QDateTime> dateFromStringMultipleFormats(const QString& text);

// A time typed by the user: the locale's short time style, then twelve-hour and 24-hour patterns
// and a leading "H:mm" (see the source for the order). The result lies on the time-only day.
std::optional<QDateTime> timeFromStringMultipleFormats(const QString& text);

}  // namespace kestrin
