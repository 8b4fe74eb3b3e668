// New banners and strips made in place on a stripboard: a blank banner in the production's default
// banner colours, a new scene strip or non-scene strip ("to do") with its departments and its crew
// on the board, each placed on the day above the row and put into the rows at once. Also linking
// an existing strip at a row, which the drops of unscheduled strips share, and the scheduled date
// of a listed strip.

#pragma once

#include "app/stripboard/scheduled_entities.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/stripboards/strip_board_moves.h"

#include <QString>

namespace tarvo {

class StripBoardSchedule;

// Main thread only.
class RowInsertion {
public:
    explicit RowInsertion(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // Makes a banner at `row`: on the day (or after the end-of-day row) above it, else at the head
    // of the board; the day's strips are numbered again. The row goes into the list (and table).
    kestrin::StripPtr insertNewBannerAtRow(int row, kestrin::UnitOfWork& write);
    // Makes a strip of type 1 or 3 at `row`, placed on the nearest day row above (`affected` gains
    // that day), or at the head of the board when none stands above. The row goes into the list.
    kestrin::StripPtr insertNewStripAtRow(int row, qint64 stripType,
                                          kestrin::RecordList<kestrin::StripBoardDay>& affected,
                                          kestrin::UnitOfWork& write);
    // Links an existing strip at `row` on the day above (or the head), puts it into the list at
    // the row (counting the list's use) and numbers the day's strips; answers that day (null at
    // the head, and when the write failed).
    kestrin::StripBoardDayPtr linkStripAtRow(
        const kestrin::StripPtr& strip, int row, kestrin::UnitOfWork& write,
        ScheduledEntities::Use use = ScheduledEntities::Use::Count);
    // The strip's date on the board, from the first listed row of it under a day: short style,
    // and "MM/dd/yyyy". Empty without a calendar, a phase start or such a row.
    QString scheduledDateForStripUUID(const QString& stripUUID) const;
    QString scheduledSaveDateForStripUUID(const QString& stripUUID) const;

    // A new strip of the current user, of the board's production and phase, inserted and cached
    // with one use (the list adopts it).
    kestrin::StripPtr newStoredStrip(qint64 stripType, kestrin::UnitOfWork& write);

private:
    // Places the strip on the board and files its placement.
    bool place(const QString& stripUUID, const kestrin::DayPosition& to,
               kestrin::UnitOfWork& write);
    int scheduledDayRow(const QString& stripUUID) const;

    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
