// Display texts of dates for views and reports: day n of a schedule counted from a start date in
// the Date form "MM/dd/yyyy" (day 1 is the start itself), in the user's short date style, with
// weekday names, or in a given pattern; and the short and compressed forms of a time. An empty or
// unreadable input gives the empty text. Stateless and thread-safe.

#pragma once

#include <QDateTime>
#include <QString>

namespace kestrin {

// Day n from a start text, in the short date style.
QString localizedShortDateStringForDays(qint64 days, const QString& start);
// Day n from a start moment (its local day), in the short date style.
QString localizedShortDateStringForDays(qint64 days, const QDateTime& start);
// Day n in the pattern the platform derives from `dateTemplate` with no locale given.
QString localizedDateStringForDays(qint64 days, const QString& start, const QString& dateTemplate);
// Day n in the Date form.
QString dateStringForDays(qint64 days, const QString& start);
// The same from a start day read before (calendarDayFromString, once for a caller's loop); an
// invalid start gives the empty text.
QString localizedShortDateStringForDays(qint64 days, const QDate& start);
QString localizedDateStringForDays(qint64 days, const QDate& start, const QString& dateTemplate);
QString dateStringForDays(qint64 days, const QDate& start);
// Day n itself, as the forms above count it; invalid for an invalid start or a day out of range.
QDate calendarDayForDays(qint64 days, const QDate& start);
// A Date-time text in the short date and short time styles.
QString localizedShortDateTimeStringForDateTime(const QString& dateTime);
// "Tue - 3/5/24": short weekday name, then the short date of day n.
QString localizedShortDateStringWithWeekdayForDays(qint64 days, const QString& start);
// "3/5/24 - Tuesday": the short date of day n, then its full weekday name.
QString localizedShortDateStringWeekdayForDays(qint64 days, const QString& start);
// Day n in "EEEE, MMMM d, yyyy".
QString longDateWihFullMonthAndWeekDayForDays(qint64 days, const QString& start);

// Weekday names from the localized-string table: "Sun" to "Sat" of a moment's local day or of a
// calendar day, and "Sunday" to "Saturday" of a Date text.
QString localizedShortWeekdayFromDate(const QDateTime& date);
QString localizedShortWeekdayFromDate(const QDate& day);
QString localizedWeekdayFromDate(const QString& date);

// A Time text ("HH:mm:ss") in the short time style, and in "h:mma" without its last character
// ("7:30P").
QString localizedTimeFromDate(const QString& time);
QString compressedTimeFromDate(const QString& time);

}  // namespace kestrin
