#include "app/stripboard/schedule_reorder.h"

#include "app/stripboard/day_break_insertion.h"
#include "app/stripboard/schedule_write.h"
#include "app/stripboard/strip_board_schedule.h"

namespace tarvo {

using kestrin::RecordList;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;
using kestrin::StripBoardDayStripPtr;

bool ScheduleReorder::performDragReorder(const QStringList& items, int row) {
    if (!m_schedule.stripBoard()) {
        return false;
    }
    ScheduleWrite write(m_schedule);
    RecordList<StripBoardDay> changedDays;
    bool dayMoved = false;
    for (int index = 0; index < items.size(); ++index) {
        if (!StripboardItem::isItem(items[index])) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(items[index]);
        if (!item.isComplete()) {
            continue;
        }
        if (item.kind() == StripboardItem::kScheduledStrip ||
            item.kind() == StripboardItem::kScheduledBanner) {
            moveStrip(item, row, index, changedDays, write);
        } else if (item.kind() == StripboardItem::kStripboardDay) {
            // One day per drag: a second day would move the block the first one left behind.
            if (!dayMoved) {
                moveDay(item, row, write);
                dayMoved = true;
            }
        } else {
            DayBreakInsertion(m_schedule).removeUnusedDaysAtEndOfStripBoard(write);
        }
    }
    const bool kept = write.finish();
    if (kept && !changedDays.empty() && m_schedule.host()) {
        m_schedule.host()->refreshDayBreaksLater(changedDays, 500);
    }
    return kept;
}

void ScheduleReorder::moveStrip(const StripboardItem& item, int row, int index,
                                RecordList<StripBoardDay>& changedDays, ScheduleWrite& write) {
    ScheduledEntities& rows = m_schedule.entities();
    ScheduleLinks& links = m_schedule.links();
    const int old = rows.firstStripRow(item.recordUUID());
    if (old >= 0) {
        const StripBoardDayPtr oldDay = rows.dayAt(rows.nearestDayRowAbove(old));
        StripBoardDayStripPtr link =
            oldDay ? links.find(oldDay->stripBoardDayUUID(), item.recordUUID()) : nullptr;
        if (!link) {
            link = links.find(m_schedule.stripBoardUUID(), item.recordUUID());
        }
        // Items moving down all land just above the drop point, items moving up at the drop
        // point and below it: either way they keep the dragged order.
        const int target = old < row + index ? row - 1 : row + index;
        StripBoardDayPtr newDay;
        bool passedEndOfDay = false;
        for (int i = target <= old ? target - 1 : target; i >= 0; --i) {
            if (rows.isEndOfDay(i)) {
                passedEndOfDay = true;
            } else if (rows.isDay(i)) {
                newDay = rows.dayAt(i);
                break;
            }
        }
        if (link) {
            const QString formerDayUUID = link->stripBoardDayUUID();
            link->setStripBoardDayUUID(newDay ? newDay->stripBoardDayUUID()
                                              : m_schedule.stripBoardUUID());
            link->setAfterEndOfDayBannerFlag(newDay && passedEndOfDay ? 1 : 0);
            write.save(*link);
            links.refile(link, formerDayUUID);
        }
        if (oldDay && newDay != oldDay) {
            addAffectedDay(changedDays, oldDay);
            addAffectedDay(changedDays, newDay);
        }
        rows.move(old, target);
    }
    m_schedule.resetSortOrders(write);
    DayBreakInsertion(m_schedule).removeUnusedDaysAtEndOfStripBoard(write);
}

void ScheduleReorder::moveDay(const StripboardItem& item, int row, ScheduleWrite& write) {
    ScheduledEntities& rows = m_schedule.entities();
    const int first = rows.firstDayRow(item.recordUUID());
    if (first < 0) {
        return;
    }
    // The block is the day with everything under it up to the next day: its strips, its
    // end-of-day row and the strips after that row.
    int count = 1;
    while (first + count < rows.size() && !rows.isDay(first + count)) {
        ++count;
    }
    if (row > first && row <= first + count) {
        return;
    }
    const int newFirst = first < row ? row - count : row;
    rows.moveRows(first, count, newFirst);
    m_schedule.renumberPhaseDays(write);
    // The count of working days follows the dates the days now fall on, non-shooting days
    // included.
    m_schedule.recountAccountingDays(write);
    for (int i = std::min(first, newFirst); i < rows.size(); ++i) {
        if (!rows.isStrip(i)) {
            rows.rowChanged(i);
        }
    }
    DayBreakInsertion(m_schedule).removeUnusedDaysAtEndOfStripBoard(write);
}

}  // namespace tarvo
