/*
 * Sets both fields inside one writeRecordChange callback, so title and flag reach the caller's
 * unit of work as a single change.
 */
#include "kestrin/calendar/strip_board_day_edits.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

bool setStripBoardDayTitle(UnitOfWork& work, const StripBoardDayPtr& day, const QString& title,
                           bool nonShootingDay) {
    return writeRecordChange(work, day, [&](StripBoardDay& record) {
        record.setTitle(title);
        record.setNonShootingDayFlag(nonShootingDay ? 1 : 0);
    });
}

}  // namespace kestrin
