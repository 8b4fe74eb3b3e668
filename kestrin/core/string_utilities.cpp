// Text utilities. Every loop here moves forward through its text, so none can run without end on
// odd input, and every count and index from outside is range-checked before use.

#include "kestrin/core/string_utilities.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <climits>
#include <cmath>

#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/platform/logging.h"
#include "kestrin/platform/number_formatter.h"
#include "kestrin/platform/standard_folders.h"

namespace kestrin {

namespace {

// Accepts the ASCII digits only. The readers below turn a digit into its value by subtracting
// u'0', which would give wrong numbers for the other Unicode digits that QChar::isDigit lets
// through.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Gives the index of the first character that isn't white space, which is text.size() for an empty
// or all-blank text, so callers must check the bound before they read at it.
qsizetype skipSpace(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) {
        ++i;
    }
    return i;
}

QString twoDigits(qint64 value) {
    // The cast makes the argument match "%lld" exactly, as a variadic call does no conversion to
    // the format's type.
    return QString::asprintf("%02lld", static_cast<long long>(value));
}

// A "0" before a single digit, as the minute-second texts write it.
QString padded(quint64 value) {
    return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

// Indexed from 0 for Sunday; weekdayNameForWeekDay relies on this order. The entries are keys for
// the localized-string table, not display texts.
constexpr const char* kWeekdayKeys[] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                        "THURSDAY", "FRIDAY", "SATURDAY"};

}  // namespace

// Reading stops at the first character that isn't a digit, so " 42abc" gives 42, and a text
// without leading digits gives 0.
int intValue(QStringView text) {
    qsizetype i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // Capping at every step keeps the 64-bit accumulator from overflowing however many digits
        // follow. The cap is one above INT_MAX because the magnitude of INT_MIN, 2147483648, must
        // stay exact until the sign is applied; the positive branch then lowers it to INT_MAX.
        if (value > qint64(INT_MAX) + 1) {
            value = qint64(INT_MAX) + 1;
        }
    }
    if (negative) {
        return int(-value);
    }
    return int(std::min<qint64>(value, INT_MAX));
}

qint64 longLongValue(QStringView text) {
    qsizetype i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    quint64 value = 0;
    // The negative range reaches one further than the positive one, so the limit depends on the
    // sign.
    const quint64 limit = negative ? quint64(LLONG_MAX) + 1 : quint64(LLONG_MAX);
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const quint64 digit = text[i].unicode() - u'0';
        // Tests for overflow before multiplying: value * 10 + digit fits exactly when value is at
        // most (limit - digit) / 10. Once the limit is reached, each further digit keeps it there.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    if (negative) {
        // The magnitude 2^63 doesn't fit in qint64 and can't be negated there, so it maps to
        // LLONG_MIN directly.
        return value == quint64(LLONG_MAX) + 1 ? LLONG_MIN : -qint64(value);
    }
    return qint64(value);
}

