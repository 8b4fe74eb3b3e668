// Conversions between the stored and property text forms and the moments they name.
//
// Every record load and save converts its date columns, so the fixed numeric patterns (saved,
// saved day, date, time, date-time) take a fast path: the text is checked against the pattern's
// exact shape, its fields are range-checked (a real Gregorian day, hours 0-23) and written again in
// the other pattern, with no formatter and no time zone. Both sides are local wall-clock readings,
// so this is exact, and a day whose midnight daylight saving skips keeps its date. Any other text
// or pattern goes through ICU; text-to-text conversions then run the formatter in UTC, which has no
// gaps, unless the pattern names a zone. Only the saved, long form carries an offset and is
// converted as a real moment.

#include "kestrin/core/stored_text_forms.h"

#include <QtGlobal>
#if defined(Q_OS_UNIX)
#include <pthread.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/random.h>
#include <cerrno>
#endif
#include <QByteArrayView>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUuid>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

#include "kestrin/platform/date_formatter.h"

namespace kestrin {

namespace {

// A wall-clock reading without a zone.
struct WallClock {
    int year = kTimeOnlyYear;
    int month = kTimeOnlyMonth;
    int day = kTimeOnlyDay;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;

    QDate date() const { return QDate(year, month, day); }
    QTime time() const { return QTime(hour, minute, second, msec); }
    QDateTime asUtc() const { return QDateTime(date(), time(), Qt::UTC); }

