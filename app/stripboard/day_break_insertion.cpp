#include "app/stripboard/day_break_insertion.h"

#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/stripboards/strip_board_moves.h"

#include <algorithm>

namespace tarvo {

using kestrin::RecordList;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;

// Adds a day to the list once, keeping the order of first arrival; a null day is ignored.
void addAffectedDay(RecordList<StripBoardDay>& days, const StripBoardDayPtr& day) {
    if (day && std::find(days.begin(), days.end(), day) == days.end()) {
        days.push_back(day);
    }
}

// Writes through the caller's unit of work and leaves the commit to it. When the removal answers
// false, the rows stay untouched.
void DayBreakInsertion::removeUnusedDaysAtEndOfStripBoard(kestrin::UnitOfWork& write) {
    if (!kestrin::removeUnusedDaysAtEndOfStripBoard(
            m_schedule.production(), m_schedule.stripBoardUUID(),
            [this](const StripBoardDay& day) { return m_schedule.dayIsShown(day); }, write)) {
        return;
    }
    // The rows of the days deleted go too, until the rebuild the notification brings.
    ScheduledEntities& rows = m_schedule.entities();
    // Runs from the bottom up, so a removal doesn't shift the rows still to be visited.
    for (int row = rows.size() - 1; row >= 0; --row) {
        const StripBoardDayPtr day = rows.dayAt(row);
        if (!day || day->deletedFlag() == 0) {
            continue;
        }
        // The end row goes first: with a day at 7 and its end at 8, removing 7 first would move
        // the end to 7.
        if (rows.isEndOfDay(row + 1)) {
            rows.remove(row + 1);
        }
        rows.remove(row, true);
    }
}

}  // namespace tarvo
