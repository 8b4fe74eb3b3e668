// The commands that add rows to a stripboard at the selected row (a day break, a blank banner, a
// scene strip, a to-do, a strip after a given strip, a duplicate of a strip) and those that send
// strips to the boneyard. Each is one unit of work; what opens afterwards goes through the host.

#pragma once

#include "app/stripboard/scheduled_entity.h"

#include <QList>
#include <QString>
#include <vector>

namespace tarvo {

class StripBoardSchedule;

// Why an insert was refused.
enum class InsertRefusal { None, OutsideDay };

// Main thread only.
class ScheduleInsertCommands {
public:
    explicit ScheduleInsertCommands(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // A new day below the selected row (-1: none), then its days' rows redrawn.
    bool insertDayBreak(int selectedRow);
    // A new banner below the selected row; the host opens its editor.
    bool insertBlankBanner(int selectedRow);
    // A new scene strip (type 1) or to-do (type 3) below the selected row. Refused when the new
    // row would stand after an end-of-day row; above the first day it goes to the head of the
    // board.
    InsertRefusal insertStrip(int selectedRow, qint64 stripType);
    // A new scene strip or to-do right after the strip's first row; nothing when the strip is
    // not listed or stands at the head of the board.
    bool insertStripAfterStripUUID(const QString& stripUUID, qint64 stripType);
    // Every selected strip and banner leaves the board, in row order.
    void removeToBoneyard(const QList<int>& selectedRows);
    bool moveStripToBoneyard(const QString& stripUUID);
    // The records of the selected rows, in row order, of whatever kind.
    std::vector<ScheduledEntity> selectedStrips(QList<int> selectedRows) const;

    // Duplicates the strip of the row and lists the copy right below it, placed like the original
    // (same day or the head, same side of the end-of-day row).
    bool copyStripAtIndex(int row);
    // Duplicates every row that shows the strip; false when none does or a copy failed.
    bool copyStripWithUUID(const QString& stripUUID);

    // Whether the strip commands are refused at the selected row.
    InsertRefusal stripRefusal(int selectedRow) const;

private:
    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
