#include "app/production_reports/production_report_day_labels.h"

#include "app/production_reports/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/unit.h"

namespace tarvo {

using production_reports::Tr;

ProductionReportDayLabels ProductionReportDayLabels::forStripBoardDay(
    kestrin::Production& production, const kestrin::StripBoardDay* day) {
    ProductionReportDayLabels labels;
    labels.date = Tr::tr("Not Scheduled");
    if (!day) {
        return labels;
    }
    const auto board =
        kestrin::getRecordForUUID<kestrin::StripBoard>(production, day->stripBoardUUID());
    const auto unit =
        board ? kestrin::getRecordForUUID<kestrin::Unit>(production, board->unitUUID()) : nullptr;
    const auto phase =
        board ? kestrin::getRecordForUUID<kestrin::Phase>(production, board->phaseUUID()) : nullptr;
    labels.unit = unit ? unit->title() : QString();
    const bool hasCalendar = board && !board->calendarUUID().isEmpty();
    if (!day->title().isEmpty()) {
        labels.title = day->title();
    } else if (phase) {
        const qint64 number = hasCalendar ? day->accountingDayNumber() : day->phaseDayNumber();
        labels.title = number != 0 || !hasCalendar
                           ? Tr::tr("%1 Day %2").arg(phase->title()).arg(number)
                           : Tr::tr("Non-%1 Day").arg(phase->title());
    }
    const auto calendarPhase = hasCalendar
                                   ? kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
                                         production, board->calendarUUID(), board->phaseUUID())
                                   : nullptr;
    if (calendarPhase && !calendarPhase->startDate().isEmpty()) {
        labels.date = kestrin::localizedShortDateStringWithWeekdayForDays(
            day->phaseDayNumber(), calendarPhase->startDate());
        labels.dateInRed =
            kestrin::isBlockedOrNonWorkingStripBoardDayUUID(production, day->stripBoardDayUUID());
    }
    return labels;
}

}  // namespace tarvo
