// One drag of a stripboard's schedule from its start to its end: the strings the dragged rows
// write, the record of what is being dragged, the answer to a drop hovering over the table, the
// drop itself (a move within the table or a receipt from outside), the hand-back through the
// add-strips button, and the announcement that the boards changed once the drag is over.

#pragma once

#include "app/stripboard/schedule_drag_rules.h"

#include <QList>
#include <QStringList>

namespace tarvo {

class StripBoardSchedule;

// What starting a drag gave.
struct ScheduleDragStart {
    QStringList strings;  // empty: no drag
    bool showMoveDayAlert = false;
};

// Main thread only; one per schedule table.
class ScheduleDragSession {
public:
    explicit ScheduleDragSession(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    StripBoardSchedule& schedule() const { return m_schedule; }

    // Starts a drag of the rows (ascending): the strings to carry, and the record kept until end.
    ScheduleDragStart begin(const QList<int>& rows);
    const ScheduleDragRecord& record() const { return m_record; }
    bool isDragging() const { return m_dragging; }
    // The drag ended, dropped anywhere or cancelled: the record is cleared and
    // StripBoardChanges::stripBoardsChanged is emitted with the board's key, once.
    void end();

    ScheduleDragOperation validateDrop(const QStringList& items, int row, bool fromThisTable);
    // Performs the drop above `row`: a move when the drag began in the table, else a receipt.
    // False when its writes were not kept (the file locked elsewhere, or a write refused): the
    // rows then show the stored order again.
    bool acceptDrop(const QStringList& items, int row, bool fromThisTable);

    ScheduleDragOperation validateHandBack(const QStringList& items, bool fromThisTable,
                                           bool sourceAllowsMove) const;
    // Takes each scheduled strip or banner of this board among the items off the board. False
    // when one of them could not be taken off (its writes were not kept).
    bool handBack(const QStringList& items);

private:
    StripBoardSchedule& m_schedule;
    ScheduleDragRecord m_record;
    bool m_dragging = false;
};

}  // namespace tarvo
