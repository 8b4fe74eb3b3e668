// Cutting a stripboard into shoot days: what the insert-day-breaks command does on the board as it
// stands (ask to clear the days a board already has, estimate from the strips' durations, or offer
// a run of empty days), the estimate itself against the hours of a shooting day, the run of days
// made ahead of the strips, and whether a day's row is followed by its strips.

#pragma once

#include <QString>

namespace tarvo {

class StripBoardSchedule;

// What the insert-day-breaks command leads to.
struct InsertDayBreaksDecision {
    enum class Kind {
        ClearDayBreaks,        // the board has more than one day already
        EstimateDayBreaks,     // every scene and non-scene strip has a duration
        InsertDayBreaksOnly,   // a board with a calendar: a run of the phase's working days
        Insert30DayBreaksOnly  // a board without one: a run of `days` days
    };
    Kind kind = Kind::ClearDayBreaks;
    qint64 days = 0;
};

// Main thread only.
class DayBreakEstimate {
public:
    // Days made without a calendar when the production has none.
    static constexpr qint64 kUnplannedScheduleDays = 30;

    explicit DayBreakEstimate(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    InsertDayBreaksDecision decide() const;
    // The length of a shooting day in minutes: the unit calendar's hours in the board's phase,
    // or the production's default hours without a calendar (0 when none is found).
    float dayLimitMinutes() const;
    // Cuts the board's first day into as many days as the strips' durations need (only the first
    // strip of a day counts its set-up), then rebuilds the rows. Answers whether it was kept.
    bool calculateDayBreaks();
    // Makes empty days ahead of the strips and moves every strip onto the last of them, then
    // rebuilds: 0 for as many working days as the calendar phase lasts, a count above 1 for that
    // many days; other counts make nothing.
    bool insertDayBreaksWithDays(qint64 count);
    // Whether the row after the day's row is a strip placed on that day.
    bool hasStripsForStripBoardDayUUID(const QString& stripBoardDayUUID) const;

private:
    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
