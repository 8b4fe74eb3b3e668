#include "kestrin/daily_schedule/shooting_day_time.h"

#include "kestrin/core/stored_text_forms.h"

#include <QTime>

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
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(moved * 1000))
        .toString(QString::fromLatin1(kTimePattern));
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

int compareTimesInShootingDay(const QString& first, const QString& second,
                              const QString& crewCallTime) {
    const std::optional<qint64> a = secondsIntoShootingDay(first, crewCallTime);
    const std::optional<qint64> b = secondsIntoShootingDay(second, crewCallTime);
    if (!a || !b) {
        return a ? -1 : (b ? 1 : 0);
    }
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

}  // namespace kestrin
