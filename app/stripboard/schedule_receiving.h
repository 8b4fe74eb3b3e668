// What a stripboard's schedule takes from outside its own table (new days, banners and strips
// from the palette; unscheduled strips and banners and standard banners from the boneyard; strips
// dragged from another board) and the opposite way, a strip taken off the board. Each drop is one
// unit of work; the other views hear of it once it is kept.

#pragma once

#include <QString>
#include <QStringList>

namespace tarvo {

class StripBoardSchedule;

// Main thread only.
class ScheduleReceiving {
public:
    explicit ScheduleReceiving(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // Creates or links the dropped items above `row`, in the order dragged. Items that name no
    // record are passed over. Answers whether the writes were kept.
    bool performInsert(const QStringList& items, int row);
    // Takes the strip off the board: its link on the day above its row (or at the head) is
    // deleted, the row leaves the list and the day's strips are numbered again. A strip that no
    // row shows (on a hidden day) still loses its link on this board. `kind` plays no part.
    bool unscheduledViewFinishedReceivingStripUUID(const QString& stripUUID, const QString& kind);

private:
    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
