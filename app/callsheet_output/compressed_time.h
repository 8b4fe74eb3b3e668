// Times of day on the call sheet and in the companion-app file: the stored "HH:mm:ss" form read as
// a wall-clock reading, offsets that wrap at midnight, and the compressed form ("7:30A", "12:05P")
// which always carries the English designator, whatever the user's locale.

#pragma once

#include <QString>
#include <optional>

namespace tarvo {

// Stateless and thread-safe.
class CompressedTime {
public:
    static constexpr int kSecondsPerDay = 24 * 60 * 60;

    // Seconds since midnight of a stored time text; nothing when it is empty or does not read.
    static std::optional<int> secondsOfDay(const QString& timeText);
    // The compressed form of a time of day; seconds past the minute are not shown, and any value
    // is taken modulo a day first (so negative values count back from midnight).
    static QString fromSecondsOfDay(qint64 seconds);
    // The compressed form of a stored time text; empty when it is empty or does not read.
    static QString fromTimeText(const QString& timeText);
    // The stored time text moved by `minutes` (may be negative), in the compressed form; empty
    // when the text is empty or does not read.
    static QString offsetTimeText(const QString& timeText, qint64 minutes);
    // The same for a time of day already read.
    static QString offsetSeconds(const std::optional<int>& seconds, qint64 minutes);
};

}  // namespace tarvo
