/*
 * Gathers the texts of a stripboard's row by looking up the titles behind the board's calendar,
 * unit and phase UUIDs. A UUID that is empty leaves its text empty, except that a missing calendar
 * is said in words. The dates need both a calendar and its phase.
 */
#include "app/common/strip_board_cell_texts.h"

#include "app/common/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/calendar_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/strips/unscheduled_strips.h"

namespace tarvo {

StripBoardCellTexts StripBoardCellTexts::forStripBoard(kestrin::Production& production,
                                                       const kestrin::StripBoard& board) {
    StripBoardCellTexts texts;
    texts.title = board.title();
    if (!board.calendarUUID().isEmpty()) {
        texts.calendar = kestrin::titleForCalenderUUID(production, board.calendarUUID());
        if (const kestrin::CalendarPhasePtr phase =
                kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
                    production, board.calendarUUID(), board.phaseUUID())) {
            // Both dates are counted from the phase's start date, day 1 being the first.
            texts.from = kestrin::localizedShortDateStringWithWeekdayForDays(1, phase->startDate());
            // The day of the phase's last working day, as the calendar window ends it.
            texts.to = kestrin::localizedShortDateStringWithWeekdayForDays(
                kestrin::totalShootDays(production, *phase), phase->startDate());
            // The count shown is the phase's duration, while the last date comes from
            // `totalShootDays`; the two are separate values.
            texts.days = QString::number(phase->durationDays());
        }
    } else {
        texts.calendar = common::Tr::tr("No calendar selected");
    }
    if (!board.unitUUID().isEmpty()) {
        texts.unit = kestrin::titleForUnitUUID(production, board.unitUUID());
    }
    if (!board.phaseUUID().isEmpty()) {
        texts.phase = kestrin::titleForPhaseUUID(production, board.phaseUUID());
    }
    texts.notes = board.notes();
    // For production type 2 the flag stays false and the strips are not queried.
    texts.unscheduledStrips = production.productionType() != 2 &&
                              kestrin::stripBoardHasUnscheduledStrips(production, board);
    return texts;
}

QString StripBoardCellTexts::datesLine() const {
    // All three values go in with one call, so a percent sign inside a value is not taken for a
    // marker. Without a phase they are blank.
    return common::Tr::tr("From: %1  To: %2  Days: %3").arg(from, to, days);
}

}  // namespace tarvo
