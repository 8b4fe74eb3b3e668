/*
 * Cuts one day of a stripboard into several by adding up strip durations, and works out how long a
 * shooting day is. The cut walks the day's placements in shown order with a running total. When a
 * strip does not fit, the whole rest of the list moves to a new day and the walk goes on from
 * there, so the moved tail shrinks from cut to cut.
 */
#include "kestrin/stripboards/strip_board_day_estimate.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_moves.h"

namespace kestrin {

bool cutDayByDuration(Production& production, const QString& stripBoardUUID, const QString& dayUUID,
                      float dayMinutes, UnitOfWork& unitOfWork) {
    const StripBoardDayPtr first = getRecordForUUID<StripBoardDay>(production, dayUUID);
    if (!first || first->stripBoardUUID() != stripBoardUUID) {
        return unitOfWork.check(false);
    }
    const bool endOfDay = endOfDayRowsOn(production);
    RetainedRecords<StripBoardDayStrip> links(production);
    retainStripBoardDayStripsForStripBoardDayUUID(production, links.list(), dayUUID);
    const RecordList<StripBoardDayStrip> order = inShownOrder(links.list(), endOfDay);

    // New days count on from this number without a look at the board's other days, so the numbers
    // above it must be free.
    qint64 highest = first->phaseDayNumber();
    float used = 0.0f;
    bool firstOfDay = true;
    bool cut = false;
    for (size_t i = 0; i < order.size(); ++i) {
        const StripPtr strip = getRecordForUUID<Strip>(production, order[i]->stripUUID());
        // A placement whose strip is not found adds no time, yet it still moves when a cut comes
        // before it.
        if (!strip) {
            continue;
        }
        const auto duration = static_cast<float>(strip->durationMinutes());
        const auto opening = static_cast<float>(strip->estimatedSetupMinutes()) + duration;
        if (firstOfDay) {
            used = opening;
            firstOfDay = false;
            continue;
        }
        // With a limit of 600 and strips of 300, 200 and 200 minutes, each with 60 of set-up, the
        // total goes 360, then 560; the third would make 760, so it opens a new day at 260.
        if (duration + used <= dayMinutes) {
            used += duration;
            continue;
        }
        auto day = std::make_shared<StripBoardDay>();
        day->setStripBoardUUID(stripBoardUUID);
        day->setPhaseDayNumber(++highest);
        if (!unitOfWork.insert(day)) {
            return false;
        }
        qint64 sortOrder = 0;
        // A later cut moves part of this tail again, so a placement can be saved more than once;
        // the last day and number stand.
        for (size_t moved = i; moved < order.size(); ++moved) {
            order[moved]->setStripBoardDayUUID(day->stripBoardDayUUID());
            order[moved]->setSortOrder(++sortOrder);
            if (!unitOfWork.save(order[moved])) {
                return false;
            }
        }
        used = opening;
        cut = true;
    }
    if (cut) {
        announceScheduleChange(stripBoardUUID, unitOfWork);
    }
    return unitOfWork.ok();
}

float shootingDayMinutes(Production& production, const QString& stripBoardUUID) {
    const StripBoardPtr board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    if (!board) {
        return 0.0f;
    }
    float hours = 0.0f;
    // The default hours serve boards without a calendar alone: with a calendar but no matching
    // phase or unit calendar, hours stay 0.
    if (board->calendarUUID().isEmpty()) {
        hours = floatValue(
            settingValueForKey(production, QString::fromLatin1(TRDefaultStripBoardHoursPerDay)));
    } else if (const CalendarPhasePtr phase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
                   production, board->calendarUUID(), board->phaseUUID())) {
        if (const auto unitCalendar = getUnitCalendarForUnitUUIDForCalendarPhaseUUID(
                production, board->unitUUID(), phase->calendarPhaseUUID())) {
            hours = unitCalendar->hoursPerDay();
        }
    }
    return hours * 60.0f;
}

}  // namespace kestrin
