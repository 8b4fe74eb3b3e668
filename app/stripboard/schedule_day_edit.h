// What the schedule does once the shoot-day sheet has saved a day: a changed non-shooting mark
// counts the board's accounting days again, and the rows whose drawing follows from the change
// are named so the view draws them again. The rows themselves stay until the next rebuild.

#pragma once

#include <QList>

namespace kestrin {
class StripBoardDay;
}

namespace tarvo {

class StripBoardSchedule;

// Main thread only.
class ScheduleDayEdit {
public:
    explicit ScheduleDayEdit(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // The rows to draw again, ascending: with only the title changed, the day's row and the first
    // end-of-day row at or after it; with the non-shooting mark changed, every day and end-of-day
    // row from the day's row on, after the recount. Nothing when neither changed or the day is
    // not listed (a recount still runs for a changed mark).
    QList<int> dayEdited(const kestrin::StripBoardDay& day, bool titleChanged,
                         bool nonShootingDayChanged);

private:
    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
