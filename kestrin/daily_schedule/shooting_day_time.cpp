#include "kestrin/daily_schedule/shooting_day_time.h"

#include "kestrin/core/stored_text_forms.h"

namespace kestrin {

namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;
constexpr qint64 kMinutesPerDay = 24 * 60;
constexpr qint64 kShootingDayLeadSeconds = 6 * 60 * 60;

qint64 wrapped(qint64 seconds) {
    return ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
}

}  // namespace

std::optional<qint64> secondsOfTimeOfDay(const QString& time) {
    if (time.isEmpty()) {
        return std::nullopt;
    }
    // The stored form itself, read by hand; any other text goes the long way.
    if (time.size() == 8 && time[2] == u':' && time[5] == u':') {
        const auto digits = [&time](qsizetype at) -> int {
            const char16_t high = time[at].unicode();
            const char16_t low = time[at + 1].unicode();
            if (high < u'0' || high > u'9' || low < u'0' || low > u'9') {
                return -1;
            }
            return (high - u'0') * 10 + (low - u'0');
        };
        const int hour = digits(0);
        const int minute = digits(3);
        const int second = digits(6);
        if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59) {
            return qint64(hour) * 3600 + minute * 60 + second;
        }
    }
    const std::optional<QDateTime> reading =
        wallClockFromString(time, QString::fromLatin1(kTimePattern));
    if (!reading) {
        return std::nullopt;
    }
    return reading->time().msecsSinceStartOfDay() / 1000;
}

QString timeOfDayMinutesBefore(const QString& time, qint64 minutesEarlier) {
    const std::optional<qint64> seconds = secondsOfTimeOfDay(time);
    if (!seconds) {
        return {};
    }
    // Whole days drop out first, so no count can overflow the product.
    const qint64 minutes = minutesEarlier % kMinutesPerDay;
    const qint64 moved = wrapped(*seconds - minutes * 60);
    return timeOfDayText(moved);
}

QString timeOfDayText(qint64 seconds) {
    QString text(8, Qt::Uninitialized);
    QChar* out = text.data();
    const auto twoDigits = [out](int at, qint64 value) {
        out[at] = QChar(u'0' + static_cast<char16_t>(value / 10));
        out[at + 1] = QChar(u'0' + static_cast<char16_t>(value % 10));
    };
    twoDigits(0, seconds / 3600);
    out[2] = u':';
    twoDigits(3, (seconds / 60) % 60);
    out[5] = u':';
    twoDigits(6, seconds % 60);
    return text;
}

std::optional<qint64> minutesFromTimeOfDay(const QString& time, const QString& from) {
    const std::optional<qint64> end = secondsOfTimeOfDay(time);
    const std::optional<qint64> start = secondsOfTimeOfDay(from);
    if (!end || !start) {
        return std::nullopt;
    }
    qint64 seconds = wrapped(*end - *start);
    if (seconds > kSecondsPerDay / 2) {
        seconds -= kSecondsPerDay;
    }
    return seconds / 60;
}

std::optional<qint64> secondsIntoShootingDay(const QString& time, const QString& crewCallTime) {
    const std::optional<qint64> seconds = secondsOfTimeOfDay(time);
    if (!seconds) {
        return std::nullopt;
    }
    const std::optional<qint64> crewCall = secondsOfTimeOfDay(crewCallTime);
    const qint64 start = crewCall ? *crewCall - kShootingDayLeadSeconds : 0;
    return wrapped(*seconds - start);
}

namespace {

// Readable values first, in ascending order; missing ones last, equal among themselves.
int compareReadings(const std::optional<qint64>& a, const std::optional<qint64>& b) {
    if (!a || !b) {
        return a ? -1 : (b ? 1 : 0);
    }
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

}  // namespace

int compareTimesOfDay(const QString& first, const QString& second) {
    return compareReadings(secondsOfTimeOfDay(first), secondsOfTimeOfDay(second));
}

int compareTimesInShootingDay(const QString& first, const QString& second,
                              const QString& crewCallTime) {
    return compareReadings(secondsIntoShootingDay(first, crewCallTime),
                           secondsIntoShootingDay(second, crewCallTime));
}

}  // namespace kestrin