std::optional<qint64> wholeNumber(QStringView text) {
    const QStringView number = text.trimmed();
    const qsizetype first = !number.isEmpty() && (number[0] == u'-' || number[0] == u'+') ? 1 : 0;
    // The size test refuses an empty text and a lone sign; all_of is true for an empty range and
    // would let both through.
    if (number.size() == first ||
        !std::all_of(number.begin() + first, number.end(), [](QChar c) { return isDigit(c); })) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    // The characters are already checked, so the conversion fails here only for a number outside
    // the 64-bit range. It gives no value then, where longLongValue would clamp.
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> decimalNumber(QStringView text) {
    const QStringView number = text.trimmed();
    const qsizetype first = !number.isEmpty() && (number[0] == u'-' || number[0] == u'+') ? 1 : 0;
    qsizetype digits = 0;
    qsizetype points = 0;
    for (qsizetype i = first; i < number.size(); ++i) {
        if (isDigit(number[i])) {
            ++digits;
        } else if (number[i] == u'.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    // The digit count refuses a sign or a point standing alone; the point count refuses texts such
    // as "1.2.3".
    if (digits == 0 || points > 1) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

float floatValue(QStringView text) {
    const qsizetype start = skipSpace(text);
    qsizetype i = start;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        ++i;
    }
    qsizetype digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            ++digits;
        }
    }
    if (digits == 0) {
        return 0.0f;
    }
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype e = i + 1;
        if (e < text.size() && (text[e] == u'-' || text[e] == u'+')) {
            ++e;
        }
        // An exponent counts only when a digit follows its mark and optional sign. Otherwise i
        // stays before the "e", so "2em" is read as 2 and does not fail as a whole.
        if (e < text.size() && isDigit(text[e])) {
            i = e;
            while (i < text.size() && isDigit(text[i])) {
                ++i;
            }
        }
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? float(value) : 0.0f;
}

QString stringWithHours(qint64 minutes) {
    return QString::number(minutes / 60);
}

// Keeps only the part left over from whole hours: 125 minutes give "05".
QString stringWithMinutes(qint64 minutes) {
    return twoDigits(minutes % 60);
}

QString stringWithSeconds(qint64 seconds) {
    return twoDigits(seconds % 60);
}

// Takes minutes but writes whole hours, dropping the rest: 90 gives "01", and 6000 gives "100".
QString stringWithMin(qint64 minutes) {
    return QString::asprintf(minutes < 6000 ? "%02lld" : "%03lld",
                             static_cast<long long>(minutes / 60));
}

// Hours aren't padded and don't wrap at a day: 1500 minutes give "25:00".
QString stringWithHoursMinutes(qint64 minutes) {
    return stringWithHours(minutes) + u':' + stringWithMinutes(minutes);
}

QString stringWithHoursMinutesSeconds(qint64 seconds) {
    const qint64 minutes = seconds / 60;
    // Below one hour the hours field is left out and the minutes lead: 330 seconds give "05:30".
    // From 3600 on, 3930 seconds are 65 minutes, split into 1 hour and 5 minutes, and give
    // "1:05:30".
    if (seconds < 3600) {
        return stringWithMinutes(minutes) + u':' + twoDigits(seconds % 60);
    }
    return stringWithHours(minutes) + u':' + stringWithMinutes(minutes) + u':' +
           twoDigits(seconds % 60);
}

QString stringWithMinSec(qint64 seconds) {
    // The absolute value in unsigned arithmetic, so the most negative count can't overflow.
    const quint64 magnitude = seconds < 0 ? 0 - quint64(seconds) : quint64(seconds);
    // The sign is written once, apart from the numbers, so it isn't lost when the minutes are
    // zero: -30 gives "-0:30".
    return (seconds < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 60) +
           u':' + padded(magnitude % 60);
}

QString stringWithMinSecHundredths(float seconds) {
    const double value = seconds;
    // The size limit keeps the product with 100 at or below 10^14, well inside the range llround
    // can return.
    if (!std::isfinite(value) || std::fabs(value) > 1e12) {
        return {};
    }
    // Work in whole hundredths, rounded half away from zero, so a fraction that rounds up to a
    // full second carries into the seconds (59.999 gives 1:00.00).
    const quint64 hundredths = quint64(std::llround(std::fabs(value) * 100.0));
    const quint64 wholeSeconds = hundredths / 100;
    return (value < 0 ? QStringLiteral("-") : QString()) + QString::number(wholeSeconds / 60) +
           u':' + padded(wholeSeconds % 60) + u'.' + padded(hundredths % 100);
}

// Each side is read by intValue, which stops at the first character that isn't a digit: "1:30"
// gives 90, ":45" gives 45. A text without a colon, such as "45", is taken as minutes, not hours.
qint64 minutesFromHoursMinutes(const QString& text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
        return intValue(text);
    }
    // Widened to 64 bits before multiplying, since an hours value near INT_MAX times 60 would
    // overflow an int.
    return qint64(intValue(QStringView(text).left(colon))) * 60 +
           intValue(QStringView(text).mid(colon + 1));
}

QString stringByRemovingTrailingSpaces(const QString& text) {
    return text.endsWith(u' ') ? text.chopped(1) : text;
}

QString stringByRemovingLeadingSpaces(const QString& text) {
    return text.startsWith(u' ') ? text.mid(1) : text;
}

QString stringByRemovingSingleQuotes(const QString& text) {
    QString result = text;
    result.remove(u'\'');
    result.remove(QChar(0x2019));
    return result;
}

QString markInternalQuotes(const QString& text) {
    QString result = text;
    result.replace(u'"', u'\'');
    return result;
}

QString stringByReplacingEscapes(const QString& text) {
    QString result = text;
    result.replace(QLatin1String("&lt;"), QLatin1String("<"));
    result.replace(QLatin1String("&gt;"), QLatin1String(">"));
    // Must come last. With "&amp;" decoded first, "&amp;lt;" would become "&lt;" and then "<",
    // decoding the text twice; in this order it ends as "&lt;".
    result.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return result;
}

QString stringByReplacingHTMLCharacter(const QString& text, int character, int ascii) {
    // A code above 0xFFFF would wrap in the cast to char16_t and hit an unrelated character: 65600
    // would become 64, the "@". Such codes leave the text unchanged.
    if (character < 0 || character > 0xFFFF) {
        return text;
    }
    QString result = text;
    // "%c" writes the low byte of the code.
    result.replace(QChar(char16_t(character)), QChar(char16_t(ascii & 0xFF)));
    return result;
}

