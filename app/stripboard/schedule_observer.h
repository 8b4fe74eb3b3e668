// What the schedule's row list tells the table that shows it: every insertion, removal, move and
// change of rows, bracketed the way a QAbstractItemModel must announce them, and whole rebuilds.

#pragma once

namespace tarvo {

// Every method is optional. Rows are those of the list before the change; a move's destination is
// the row the moved rows end up before, counted before the move (Qt's convention).
class ScheduleObserver {
public:
    virtual ~ScheduleObserver() = default;
    virtual void scheduleWillReset() {}
    virtual void scheduleDidReset() {}
    virtual void scheduleWillInsertRows(int first, int last) {
        static_cast<void>(first);
        static_cast<void>(last);
    }
    virtual void scheduleDidInsertRows() {}
    virtual void scheduleWillRemoveRows(int first, int last) {
        static_cast<void>(first);
        static_cast<void>(last);
    }
    virtual void scheduleDidRemoveRows() {}
    virtual void scheduleWillMoveRows(int first, int last, int destination) {
        static_cast<void>(first);
        static_cast<void>(last);
        static_cast<void>(destination);
    }
    virtual void scheduleDidMoveRows() {}
    // The rows' records changed in place (a day renumbered, an end-of-day row given another day).
    virtual void scheduleRowsChanged(int first, int last) {
        static_cast<void>(first);
        static_cast<void>(last);
    }
};

}  // namespace tarvo
