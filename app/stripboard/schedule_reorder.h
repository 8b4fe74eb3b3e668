// Moving rows dragged within a stripboard's schedule table: the drop row becomes a place in data
// terms (a day, its end-of-day side and an index among its strips; a day to land above) and the
// moves of the data layer do the rest: the strips' days and sort orders, the days' numbers and the
// working days counted again, the unused days trailing the board. One drop is one unit of work;
// the rows are read again when the move announces itself.

#pragma once

#include "app/stripboard/schedule_drag_rules.h"

#include <QStringList>

namespace tarvo {

class StripBoardSchedule;

// Main thread only.
class ScheduleReorder {
public:
    explicit ScheduleReorder(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // Moves the dragged items to the drop above `row`. Answers whether the writes were kept (a
    // failed write rolls everything back and rebuilds the rows).
    bool performDragReorder(const QStringList& items, int row);

private:
    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
