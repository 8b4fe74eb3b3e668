/*
 * Resolves a shoot day to the texts of its row in two stages: the lookups find the records behind
 * the day's board and remember them by board UUID, then the labels are composed from those records
 * and the day itself. Rows of the same board therefore share one set of reads.
 */
#include "app/production_reports/production_report_day_labels.h"

#include "kestrin/calendar/calendar_phase_repository.h"

#include "app/production_reports/tr.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/core/date_display_texts.h"

namespace tarvo {

using production_reports::Tr;

// The result refers into the hash, and a later call may insert and move its entries, so finish
// with one board before asking for the next.
const ProductionReportBoardLookups::Board& ProductionReportBoardLookups::of(
    const QString& stripBoardUUID) {
    const auto known = m_found.constFind(stripBoardUUID);
    if (known != m_found.constEnd()) {
        return *known;
    }
    Board found;
    found.board = kestrin::retainRecordForUUID<kestrin::StripBoard>(m_production, stripBoardUUID);
    if (found.board) {
        m_boards.list().push_back(found.board);
        found.unit =
            kestrin::retainRecordForUUID<kestrin::Unit>(m_production, found.board->unitUUID());
        if (found.unit) {
            m_units.list().push_back(found.unit);
        }
        found.phase =
            kestrin::getRecordForUUID<kestrin::Phase>(m_production, found.board->phaseUUID());
        if (!found.board->calendarUUID().isEmpty()) {
            found.calendarPhase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
                m_production, found.board->calendarUUID(), found.board->phaseUUID());
        }
    }
    // A board that wasn't found is stored too, with null records, so its later rows don't repeat
    // the search.
    return *m_found.insert(stripBoardUUID, found);
}

ProductionReportDayLabels ProductionReportDayLabels::forStripBoardDay(
    kestrin::Production& production, const kestrin::StripBoardDay* day,
    ProductionReportBoardLookups& lookups) {
    ProductionReportDayLabels labels;
    labels.date = Tr::tr("Not Scheduled");
    if (!day) {
        return labels;
    }
    const ProductionReportBoardLookups::Board& found = lookups.of(day->stripBoardUUID());
    const auto& board = found.board;
    const auto& unit = found.unit;
    const auto& phase = found.phase;
    labels.unit = unit ? unit->title() : QString();
    const bool hasCalendar = board && !board->calendarUUID().isEmpty();
    if (!day->title().isEmpty()) {
        labels.title = day->title();
    } else if (phase) {
        // On a calendar the accounting number is used, and 0 marks a day outside the count: for a
        // phase titled "Shoot", 3 gives "Shoot Day 3" and 0 gives "Non-Shoot Day". Without a
        // calendar the phase number is shown as it is, even 0.
        const qint64 number = hasCalendar ? day->accountingDayNumber() : day->phaseDayNumber();
        labels.title = number != 0 || !hasCalendar
                           ? Tr::tr("%1 Day %2").arg(phase->title()).arg(number)
                           : Tr::tr("Non-%1 Day").arg(phase->title());
    }
    const auto& calendarPhase = found.calendarPhase;
    if (calendarPhase && !calendarPhase->startDate().isEmpty()) {
        // The date counts by phase day number, not the accounting number, which can be 0 for a day
        // that still has a date.
        labels.date = kestrin::localizedShortDateStringWithWeekdayForDays(
            day->phaseDayNumber(), calendarPhase->startDate());
        labels.dateInRed =
            kestrin::isBlockedOrNonWorkingStripBoardDayUUID(production, day->stripBoardDayUUID());
    }
    return labels;
}

}  // namespace tarvo