// The colon and the semicolon leave a substitute, while the characters in the loop vanish:
// "a:b/c;d" becomes "a-bc d".
QString stringByStrippingIllegalFileNameCharacters(const QString& text) {
    QString result = text;
    result.replace(u':', u'-');
    for (const char16_t c : {u'/', u'?', u'<', u'>', u'\\', u'*', u'|', u'^', u'%'}) {
        result.remove(QChar(c));
    }
    result.replace(u';', u' ');
    return result;
}

namespace {

// Each occurrence replaced once: the search goes on after the replacement, never back into it.
QString replacedOnce(const QString& text, const QString& target, const QString& replacement,
                     Qt::CaseSensitivity sensitivity) {
    QString result = text;
    qsizetype from = 0;
    // The target must not be empty, as an empty one matches at every position and the loop might
    // not end; stringReplace returns early in that case.
    while ((from = result.indexOf(target, from, sensitivity)) >= 0) {
        result.replace(from, target.size(), replacement);
        from += replacement.size();
    }
    return result;
}

}  // namespace

QString stringReplace(const QString& text, const QString& target, const QString& replacement,
                      bool upperCaseMatch) {
    if (target.isEmpty()) {
        return text;
    }
    // Case-insensitive search on the text itself: upper-casing first could change lengths
    // ("ß" becomes "SS") and misplace the ranges.
    const Qt::CaseSensitivity sensitivity =
        upperCaseMatch ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Upper-cased before the containment test below, because this is the text that gets inserted.
    // With a case-sensitive search, "a" to "ba" inserts "BA", which holds no "a", so the
    // restarting search can be used.
    const QString upper = replacement.toUpper();
    // A replacement that holds the target is found again by every search from the start: that
    // search would never end (a hang), so each occurrence is replaced once instead.
    if (upper.contains(target, sensitivity)) {
        return replacedOnce(text, target, upper, sensitivity);
    }
    // Otherwise each replacement is followed by a search from the start. A replacement longer
    // than the target can still make a new target with the text beside it at every step and
    // never end ("ab" to "bbaa" in "aab"); such a search only grows the text, so one that has
    // grown it past the bound is taken as endless and the text is replaced once instead.
    const qsizetype longest = kStringReplaceGrowth * (text.size() + 1);
    QString result = text;
    qsizetype at = 0;
    while ((at = result.indexOf(target, 0, sensitivity)) >= 0) {
        if (result.size() > longest) {
            // Starts over from the original text and drops the partly grown result. Ignoring case,
            // "ab" to "bbaa" in "aab" has a bound of 64 * 4 = 256 characters; once past it, the
            // answer is "aBBAA".
            return replacedOnce(text, target, upper, sensitivity);
        }
        result.replace(at, target.size(), upper);
    }
    return result;
}

