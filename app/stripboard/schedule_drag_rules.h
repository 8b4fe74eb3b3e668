// Which rows of a stripboard's schedule may be dragged and with what string, what a drag that
// leaves the table carries, and where a drop may land: within the table (a move), from outside it
// (another board, the boneyard, the palette: a copy), or back onto the add-strips button. Plain
// rules over the schedule's rows, so tests judge drops without a display.

#pragma once

#include "app/stripboard/scheduled_entity.h"
#include "app/stripboard/stripboard_pasteboard.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace tarvo {

class StripBoardSchedule;

// Drag operations, with the platform's values.
enum class ScheduleDragOperation { None = 0, Copy = 1, Move = 16 };

// What a drag that began in the table is carrying, set when it begins and cleared when it ends.
struct ScheduleDragRecord {
    int location = 0;
    int length = 0;
    std::vector<ScheduledEntity> entities;
    bool isActive() const { return !entities.empty() || length > 0; }
};

// What a row gives a drag.
struct ScheduleRowDrag {
    QString string;                 // empty: the row is not dragged
    bool showMoveDayAlert = false;  // a day while non-working days are hidden
};

// Main thread only; reads the schedule as it stands.
class ScheduleDragRules {
public:
    explicit ScheduleDragRules(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    ScheduleRowDrag dragForRow(int row);
    // The strings of a drag of these rows: a leading day row drags that day alone; otherwise every
    // strip row the user may drag, in row order.
    QStringList dragStrings(const QList<int>& rows);
    // The record of a drag of these rows (ascending).
    ScheduleDragRecord dragRecord(const QList<int>& rows) const;

    // Whether (and how) the items may be dropped above `row`. `fromThisTable` for a drag that
    // began in the schedule's own table.
    ScheduleDragOperation validateDrop(const QStringList& items, int row, bool fromThisTable,
                                       const ScheduleDragRecord& record);
    // The add-strips button's hand-back: a move only for scheduled strips and banners of this
    // board dragged from the schedule's table with the move allowed.
    ScheduleDragOperation validateHandBack(const QStringList& items, bool fromThisTable,
                                           bool sourceAllowsMove) const;

    // Whether an end-of-day row stands between the nearest day above `row` and `row` (rows from
    // the one before `row` up to the second row of the list).
    bool endOfDayRowBetweenDayAndRow(int row) const;

private:
    ScheduleDragOperation validateWithinTable(const StripboardItem& item, int row);
    bool acceptsFromOutside(const StripboardItem& item, int row);

    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
