// What the schedule's commands ask of the window around them: opening a strip or a banner in its
// editor, covering a long move with a progress sheet and redrawing day rows a little later. Tests
// stand in with a recorder.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace tarvo {

// Every method is optional; the schedule works without a host.
class ScheduleHost {
public:
    virtual ~ScheduleHost() = default;
    // Opens the strip in the strip editor, stepping through the schedule's strips of its type.
    virtual void openStrip(const QString& stripUUID) { static_cast<void>(stripUUID); }
    // Brings forward an open strip window that shows the strip; false when none shows it.
    virtual bool bringStripWindowForward(const QString& stripUUID) {
        static_cast<void>(stripUUID);
        return false;
    }
    // Opens the banner editor on a banner strip.
    virtual void editBanner(const kestrin::StripPtr& banner) { static_cast<void>(banner); }
    // Rows dragged within the table are being moved: the "Updating Stripboard" sheet shows from
    // the first call until the second has returned to the event loop.
    virtual void stripboardUpdateStarted() {}
    virtual void stripboardUpdateFinished() {}
    // Redraws the days' rows (and their end-of-day rows) after `delayMs` milliseconds.
    virtual void refreshDayBreaksLater(const kestrin::RecordList<kestrin::StripBoardDay>& days,
                                       int delayMs) {
        static_cast<void>(days);
        static_cast<void>(delayMs);
    }
    // The same at once.
    virtual void refreshDayBreaks(const kestrin::RecordList<kestrin::StripBoardDay>& days) {
        static_cast<void>(days);
    }
};

}  // namespace tarvo
