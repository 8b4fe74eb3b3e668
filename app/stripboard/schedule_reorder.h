// Moving rows dragged within a stripboard's schedule table: a strip or banner changes its place
// and, where it crosses a day row, its day and end-of-day side; a day moves with every row under it
// up to the next day, after which every day of the board is renumbered and the accounting days
// counted again. One drop is one unit of work.

#pragma once

#include "app/stripboard/schedule_drag_rules.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day.h"

#include <QStringList>

namespace tarvo {

class ScheduleWrite;
class StripBoardSchedule;

// Main thread only.
class ScheduleReorder {
public:
    explicit ScheduleReorder(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // Moves the dragged items to the drop above `row`. Answers whether the writes were kept (a
    // failed write rolls everything back and rebuilds the rows).
    bool performDragReorder(const QStringList& items, int row);

private:
    void moveStrip(const StripboardItem& item, int row, int index,
                   kestrin::RecordList<kestrin::StripBoardDay>& changedDays, ScheduleWrite& write);
    void moveDay(const StripboardItem& item, int row, ScheduleWrite& write);

    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
