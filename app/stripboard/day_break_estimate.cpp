/*
 * Chooses what inserting day breaks leads to and carries out the two ways of making days, working
 * on the rows of the schedule it is given. The decision only reads, while the estimate and the run
 * of empty days each write through a unit of work of their own. Both start from the first day row
 * and answer true with nothing written when there is none.
 */
#include "app/stripboard/day_break_estimate.h"

#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/calendar_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/calendar.h"
#include "kestrin/stripboards/strip_board_day_estimate.h"
#include "kestrin/stripboards/strip_board_day_run.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;

InsertDayBreaksDecision DayBreakEstimate::decide() const {
    const ScheduledEntities& rows = m_schedule.entities();
    int days = 0;
    int strips = 0;
    int timed = 0;
    for (const ScheduledEntity& entity : rows.rows()) {
        if (entity.isDay()) {
            // Strips of other types are left out of both counts, so one without a duration doesn't
            // rule out the estimate.
            ++days;
        } else if (entity.isStrip() && (entity.strip()->stripType() == kestrin::kSceneStrip ||
                                        entity.strip()->stripType() == kestrin::kNonSceneStrip)) {
            ++strips;
            timed += entity.strip()->durationMinutes() > 0 ? 1 : 0;
        }
    }
    InsertDayBreaksDecision decision;
    // The order of the tests matters: two days lead to clearing even if all strips are timed. A
    // single day doesn't, as it is the one that gets cut or run from.
    if (days > 1) {
        decision.kind = InsertDayBreaksDecision::Kind::ClearDayBreaks;
    } else if (strips > 0 && timed >= strips) {
        decision.kind = InsertDayBreaksDecision::Kind::EstimateDayBreaks;
    } else if (m_schedule.hasCalendar()) {
        decision.kind = InsertDayBreaksDecision::Kind::InsertDayBreaksOnly;
    } else {
        decision.kind = InsertDayBreaksDecision::Kind::Insert30DayBreaksOnly;
        kestrin::Production& production = m_schedule.production();
        kestrin::RetainedRecords<kestrin::Calendar> calendars(production);
        calendars.retainAll();
        // The sort settles which calendar is at the front, and that one alone gives the phase
        // length below.
        kestrin::sortWithComparison(calendars.list(), &kestrin::sortByActiveThenTitle);
        if (calendars.empty()) {
            decision.days = kUnplannedScheduleDays;
        } else {
            const auto phase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
                production, calendars.front()->calendarUUID(),
                kestrin::phaseUUIDForProductionPhase(production));
            // Stays 0 when that calendar has no entry for the production's phase; the 30 days
            // stand in only for a production with no calendars.
            decision.days = phase ? phase->durationDays() : 0;
        }
    }
    return decision;
}

float DayBreakEstimate::dayLimitMinutes() const {
    return kestrin::shootingDayMinutes(m_schedule.production(), m_schedule.stripBoardUUID());
}

bool DayBreakEstimate::calculateDayBreaks() {
    const ScheduledEntities& rows = m_schedule.entities();
    int first = 0;
    while (first < rows.size() && !rows.isDay(first)) {
        ++first;  // strips at the head of the board stay where they are
    }
    if (first >= rows.size()) {
        return true;
    }
    kestrin::UnitOfWork work(m_schedule.production());
    // Registered before the first write, so that a failure in the cut or in the commit also brings
    // the schedule back.
    m_schedule.restoreOnRollback(work);
    // The commit is tried only after a successful cut; either failure ends in the rollback and
    // false.
    if (!kestrin::cutDayByDuration(m_schedule.production(), m_schedule.stripBoardUUID(),
                                   rows.dayAt(first)->stripBoardDayUUID(), dayLimitMinutes(),
                                   work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

bool DayBreakEstimate::insertDayBreaksWithDays(qint64 count) {
    const ScheduledEntities& rows = m_schedule.entities();
    int first = 0;
    while (first < rows.size() && !rows.isDay(first)) {
        ++first;
    }
    if (first >= rows.size()) {
        return true;  // an empty board has no day to run from
    }
    kestrin::UnitOfWork work(m_schedule.production());
    m_schedule.restoreOnRollback(work);
    // The count is passed on unchecked, so its special values are left to the called function.
    if (!kestrin::insertDayRun(m_schedule.production(), m_schedule.stripBoardUUID(),
                               rows.dayAt(first)->stripBoardDayUUID(), count, work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

bool DayBreakEstimate::hasStripsForStripBoardDayUUID(const QString& stripBoardDayUUID) const {
    const ScheduledEntities& rows = m_schedule.entities();
    const int row = rows.firstDayRow(stripBoardDayUUID);
    const kestrin::StripPtr next = rows.stripAt(row + 1);
    // A day without a row gives a negative index, and whatever strip was fetched for it is then
    // ignored.
    if (row < 0 || !next) {
        return false;
    }
    // Standing below the day isn't enough: the strip must also be linked to it.
    return m_schedule.links().find(stripBoardDayUUID, next->stripUUID()) != nullptr;
}

}  // namespace tarvo
