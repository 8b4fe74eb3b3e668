/*
 * Builds the titles, dates, flags and colours of a day's two rows from the production's records.
 * Both methods fetch the phase title and the board's calendar phase first; a start date on that
 * phase decides whether a date is written and blocked days are looked up. The blocked flag then
 * picks the colour set, so it has to be settled before the scheme is read. Nothing is kept between
 * calls.
 */
#include "app/stripboard/schedule_row_texts.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/core/date_display_texts.h"

#include <QCoreApplication>
#include <QLocale>

namespace tarvo {

namespace {

QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::ScheduleRowTexts", text);
}

QString phaseTitle(kestrin::Production& production, const kestrin::StripBoard& board) {
    const kestrin::PhasePtr phase = kestrin::getPhaseForUUID(production, board.phaseUUID());
    return phase ? phase->title() : QString();
}

// The board's calendar phase when it has a start date; null otherwise.
kestrin::CalendarPhasePtr datedPhase(kestrin::Production& production,
                                     const kestrin::StripBoard& board,
                                     kestrin::CalendarPhasePtr* anyPhase = nullptr) {
    // The caller's anyPhase stays untouched here, so it must start out null.
    if (board.calendarUUID().isEmpty()) {
        return nullptr;
    }
    kestrin::CalendarPhasePtr phase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, board.calendarUUID(), board.phaseUUID());
    // Handed out before the start date is checked, because the overrun test needs the phase's
    // duration even when the phase has no start date.
    if (anyPhase) {
        *anyPhase = phase;
    }
    return phase && !phase->startDate().isEmpty() ? phase : nullptr;
}

}  // namespace

ScheduleRowText ScheduleRowTexts::dayRow(kestrin::Production& production,
                                         const kestrin::StripBoard& board,
                                         const kestrin::StripBoardDay& day) {
    ScheduleRowText text;
    const QLocale locale;
    const bool hasCalendar = !board.calendarUUID().isEmpty();
    const QString phase = phaseTitle(production, board);
    // The day's own title wins. On a board with a calendar an accounting number of 0 means the day
    // is not counted: with the phase "Shoot", number 3 gives "Shoot Day 3" and 0 gives "Non-Shoot
    // Day". Without a calendar the phase day number counts instead.
    if (!day.title().isEmpty()) {
        text.title = day.title();
    } else if (hasCalendar && day.accountingDayNumber() != 0) {
        text.title = translate("%1 Day %2").arg(phase, locale.toString(day.accountingDayNumber()));
    } else if (hasCalendar) {
        text.title = translate("Non-%1 Day").arg(phase);
    } else {
        text.title = translate("%1 Day %2").arg(phase, locale.toString(day.phaseDayNumber()));
    }
    kestrin::CalendarPhasePtr anyPhase;
    const kestrin::CalendarPhasePtr phaseWithStart = datedPhase(production, board, &anyPhase);
    if (phaseWithStart) {
        text.date = kestrin::localizedShortDateStringWithWeekdayForDays(
            day.phaseDayNumber(), phaseWithStart->startDate());
        text.blocked =
            kestrin::isBlockedOrNonWorkingStripBoardDayUUID(production, day.stripBoardDayUUID());
    } else {
        text.date = translate("Not Scheduled");
    }
    // A day on the last planned number is still within the phase: with a duration of 20, day 20 is
    // no overrun and day 21 is. Without a calendar phase the flag stays false.
    text.overrun = anyPhase && anyPhase->durationDays() < day.accountingDayNumber();
    text.scheme = ScheduleColors::settingScheme(
        production, text.blocked ? ScheduleColors::Set::Blocked : ScheduleColors::Set::DayBreak);
    return text;
}

ScheduleRowText ScheduleRowTexts::endOfDayRow(kestrin::Production& production,
                                              const kestrin::StripBoard& board,
                                              const kestrin::StripBoardDay& day) {
    ScheduleRowText text;
    const QString phase = phaseTitle(production, board);
    kestrin::CalendarPhasePtr anyPhase;
    const kestrin::CalendarPhasePtr phaseWithStart = datedPhase(production, board, &anyPhase);
    if (phaseWithStart) {
        const QString date = kestrin::localizedShortDateStringWithWeekdayForDays(
            day.phaseDayNumber(), phaseWithStart->startDate());
        text.blocked =
            kestrin::isBlockedOrNonWorkingStripBoardDayUUID(production, day.stripBoardDayUUID());
        // A blocked day passes over its own title and shows the date; a titled working day shows
        // no date.
        if (text.blocked) {
            text.title = QStringLiteral("%1 - %2").arg(translate("End of Day"), date);
        } else if (!day.title().isEmpty()) {
            text.title = translate("End of %1").arg(day.title());
        } else {
            // All three values go in with one arg call, so a percent sign and digit inside a phase
            // title is not taken for a placeholder.
            text.title = translate("End of %1 Day %2 - %3")
                             .arg(phase, QString::number(day.accountingDayNumber()), date);
        }
    } else if (!day.title().isEmpty()) {
        text.title = day.title();
    } else {
        const qint64 number =
            board.calendarUUID().isEmpty() ? day.phaseDayNumber() : day.accountingDayNumber();
        text.title = translate("End of %1 Day %2").arg(phase, QString::number(number));
    }
    text.overrun = anyPhase && day.accountingDayNumber() > anyPhase->durationDays();
    text.scheme =
        ScheduleColors::settingScheme(production, text.blocked ? ScheduleColors::Set::EndOfBlocked
                                                               : ScheduleColors::Set::EndOfDay);
    return text;
}

}  // namespace tarvo
