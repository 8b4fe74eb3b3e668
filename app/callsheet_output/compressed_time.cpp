// Times of day on the call sheet in the compressed form with the English designator.

#include "app/callsheet_output/compressed_time.h"

#include <QTime>

namespace tarvo {

// Converts stored times to seconds since midnight and seconds back to the printed 12-hour form.
// The text methods read through secondsOfDay(), whose missing value becomes an empty string, and
// all printing ends in fromSecondsOfDay(), which does the wrapping at midnight.
std::optional<int> CompressedTime::secondsOfDay(const QString& timeText) {
    if (timeText.isEmpty()) {
        return std::nullopt;
    }
    const QTime time = QTime::fromString(timeText, QStringLiteral("HH:mm:ss"));
    if (!time.isValid()) {
        return std::nullopt;
    }
    return time.msecsSinceStartOfDay() / 1000;
}

QString CompressedTime::fromSecondsOfDay(qint64 seconds) {
    qint64 wrapped = seconds % kSecondsPerDay;
    // The remainder keeps the sign in C++. "00:10:00" moved by -30 minutes is 600 - 1800 = -1200,
    // which becomes 85200 and prints as "11:40P", with no sign of the change of day.
    if (wrapped < 0) {
        wrapped += kSecondsPerDay;
    }
    const qint64 minutes = wrapped / 60;
    const qint64 hour = minutes / 60;
    const qint64 minute = minutes % 60;
    // Hours 0 and 12 both show as 12, and the letter tells them apart: 300 seconds is "12:05A",
    // 43500 is "12:05P".
    const qint64 hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2%3")
        .arg(hour12)
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QLatin1Char('A') : QLatin1Char('P'));
}

QString CompressedTime::fromTimeText(const QString& timeText) {
    const std::optional<int> seconds = secondsOfDay(timeText);
    return seconds ? fromSecondsOfDay(*seconds) : QString();
}

QString CompressedTime::offsetTimeText(const QString& timeText, qint64 minutes) {
    return offsetSeconds(secondsOfDay(timeText), minutes);
}

QString CompressedTime::offsetSeconds(const std::optional<int>& seconds, qint64 minutes) {
    if (!seconds) {
        return {};
    }
    return fromSecondsOfDay(*seconds + minutes * 60);
}

}  // namespace tarvo
