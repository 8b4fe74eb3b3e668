/*
 * Names the rows to draw again after a day was saved, first recounting the accounting days in a
 * unit of its own when the non-shooting mark changed.
 */
#include "app/stripboard/schedule_day_edit.h"

#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/stripboards/strip_board_moves.h"

namespace tarvo {

QList<int> ScheduleDayEdit::dayEdited(const kestrin::StripBoardDay& day, bool titleChanged,
                                      bool nonShootingDayChanged) {
    QList<int> rows;
    if (nonShootingDayChanged && m_schedule.stripBoard()) {
        // A day that stops or starts shooting moves every later day's count; a failed recount
        // leaves the days as the file holds them.
        kestrin::UnitOfWork work(m_schedule.production());
        m_schedule.restoreOnRollback(work);
        if (!kestrin::recountAccountingDays(m_schedule.production(), m_schedule.stripBoardUUID(),
                                            work) ||
            !work.commit()) {
            work.rollback();
        }
    }
    if (!titleChanged && !nonShootingDayChanged) {
        return rows;
    }
    const ScheduledEntities& entities = m_schedule.entities();
    const int dayRow = entities.firstDayRow(day.stripBoardDayUUID());
    if (dayRow < 0) {
        return rows;
    }
    if (!nonShootingDayChanged) {
        rows.append(dayRow);
        // Stops at the first end-of-day row: a day at row 2 with end-of-day rows at 5 and 9 gives
        // 2 and 5. If none follows, the day's row stands alone.
        for (int row = dayRow; row < entities.size(); ++row) {
            if (entities.isEndOfDay(row)) {
                rows.append(row);
                break;
            }
        }
        return rows;
    }
    // Later counts may have shifted, so this walk runs to the end: days at 2 and 6 with end-of-day
    // rows at 5 and 9 give 2, 5, 6, 9.
    for (int row = dayRow; row < entities.size(); ++row) {
        if (entities.isDay(row) || entities.isEndOfDay(row)) {
            rows.append(row);
        }
    }
    return rows;
}

}  // namespace tarvo
