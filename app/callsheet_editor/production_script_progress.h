// How the script-progress pane reads its typed values: pages as "p n/8" (a bare number is
// eighths), setups time as seconds, "m:ss" or "h:mm:ss", and the schedule slider's label.

#pragma once

#include <QString>
#include <optional>

namespace tarvo {

class ProductionScriptProgress {
public:
    // Eighths from a pages text; none for more than two space-separated parts.
    static std::optional<qint64> eighthsFromPagesText(const QString& text);
    // Seconds from a setups time; none for four or more ":"-separated parts.
    static std::optional<qint64> secondsFromTimeText(const QString& text);
    static QString pagesText(qint64 eighths);
    static QString timeText(qint64 seconds);

    enum class ScheduleTone { Ahead, Behind, OnSchedule };
    // The days label for a schedule value (31 and -31 mean more than 30 days).
    static QString scheduleLabel(qint64 days, ScheduleTone* tone);
};

}  // namespace tarvo
