// What a date cell of the stripboard calendar, and the day pane it hosts, ask of the month view:
// whether the shoot days shown in one cell, or one placed strip, may go to another cell's date,
// and to move them. Cells are numbered 0 to 41, row by row from the top left; a number outside
// that range names no cell and is refused.

#pragma once

#include <QString>

namespace tarvo {

class DraggingCustomViewDelegate {
public:
    virtual ~DraggingCustomViewDelegate() = default;
    virtual bool draggingCustomViewCanMoveDayAtIndex(qint64 fromIndex, qint64 toIndex) = 0;
    virtual void draggingCustomViewWantsToMoveDayAtIndex(qint64 fromIndex, qint64 toIndex) = 0;
    virtual bool draggingCustomViewCanMoveStripBoardDayStripUUID(
        const QString& stripBoardDayStripUUID, qint64 toIndex) = 0;
    virtual void draggingCustomViewWantsToMoveStripBoardDayStripUUID(
        const QString& stripBoardDayStripUUID, qint64 toIndex) = 0;
};

}  // namespace tarvo
