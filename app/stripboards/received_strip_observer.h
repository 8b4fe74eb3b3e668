// The stripboard window's half of moving a strip between boards: when another board has scheduled
// a strip dragged from this one, it tells "ReceivedStrip:<source board>:<strip>:<kind>", and the
// window of the source board takes the strip off its own schedule.

#pragma once

#include "kestrin/core/change_connections.h"

#include <QString>

namespace tarvo {

class StripBoardSchedule;

// Main thread only; observes while it lives. The schedule outlives it.
class ReceivedStripObserver {
public:
    explicit ReceivedStripObserver(StripBoardSchedule& schedule);
    ~ReceivedStripObserver();
    ReceivedStripObserver(const ReceivedStripObserver&) = delete;
    ReceivedStripObserver& operator=(const ReceivedStripObserver&) = delete;

    // Acts on one "ReceivedStrip" text: only one naming this schedule's board as the source.
    void receivedStrip(const QString& text);

private:
    StripBoardSchedule& m_schedule;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
