// The trim of the empty days that trail a stripboard, with the rows of the days it deletes; and the
// list of days whose rows a caller redraws. The day break itself is kestrin::insertDayBreak
// (kestrin/stripboards/strip_board_day_break.h).

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day.h"

namespace tarvo {

class StripBoardSchedule;

// Main thread only; works on the schedule's rows in place.
class DayBreakInsertion {
public:
    explicit DayBreakInsertion(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // Deletes the days at the end of the board that nobody needs: from the last day up, days off
    // or past the phase's length that hold no strip, until a day that holds strips or a working
    // day within the length.
    void removeUnusedDaysAtEndOfStripBoard(kestrin::UnitOfWork& write);

private:
    StripBoardSchedule& m_schedule;
};

// Adds the day to the list unless it is there already.
void addAffectedDay(kestrin::RecordList<kestrin::StripBoardDay>& days,
                    const kestrin::StripBoardDayPtr& day);

}  // namespace tarvo