// The table is indexed by code - 128, so 146 reads entry 18, U+2019. Ordinary codes such as 65
// also give 0, so a caller must take 0 as "no mapping" and not as a character.
int convertFromWindows(int code) {
    static constexpr int kTable[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (code < 128 || code > 159) {
        return 0;
    }
    return kTable[code - 128];
}

// Judges by the name alone, without opening the file. Only the part after the last dot counts, in
// either case, so "a.b.JPG" passes.
bool stringIsImageFile(const QString& path) {
    static const QStringList kExtensions = {"jpg",  "tif", "bmp", "png",
                                            "jpeg", "gif", "wmf", "tiff"};
    return kExtensions.contains(QFileInfo(path).suffix().toLower());
}

bool endsWith(const QString& text, const QString& suffix) {
    // Compares exactly two characters, unlike QString::endsWith: a suffix of any other length
    // gives false, even if the text does end with it.
    return text.size() >= 2 && QStringView(text).right(2) == suffix;
}

// Only builds the path: filePath creates no file, and the random key stands in for a check that
// the name is free.
QString pathWithUniqueNameForTemporaryFile() {
    return QDir(temporaryFolder()).filePath(stringWithUUID());
}

QString weekdayNameForWeekDay(int weekday) {
    if (weekday < 0 || weekday > 6) {
        return {};
    }
    return localizedString(QString::fromLatin1(kWeekdayKeys[weekday]));
}

QString stringWithWeekday(int weekday) {
    // The check comes before the subtraction, so no input can overflow in weekday - 1.
    if (weekday < 1 || weekday > 7) {
        return {};
    }
    return weekdayNameForWeekDay(weekday - 1).toUpper();
}

QString valueForTag(const QString& text, const QString& tag) {
    const QString open = u'<' + tag + u'>';
    const QString close = QStringLiteral("</") + tag + u'>';
    const qsizetype openAt = text.indexOf(open);
    const qsizetype closeAt = text.indexOf(close);
    if (openAt < 0 || closeAt < 0) {
        return {};
    }
    const qsizetype valueAt = openAt + open.size();
    // Both tags are searched from the start of the text, so a stray closing tag ahead of the
    // opening one gives the empty text, even if a proper pair follows.
    return closeAt >= valueAt ? text.mid(valueAt, closeAt - valueAt) : QString();
}

QString getValueForTag(const QString& text, const QString& tag, qsizetype start) {
    // A negative start must be stopped here, because indexOf would count it from the end of the
    // text. A start equal to the size is allowed and finds nothing.
    if (start < 0 || start > text.size()) {
        return {};
    }
    const QString upperTag = tag.toUpper();
    const QString open = u'<' + upperTag + u'>';
    const QString close = QStringLiteral("</") + upperTag + u'>';
    const qsizetype openAt = text.indexOf(open, start, Qt::CaseInsensitive);
    if (openAt < 0) {
        return {};
    }
    const qsizetype closeAt = text.indexOf(close, start, Qt::CaseInsensitive);
    const qsizetype valueAt = openAt + open.size();
    // This comparison also covers a missing closing tag: closeAt is then -1, while valueAt is
    // always positive.
    return closeAt >= valueAt ? text.mid(valueAt, closeAt - valueAt) : QString();
}

QString currencyString(const QString& text) {
    const NumberFormatter formatter(NumberFormatter::Style::Currency);
    const std::optional<double> value = formatter.parse(text);
    // A text the currency parser doesn't take is read by its leading plain number instead, so one
    // with no such number is formatted as zero.
    return formatter.format(value ? *value : double(floatValue(text)));
}

QString currencyStringFromFloat(float value) {
    return NumberFormatter(NumberFormatter::Style::Currency).format(value);
}

// Has no fallback to the plain number, unlike currencyString, and a text that doesn't parse gives
// the same 0 as a real zero amount.
float floatValueFromCurrencyString(const QString& text) {
    const std::optional<double> value =
        NumberFormatter(NumberFormatter::Style::Currency).parse(text);
    return value ? float(*value) : 0.0f;
}

QString randomSpecialCharactersOfLength(qint64 count) {
    static constexpr char16_t kCharacters[] = u"~!@#$%^&*()_+";
    // Leaves out the literal's terminating null, which must never be drawn; bounded() excludes its
    // upper limit, so every index stays inside the characters.
    constexpr int kCount = int(std::size(kCharacters)) - 1;
    if (count <= 0) {
        return {};
    }
    const qsizetype length = qsizetype(std::min(count, kMaxRandomCharacters));
    // The characters start out undefined, so the loop must write every position.
    QString result(length, Qt::Uninitialized);
    QRandomGenerator* random = QRandomGenerator::global();
    for (qsizetype i = 0; i < length; ++i) {
        result[i] = QChar(kCharacters[random->bounded(kCount)]);
    }
    return result;
}

std::optional<QStringList> configureSqliteQueryForSearchingWithPrefix(QString& query,
                                                                      const QString& criteria,
                                                                      const QString& field,
                                                                      bool includeDeletedFlag,
                                                                      const QString& suffix) {
    // A column name can't be bound as a parameter and goes into the SQL as text, so only ASCII
    // letters, digits, "_" and "." are let through. The check runs before anything is appended,
    // which leaves the query untouched on refusal.
    const bool plainName = !field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || isDigit(c) || c == u'_' ||
               c == u'.';
    });
    if (!plainName) {
        qCWarning(lcKestrin) << "Search column refused:" << field;
        return std::nullopt;
    }
    const QString condition = field + QStringLiteral(" LIKE ?");
    std::optional<QStringList> terms;
    // The space wins when both separators occur: "a+b c" gives the terms "a+b" and "c" joined by
    // OR.
    if (criteria.contains(u' ')) {
        terms = criteria.split(u' ');
        // One condition is written for each term, so the "?" marks match the returned list. "red
        // blue" on Name appends "(Name LIKE ? OR Name LIKE ?)". Empty parts are kept by split, so
        // two spaces in a row add an empty term that must be bound too. The brackets keep the OR
        // together when more conditions follow.
        query += u'(' + QStringList(terms->size(), condition).join(QStringLiteral(" OR ")) + u')';
    } else if (criteria.contains(u'+')) {
        terms = criteria.split(u'+');
        query += u'(' + QStringList(terms->size(), condition).join(QStringLiteral(" AND ")) + u')';
    } else {
        query += condition;
    }
    if (includeDeletedFlag) {
        query += QStringLiteral("AND DeletedFlag = 0");
    }
    query += suffix;
    return terms;
}

}  // namespace kestrin