    static WallClock of(const QDateTime& moment) {
        const QDate d = moment.date();
        const QTime t = moment.time();
        return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
    }
};

// The fixed numeric patterns of the fast path, each a shape of field letters and literals.
const char* fixedShape(const QString& pattern) {
    static constexpr const char* kShapes[] = {kSavedPattern, kDateTimePattern, kSavedDayPattern,
                                              kDatePattern, kTimePattern};
    for (const char* shape : kShapes) {
        if (pattern == QLatin1String(shape)) {
            return shape;
        }
    }
    return nullptr;
}

// Reads a text of exactly the shape's length, a digit where the shape has a field letter (y, M,
// d, H, m, s, S) and the same character elsewhere. A shape without date fields gives the time-only
// day. Fails on any other text and on values out of range.
bool parseShape(QStringView text, const char* shape, WallClock& out) {
    const qsizetype length = qsizetype(std::char_traits<char>::length(shape));
    if (text.size() != length) {
        return false;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    bool hasDate = false;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text[i].unicode();
        const char letter = shape[i];
        int* field = nullptr;
        switch (letter) {
            case 'y':
                field = &year;
                hasDate = true;
                break;
            case 'M':
                field = &month;
                break;
            case 'd':
                field = &day;
                break;
            case 'H':
                field = &hour;
                break;
            case 'm':
                field = &minute;
                break;
            case 's':
                field = &second;
                break;
            case 'S':
                field = &msec;
                break;
            default:
                if (c != char16_t(letter)) {
                    return false;
                }
                continue;
        }
        if (c < u'0' || c > u'9') {
            return false;
        }
        *field = *field * 10 + int(c - u'0');
    }
    if (hasDate) {
        if (!QDate::isValid(year, month, day)) {
            return false;
        }
        out.year = year;
        out.month = month;
        out.day = day;
    } else {
        out.year = kTimeOnlyYear;
        out.month = kTimeOnlyMonth;
        out.day = kTimeOnlyDay;
    }
    if (hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    out.hour = hour;
    out.minute = minute;
    out.second = second;
    out.msec = msec;
    return true;
}

// Writes the reading in the shape; nothing for a year the four-digit field can't hold.
std::optional<QString> formatShape(const WallClock& clock, const char* shape) {
    if (clock.year < 1 || clock.year > 9999) {
        return std::nullopt;
    }
    const qsizetype length = qsizetype(std::char_traits<char>::length(shape));
    QString result(length, Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype i = 0;
    while (i < length) {
        const char letter = shape[i];
        int value = 0;
        switch (letter) {
            case 'y':
                value = clock.year;
                break;
            case 'M':
                value = clock.month;
                break;
            case 'd':
                value = clock.day;
                break;
            case 'H':
                value = clock.hour;
                break;
            case 'm':
                value = clock.minute;
                break;
            case 's':
                value = clock.second;
                break;
            case 'S':
                value = clock.msec;
                break;
            default:
                out[i] = QChar(char16_t(letter));
                ++i;
                continue;
        }
        qsizetype run = 1;
        while (i + run < length && shape[i + run] == letter) {
            ++run;
        }
        for (qsizetype k = run - 1; k >= 0; --k) {
            out[i + k] = QChar(char16_t(u'0' + value % 10));
            value /= 10;
        }
        i += run;
    }
    return result;
}

// The wall-clock reading of a text in any pattern: fast path first, else ICU. A pattern with a
// zone field names a moment, which is read in local time.
std::optional<WallClock> readWallClock(const QString& text, const QString& pattern) {
    if (const char* shape = fixedShape(pattern)) {
        WallClock clock;
        if (parseShape(text, shape, clock)) {
            return clock;
        }
    }
    const bool zoned = DateFormatter::patternHasZoneField(pattern);
    const DateFormatter& formatter =
        DateFormatter::shared(pattern, zoned ? DateFormatter::kLocalZone : DateFormatter::kUtcZone);
    const std::optional<QDateTime> moment = formatter.parse(text);
    if (!moment) {
        return std::nullopt;
    }
    return WallClock::of(zoned ? moment->toLocalTime() : *moment);
}

// A wall-clock reading in any pattern: fast path for the fixed ones, else ICU.
std::optional<QString> writeWallClock(const WallClock& clock, const QString& pattern) {
    if (const char* shape = fixedShape(pattern)) {
        return formatShape(clock, shape);
    }
    if (!clock.date().isValid()) {
        return std::nullopt;
    }
    if (DateFormatter::patternHasZoneField(pattern)) {
        const QDateTime moment = localDateTime(clock.date(), clock.time());
        if (!moment.isValid()) {
            return std::nullopt;
        }
        return DateFormatter::shared(pattern).format(moment);
    }
    return DateFormatter::shared(pattern, DateFormatter::kUtcZone).format(clock.asUtc());
}

// The saved, long form "yyyy-MM-dd HH:mm:ss.SSS+hhmm" read by hand; other spellings of the zone
// go through ICU. The result is the local reading of the moment it names.
std::optional<WallClock> readSavedLong(const QString& stored) {
    static constexpr char kShape[] = "yyyy-MM-dd HH:mm:ss.SSS";
    constexpr qsizetype kShapeLength = sizeof(kShape) - 1;
    WallClock clock;
    if (stored.size() == kShapeLength + 5 &&
        parseShape(QStringView(stored).left(kShapeLength), kShape, clock)) {
        const QStringView zone = QStringView(stored).mid(kShapeLength);
        const bool digits = std::all_of(zone.begin() + 1, zone.end(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
        if ((zone[0] == u'+' || zone[0] == u'-') && digits) {
            const int hours = zone.mid(1, 2).toInt();
            const int minutes = zone.mid(3, 2).toInt();
            if (hours <= 23 && minutes <= 59) {
                const int offset = (zone[0] == u'-' ? -1 : 1) * (hours * 3600 + minutes * 60);
                const QDateTime moment(clock.date(), clock.time(), QTimeZone(offset));
                return WallClock::of(moment.toLocalTime());
            }
        }
        return std::nullopt;
    }
    const std::optional<QDateTime> moment =
        DateFormatter::shared(QString::fromLatin1(kSavedLongPattern)).parse(stored);
    if (!moment) {
        return std::nullopt;
    }
    return WallClock::of(moment->toLocalTime());
}

std::optional<WallClock> readSaved(const QString& stored) {
    static const QString kSaved = QString::fromLatin1(kSavedPattern);
    WallClock clock;
    if (parseShape(stored, kSavedPattern, clock)) {
        return clock;
    }
    if (std::optional<WallClock> longForm = readSavedLong(stored)) {
        return longForm;
    }
    return readWallClock(stored, kSaved);
}

QString formatMoment(const QDateTime& moment, bool utc, const char* shape) {
    if (!moment.isValid()) {
        return {};
    }
    return formatShape(WallClock::of(utc ? moment.toUTC() : moment.toLocalTime()), shape)
        .value_or(QString());
}

std::optional<QDateTime> readMoment(const QString& text, const QString& pattern) {
    if (DateFormatter::patternHasZoneField(pattern)) {
        return DateFormatter::shared(pattern).parse(text);
    }
    const std::optional<WallClock> clock = readWallClock(text, pattern);
    if (!clock) {
        return std::nullopt;
    }
    const QDateTime moment = localDateTime(clock->date(), clock->time());
    if (!moment.isValid()) {
        return std::nullopt;
    }
    return moment;
}

}  // namespace

QDateTime localDateTime(const QDate& date, const QTime& time) {
    const QDateTime direct(date, time, Qt::LocalTime);
    if (direct.isValid() || !date.isValid() || !time.isValid()) {
        return direct;
    }
    // In a gap: read the wall clock with the offset in force a day before, which moves it forward
    // by the gap, as the platform's calendars do.
    constexpr qint64 kDayMs = 24 * 3600 * 1000;
    const qint64 naive = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const int before =
        QDateTime::fromMSecsSinceEpoch(naive - kDayMs, Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(naive - qint64(before) * 1000, Qt::LocalTime);
}

std::optional<QDateTime> wallClockFromString(const QString& text, const QString& pattern) {
    const std::optional<WallClock> clock = readWallClock(text, pattern);
    if (!clock) {
        return std::nullopt;
    }
    const QDateTime reading = clock->asUtc();
    return reading.isValid() ? std::optional<QDateTime>(reading) : std::nullopt;
}

QDate calendarDayFromString(const QString& text) {
    if (text.isEmpty()) {
        return QDate();
    }
    static const QString kPattern = QString::fromLatin1(kDatePattern);
    const std::optional<QDateTime> reading = wallClockFromString(text, kPattern);
    return reading ? reading->date() : QDate();
}

namespace {

// Bumped in every child a fork makes, so that the child never hands out the bytes its parent
// drew before the fork and hands out again after it.
std::atomic<unsigned> g_forkGeneration{0};

// The random bytes of new keys, drawn from the system's generator a block at a time for the
// thread that makes them: drawing each key alone (the processor's seed instruction on every call)
// took about a sixth of a script import's time.
class KeyBytes {
public:
    KeyBytes() {
#if defined(Q_OS_UNIX)
        static std::once_flag registered;
        std::call_once(registered, [] {
            pthread_atfork(nullptr, nullptr, [] { g_forkGeneration.fetch_add(1); });
        });
#endif
    }

    void take(uchar* bytes, std::size_t count) {
        const unsigned generation = g_forkGeneration.load();
        if (m_used + count > m_block.size() || generation != m_generation) {
            refill();
            m_generation = generation;
        }
        std::memcpy(bytes, m_block.data() + m_used, count);
        m_used += count;
    }

private:
    void refill() {
        std::size_t filled = 0;
#if defined(Q_OS_LINUX)
        // One system call a block: Qt's system generator costs as much a block as it did a key.
        while (filled < m_block.size()) {
            const ssize_t got = getrandom(m_block.data() + filled, m_block.size() - filled, 0);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
#endif
        if (filled < m_block.size()) {
            std::array<quint32, kBlockBytes / sizeof(quint32)> words;
            QRandomGenerator::system()->fillRange(words.data(), words.size());
            std::memcpy(m_block.data() + filled, words.data(), m_block.size() - filled);
        }
        m_used = 0;
    }

    static constexpr std::size_t kBlockBytes = 4096;
    std::array<uchar, kBlockBytes> m_block{};
    std::size_t m_used = kBlockBytes;
    unsigned m_generation = 0;
};

}  // namespace

QString stringWithUUID() {
    thread_local KeyBytes source;
    std::array<uchar, 16> bytes;
    source.take(bytes.data(), bytes.size());
    bytes[6] = static_cast<uchar>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<uchar>((bytes[8] & 0x3f) | 0x80);  // the RFC 4122 variant
    return QUuid::fromRfc4122(QByteArrayView(bytes.data(), bytes.size()))
        .toString(QUuid::WithoutBraces)
        .toLower();
}

std::optional<QString> dateStringForSavingFromFormat(const QString& text, const QString& pattern) {
    if (text.isEmpty()) {
        return QString::fromLatin1(kNullDate);
    }
    // A text of the time pattern is saved on the time-only day with its digits as they are.
    static const QString kTime = QString::fromLatin1(kTimePattern);
    static const QString kTimeOnlyDayPrefix =
        formatShape(WallClock{}, kSavedDayPattern).value_or(QString()) + u' ';
    WallClock clock;
    if (pattern == kTime && parseShape(text, kTimePattern, clock)) {
        return kTimeOnlyDayPrefix + text;
    }
    const std::optional<WallClock> reading = readWallClock(text, pattern);
    if (!reading) {
        return std::nullopt;
    }
    return formatShape(*reading, kSavedPattern);
}

std::optional<QString> dateStringForDisplayWithFormat(const QString& stored,
                                                      const QString& pattern) {
    if (stored.isEmpty() || stored == QLatin1String(kNullDate)) {
        return QString();
    }
    // A saved text shown in the time pattern keeps its time digits as they are.
    static const QString kTime = QString::fromLatin1(kTimePattern);
    constexpr qsizetype kTimeStart = sizeof(kSavedDayPattern);
    WallClock saved;
    if (pattern == kTime && parseShape(stored, kSavedPattern, saved)) {
        return stored.mid(kTimeStart);
    }
    const std::optional<WallClock> clock = readSaved(stored);
    if (!clock) {
        return std::nullopt;
    }
    return writeWallClock(*clock, pattern);
}

std::optional<QDateTime> dateFromSavedDateString(const QString& stored) {
    if (stored.isEmpty() || stored == QLatin1String(kNullDate)) {
        return std::nullopt;
    }
    static const QString kSaved = QString::fromLatin1(kSavedPattern);
    return readMoment(stored.size() >= 20 ? stored.left(19) : stored, kSaved);
}

QString dateStringForSavingFromDate(const std::optional<QDateTime>& date) {
    return date ? formatMoment(*date, false, kSavedPattern) : QString();
}

QString dateOnlyStringForSavingFromDate(const std::optional<QDateTime>& date) {
    return date ? formatMoment(*date, false, kSavedDayPattern) : QString();
}

QString dateStringForTransportingFromDate(const QDateTime& date) {
    return formatMoment(date, false, kDatePattern);
}

QString dateTimeStringForTransportingFromDate(const QDateTime& date) {
    return formatMoment(date, false, kDateTimePattern);
}

QString timeStringForTransportingFromDate(const QDateTime& date) {
    return formatMoment(date, false, kTimePattern);
}

QString timeStringForTransportingFromShortTimeStyle(const QString& text) {
    const DateFormatter& formatter = DateFormatter::shared(
        DateFormatter::Style::None, DateFormatter::Style::Short, DateFormatter::kUtcZone);
    const std::optional<QDateTime> reading = formatter.parse(text);
    if (!reading) {
        return {};
    }
    return formatShape(WallClock::of(*reading), kTimePattern).value_or(QString());
}

QString stringFromCalendarDay(const QDate& day) {
    if (!day.isValid()) {
        return {};
    }
    WallClock clock;
    day.getDate(&clock.year, &clock.month, &clock.day);
    return formatShape(clock, kDatePattern)
        .value_or(day.toString(QString::fromLatin1(kDatePattern)));
}

QString stringWithUTCDateFromDate(const QDateTime& date) {
    return formatMoment(date, true, kDatePattern);
}

QString stringForSavingUTCDateOnlyFromDate(const QDateTime& date) {
    return formatMoment(date, true, kSavedDayPattern);
}

QString stringWithUTCDateTimeFromDate(const QDateTime& date) {
    return formatMoment(date, true, kSavedPattern);
}

QString stringForTransportingFromUTCDate(const QDateTime& date) {
    return formatMoment(date, true, kDateTimePattern);
}

QString stringWithPages(qint64 eighths) {
    // C++ division truncates toward zero, so a negative length gives negative parts.
    const qint64 pages = eighths / 8;
    const qint64 rest = eighths % 8;
    if (pages == 0) {
        return QStringLiteral("%1/8").arg(rest);
    }
    return QStringLiteral("%1 %2/8").arg(pages).arg(rest);
}

QString stringFromColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    const auto component = [](float value) { return qint64(double(value) * 255.0); };
    return QStringLiteral("%1|%2|%3|%4")
        .arg(component(rgb.redF()))
        .arg(component(rgb.greenF()))
        .arg(component(rgb.blueF()))
        .arg(component(rgb.alphaF()));
}

std::optional<QDateTime> dateFromString(const QString& text) {
    static const QString kPattern = QString::fromLatin1(kDatePattern);
    return readMoment(text, kPattern);
}

std::optional<QDateTime> timeFromString(const QString& text) {
    static const QString kPattern = QString::fromLatin1(kDateTimePattern);
    return readMoment(text, kPattern);
}

std::optional<QDateTime> dateTimeFromTimeString(const QString& text) {
    static const QString kPattern = QString::fromLatin1(kTimePattern);
    return readMoment(text, kPattern);
}

std::optional<QDateTime> dateTimeFromString(const QString& text) {
    // The pattern pairs a 24-hour field with a day-period marker, which ICU resolves by the marker
    // alone ("10:11:12 AM" would read as 00:11:12). Read the hour as written instead: an hour from
    // 1 to 12 follows the marker, a larger one stands.
    const qsizetype space = text.lastIndexOf(u' ');
    WallClock clock;
    if (space > 0 && parseShape(QStringView(text).left(space), kDateTimePattern, clock)) {
        const QStringView marker = QStringView(text).mid(space + 1);
        const QLocale locale;
        const bool am = marker.compare(locale.amText(), Qt::CaseInsensitive) == 0;
        const bool pm = marker.compare(locale.pmText(), Qt::CaseInsensitive) == 0;
        if (!am && !pm) {
            return std::nullopt;
        }
        if (clock.hour >= 1 && clock.hour <= 12) {
            clock.hour = (clock.hour % 12) + (pm ? 12 : 0);
        }
        const QDateTime moment = localDateTime(clock.date(), clock.time());
        return moment.isValid() ? std::optional<QDateTime>(moment) : std::nullopt;
    }
    static const QString kPattern = QStringLiteral("MM/dd/yyyy HH:mm:ss a");
    return readMoment(text, kPattern);
}

std::optional<QDateTime> dateFromString(const QString& text, const QString& pattern) {
    return readMoment(text, pattern);
}

}  // namespace kestrin
