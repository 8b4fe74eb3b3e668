// Small text utilities used across the code: duration texts, clean-ups and replacements, file
// names and temporary paths, weekday names, values between tags, currency texts, random marker
// characters, the search-clause builder of queries and the Windows-1252 mapping. Stateless and
// thread-safe. Display texts of dates are in date_display_texts.h.

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace kestrin {

// The integer value of a text: leading white space, an optional sign and digits, clamped to the
// 32-bit range; 0 when the text starts otherwise.
int intValue(QStringView text);
// The same read as a 64-bit integer, clamped to that range.
qint64 longLongValue(QStringView text);
// The value of the leading decimal number of a text (after white space), else 0.
float floatValue(QStringView text);
// Strict readings of a typed number, for fields that refuse what they cannot take whole: white
// space around the number and an optional sign only. A whole number of the 64-bit range; none for
// any other text, an empty one included ("3periodpyjamas", "1e3", "2.5").
std::optional<qint64> wholeNumber(QStringView text);
// A plain decimal number: digits with at most one "." among them, no exponent, no separators;
// none for any other text ("1e+20", "1,500", "12abc").
std::optional<double> decimalNumber(QStringView text);

// Durations. Minutes and seconds are signed; quotients and remainders truncate toward zero.
QString stringWithHours(qint64 minutes);         // whole hours, plain number
QString stringWithMinutes(qint64 minutes);       // minutes within the hour, "%02lld"
QString stringWithSeconds(qint64 seconds);       // seconds within the minute, "%02lld"
QString stringWithMin(qint64 minutes);           // whole hours, "%02lld" (from 6000, "%03lld")
QString stringWithHoursMinutes(qint64 minutes);  // "1:30"
QString stringWithHoursMinutesSeconds(qint64 seconds);  // "05:30", "1:05:30"
QString stringWithMinSec(qint64 seconds);               // "-1:05"
// "1:05.50"; the empty text for a value that is not finite or beyond 10^12 seconds.
QString stringWithMinSecHundredths(float seconds);
// Hours and minutes of "H:mm" as minutes; a text without ":" gives its own integer value.
qint64 minutesFromHoursMinutes(const QString& text);

// Clean-ups.
QString stringByRemovingTrailingSpaces(const QString& text);  // one space
QString stringByRemovingLeadingSpaces(const QString& text);   // one space
QString stringByRemovingSingleQuotes(const QString& text);    // U+0027 and U+2019
QString markInternalQuotes(const QString& text);              // '"' becomes '\''
QString stringByReplacingEscapes(const QString& text);        // &lt; &gt; &amp;, in that order
// Every character with code `character` becomes the one-character text of `ascii`.
QString stringByReplacingHTMLCharacter(const QString& text, int character, int ascii);
QString stringByStrippingIllegalFileNameCharacters(const QString& text);
// Replaces every occurrence of `target` with `replacement` in upper case; with `upperCaseMatch`
// the target is found ignoring case. After each replacement the text is searched again from the
// start, so a target that a replacement makes with the text around it is replaced too. Where
// that could never end (the replacement holds the target, or the text grows past
// kStringReplaceGrowth times its length) each occurrence is replaced once, the search going on
// after it. An empty target changes nothing.
inline constexpr qsizetype kStringReplaceGrowth = 64;
QString stringReplace(const QString& text, const QString& target, const QString& replacement,
                      bool upperCaseMatch);

// The Unicode character of a Windows-1252 code from 128 to 159; 0 for the five unassigned codes
// there and for every other code.
int convertFromWindows(int code);

// Tests and paths.
bool stringIsImageFile(const QString& path);
// True when the text has at least two characters and its last two equal `suffix`.
bool endsWith(const QString& text, const QString& suffix);
QString pathWithUniqueNameForTemporaryFile();

// Weekday names from the localized-string table.
QString weekdayNameForWeekDay(int weekday);  // 0 Sunday to 6 Saturday, else ""
QString stringWithWeekday(int weekday);      // 1 Sunday to 7 Saturday, upper case, else ""
inline QString weekDay(int weekday) {
    return stringWithWeekday(weekday);
}

// The text between the first "<tag>" and the first "</tag>" (exact match); the empty text unless
// both are found with the closing tag after the opening one.
QString valueForTag(const QString& text, const QString& tag);
// The text between the first "<TAG>" and the first "</TAG>" at or after `start`, ignoring case;
// the empty text when either is missing, the closing tag comes first, or `start` is outside the
// text.
QString getValueForTag(const QString& text, const QString& tag, qsizetype start);

// Currency texts in the user's locale.
QString currencyString(const QString& text);
QString currencyStringFromFloat(float value);
float floatValueFromCurrencyString(const QString& text);

// Characters drawn uniformly from "~!@#$%^&*()_+"; the empty text for a count of 0 or less. Counts
// are capped at kMaxRandomCharacters.
inline constexpr qint64 kMaxRandomCharacters = 1 << 20;
QString randomSpecialCharactersOfLength(qint64 count);

// Appends to `query` a condition on `field` with one "?" per search term: terms split at single
// spaces are joined by OR, else terms split at "+" by AND, else the criteria is one term. With
// `includeDeletedFlag`, "AND DeletedFlag = 0" follows directly; then `suffix`. Returns the terms to
// bind in order, or nothing for one term (bind the criteria itself). `field` and `suffix` are the
// caller's own SQL, never user input; a field that isn't a plain column name appends nothing.
std::optional<QStringList> configureSqliteQueryForSearchingWithPrefix(QString& query,
                                                                      const QString& criteria,
                                                                      const QString& field,
                                                                      bool includeDeletedFlag,
                                                                      const QString& suffix);

}  // namespace kestrin
