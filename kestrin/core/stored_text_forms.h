// The fixed text forms in which keys, dates, times, page lengths and colours are stored and
// exchanged: record keys, the saved date form of the database files and the property forms of the
// record objects, change-log stamps in UTC, the eighths text and the colour text of settings.
// Every function is stateless and safe to call from any thread.

#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace kestrin {

// The stored value of an empty date, time or date-time column.
inline constexpr char kNullDate[] = "0001-01-01 00:00:00";

// Patterns of the stored and property forms.
inline constexpr char kSavedPattern[] = "yyyy-MM-dd HH:mm:ss";
inline constexpr char kSavedLongPattern[] = "yyyy-MM-dd HH:mm:ss.SSSZ";
inline constexpr char kSavedDayPattern[] = "yyyy-MM-dd";
inline constexpr char kDatePattern[] = "MM/dd/yyyy";
inline constexpr char kTimePattern[] = "HH:mm:ss";
inline constexpr char kDateTimePattern[] = "MM/dd/yyyy HH:mm:ss";

// The day given to a text that carries no date (a time-only value): every stored time is saved on
// this day, and only its time part is ever read back.
inline constexpr int kTimeOnlyYear = 1970;
inline constexpr int kTimeOnlyMonth = 1;
inline constexpr int kTimeOnlyDay = 1;

// The local moment of a wall-clock reading. A reading that daylight saving skips moves forward by
// the gap, so a day whose midnight doesn't exist keeps its date; invalid only for invalid input.
QDateTime localDateTime(const QDate& date, const QTime& time);

// The wall-clock fields of a text in `pattern` (no time zone applied), carried by a UTC QDateTime;
// a pattern without date fields gives the time-only day. Nothing when the text doesn't match.
std::optional<QDateTime> wallClockFromString(const QString& text, const QString& pattern);
// The calendar day of a Date text ("MM/dd/yyyy"), read without any time zone (no local moment is
// made, so no zone can move it); invalid for the empty text and a text that doesn't read.
QDate calendarDayFromString(const QString& text);

// A new random record key: 36 lower-case characters, RFC 4122 version 4.
QString stringWithUUID();

// Saved text of a property text in `pattern`: the null date for the empty text, nothing when the
// text doesn't match the pattern as a whole.
std::optional<QString> dateStringForSavingFromFormat(const QString& text, const QString& pattern);

// Property text in `pattern` of a saved (or saved, long) text: the empty text for the empty text
// and the null date, nothing when the text is in neither saved form.
std::optional<QString> dateStringForDisplayWithFormat(const QString& stored,
                                                      const QString& pattern);

// The moment of a saved text (a longer text is read from its first 19 characters); nothing for the
// empty text, the null date and a text that doesn't read.
std::optional<QDateTime> dateFromSavedDateString(const QString& stored);

// Local forms of a moment. The two saving forms give the empty text for no date.
QString dateStringForSavingFromDate(const std::optional<QDateTime>& date);
QString dateOnlyStringForSavingFromDate(const std::optional<QDateTime>& date);
QString dateStringForTransportingFromDate(const QDateTime& date);
QString dateTimeStringForTransportingFromDate(const QDateTime& date);
QString timeStringForTransportingFromDate(const QDateTime& date);

// A time typed in the user's short time style as the Time form; the empty text when it doesn't
// read.
QString timeStringForTransportingFromShortTimeStyle(const QString& text);

// The Date text ("MM/dd/yyyy") of a calendar day; empty for an invalid day.
QString stringFromCalendarDay(const QDate& day);

// UTC forms of a moment.
QString stringWithUTCDateFromDate(const QDateTime& date);           // "MM/dd/yyyy"
QString stringForSavingUTCDateOnlyFromDate(const QDateTime& date);  // "yyyy-MM-dd"
QString stringWithUTCDateTimeFromDate(const QDateTime& date);       // "yyyy-MM-dd HH:mm:ss"
QString stringForTransportingFromUTCDate(const QDateTime& date);    // "MM/dd/yyyy HH:mm:ss"

// Eighths of a page: "n/8" below one page, "p n/8" from one page on (negative parts for negative
// lengths).
QString stringWithPages(qint64 eighths);

// "r|g|b|a", each component times 255 truncated toward zero.
QString stringFromColor(const QColor& color);

// Readers of the fixed property forms (local time); nothing when the text doesn't match as a whole.
std::optional<QDateTime> dateFromString(const QString& text);          // "MM/dd/yyyy"
std::optional<QDateTime> timeFromString(const QString& text);          // "MM/dd/yyyy HH:mm:ss"
std::optional<QDateTime> dateTimeFromTimeString(const QString& text);  // "HH:mm:ss"
std::optional<QDateTime> dateTimeFromString(const QString& text);      // "MM/dd/yyyy HH:mm:ss a"
std::optional<QDateTime> dateFromString(const QString& text, const QString& pattern);

}  // namespace kestrin
