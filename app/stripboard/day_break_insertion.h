// Putting a new shoot day into a stripboard at a row: the day splits the day it lands in (the
// strips below the point move to it), every later day moves one place on, and on a board with a
// calendar strips keep their dates where the shift would strand them (strips on days off, strips
// after a day's end-of-day row) while strips pushed onto a day off go on to the next working day.
// Also the trim of the empty days that trail the board.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"

#include <vector>

namespace tarvo {

class StripBoardSchedule;

// Main thread only; works on the schedule's rows in place, row by row.
class DayBreakInsertion {
public:
    explicit DayBreakInsertion(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // Inserts `day` (new, unstored, with the board's key) at `row` (0 to the number of rows);
    // `affected` gains every day whose rows the caller redraws, each once. `inserting` turns on
    // the insertion ahead of the first numbered day. Always answers true.
    bool insertNewDayBreak(const kestrin::StripBoardDayPtr& day, int row,
                           kestrin::RecordList<kestrin::StripBoardDay>& affected, bool inserting,
                           kestrin::UnitOfWork& write);
    // Deletes the days at the end of the board that nobody needs: from the last day up, days off
    // or past the phase's length that hold no strip, until a day that holds strips or a working
    // day within the length.
    void removeUnusedDaysAtEndOfStripBoard(kestrin::UnitOfWork& write);

    // Stores a new day of the board and caches it with one use, which the caller's list adopts.
    static bool storeNewDay(StripBoardSchedule& schedule, const kestrin::StripBoardDayPtr& day,
                            kestrin::UnitOfWork& write);

private:
    bool insertAheadOfFirstDay(const kestrin::StripBoardDayPtr& day, int row,
                               kestrin::UnitOfWork& write);
    void keepDates(int stopRow, const std::vector<kestrin::Strip*>& onDaysOff,
                   const std::vector<kestrin::Strip*>& afterEndOfDay,
                   kestrin::RecordList<kestrin::StripBoardDay>& affected,
                   kestrin::UnitOfWork& write);
    void pushGroup(int closingDayRow, std::vector<int> groupRows,
                   kestrin::RecordList<kestrin::StripBoardDay>& affected,
                   kestrin::UnitOfWork& write);
    // Appends days until one is worked, or no worked day can come; answers the last day's row.
    int appendDaysUntilWorked(kestrin::RecordList<kestrin::StripBoardDay>& affected,
                              kestrin::UnitOfWork& write);
    void refreshDayRows();

    StripBoardSchedule& m_schedule;
};

// Adds the day to the list unless it is there already.
void addAffectedDay(kestrin::RecordList<kestrin::StripBoardDay>& days,
                    const kestrin::StripBoardDayPtr& day);

}  // namespace tarvo
