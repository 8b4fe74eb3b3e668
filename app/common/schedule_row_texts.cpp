/*
 * Builds the wording, dates, flags and colours of a schedule's day rows and end-of-day rows. The
 * short forms gather the board's facts and a reader of the colour settings, then call the full
 * forms, which a caller with many rows can use directly with facts read once. In both full forms a
 * phase with a start date decides whether dates and the blocked state are filled in, and the
 * blocked state then decides the colours, so it has to be settled before the scheme is asked for.
 */
#include "app/common/schedule_row_texts.h"

#include "app/common/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/core/date_display_texts.h"

#include <QCoreApplication>
#include <QLocale>

namespace tarvo {

namespace {

using common::Tr;

// The board's calendar phase when it has a start date; null otherwise.
kestrin::CalendarPhasePtr datedPhase(const ScheduleBoardFacts& facts) {
    const kestrin::CalendarPhasePtr& phase = facts.calendarPhase;
    return phase && !phase->startDate().isEmpty() ? phase : nullptr;
}

// The returned function keeps a reference to the production, so it must not outlive it. Each call
// of it reads the settings again.
ScheduleRowTexts::SchemeOf settingSchemes(kestrin::Production& production) {
    return [&production](ScheduleColors::Set set) {
        return ScheduleColors::settingScheme(production, set);
    };
}

}  // namespace

ScheduleBoardFacts ScheduleRowTexts::boardFacts(kestrin::Production& production,
                                                const kestrin::StripBoard& board) {
    ScheduleBoardFacts facts;
    const kestrin::PhasePtr phase = kestrin::getPhaseForUUID(production, board.phaseUUID());
    // A phase that is not found leaves the title empty instead of failing.
    facts.phaseTitle = phase ? phase->title() : QString();
    if (!board.calendarUUID().isEmpty()) {
        facts.calendarPhase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
            production, board.calendarUUID(), board.phaseUUID());
    }
    return facts;
}

ScheduleRowText ScheduleRowTexts::dayRow(kestrin::Production& production,
                                         const kestrin::StripBoard& board,
                                         const kestrin::StripBoardDay& day) {
    return dayRow(production, board, day, boardFacts(production, board),
                  settingSchemes(production));
}

// The facts must come from the same board: whether there is a calendar is read from the board, but
// the phase title and the dates come from the facts.
ScheduleRowText ScheduleRowTexts::dayRow(kestrin::Production& production,
                                         const kestrin::StripBoard& board,
                                         const kestrin::StripBoardDay& day,
                                         const ScheduleBoardFacts& facts,
                                         const SchemeOf& schemeOf) {
    ScheduleRowText text;
    const QLocale locale;
    const bool hasCalendar = !board.calendarUUID().isEmpty();
    const QString& phase = facts.phaseTitle;
    // The day's own title wins. Otherwise, for a phase titled "Shoot", accounting number 3 on a
    // board with a calendar gives "Shoot Day 3" and number 0 gives "Non-Shoot Day"; without a
    // calendar the phase day number is used, even when it is 0.
    if (!day.title().isEmpty()) {
        text.title = day.title();
    } else if (hasCalendar && day.accountingDayNumber() != 0) {
        // Both values go into one arg call, which fills the places in a single pass, so a phase
        // title that itself contains "%2" stays as typed.
        text.title = Tr::tr("%1 Day %2").arg(phase, locale.toString(day.accountingDayNumber()));
    } else if (hasCalendar) {
        text.title = Tr::tr("Non-%1 Day").arg(phase);
    } else {
        text.title = Tr::tr("%1 Day %2").arg(phase, locale.toString(day.phaseDayNumber()));
    }
    const kestrin::CalendarPhasePtr& anyPhase = facts.calendarPhase;
    const kestrin::CalendarPhasePtr phaseWithStart = datedPhase(facts);
    // A calendar alone is not enough here: without a start date the row is numbered by accounting
    // day and still reads "Not Scheduled". Dates count by phaseDayNumber, not by the accounting
    // number shown in the title.
    if (phaseWithStart) {
        text.date = kestrin::localizedShortDateStringWithWeekdayForDays(
            day.phaseDayNumber(), phaseWithStart->startDate());
        text.weekday = kestrin::localizedWeekdayFromDate(
            kestrin::dateStringForDays(day.phaseDayNumber(), phaseWithStart->startDate()));
        text.shortDate = kestrin::localizedShortDateStringForDays(day.phaseDayNumber(),
                                                                  phaseWithStart->startDate());
        text.blocked =
            kestrin::isBlockedOrNonWorkingStripBoardDayUUID(production, day.stripBoardDayUUID());
    } else {
        text.date = Tr::tr("Not Scheduled");
    }
    // Uses the phase even when it has no start date, since only the length matters. With a
    // duration of 30, day 30 is not an overrun and day 31 is.
    text.overrun = anyPhase && anyPhase->durationDays() < day.accountingDayNumber();
    // On an undated board blocked is still false, so the row takes the day break colours.
    text.scheme =
        schemeOf(text.blocked ? ScheduleColors::Set::Blocked : ScheduleColors::Set::DayBreak);
    return text;
}

ScheduleRowText ScheduleRowTexts::endOfDayRow(kestrin::Production& production,
                                              const kestrin::StripBoard& board,
                                              const kestrin::StripBoardDay& day) {
    return endOfDayRow(production, board, day, boardFacts(production, board),
                       settingSchemes(production));
}

// Unlike dayRow, the date becomes part of the title, and the date, weekday and shortDate fields
// stay empty.
ScheduleRowText ScheduleRowTexts::endOfDayRow(kestrin::Production& production,
                                              const kestrin::StripBoard& board,
                                              const kestrin::StripBoardDay& day,
                                              const ScheduleBoardFacts& facts,
                                              const SchemeOf& schemeOf) {
    ScheduleRowText text;
    const QString& phase = facts.phaseTitle;
    const kestrin::CalendarPhasePtr& anyPhase = facts.calendarPhase;
    const kestrin::CalendarPhasePtr phaseWithStart = datedPhase(facts);
    if (phaseWithStart) {
        const QString date = kestrin::localizedShortDateStringWithWeekdayForDays(
            day.phaseDayNumber(), phaseWithStart->startDate());
        text.blocked =
            kestrin::isBlockedOrNonWorkingStripBoardDayUUID(production, day.stripBoardDayUUID());
        // Blocked is tested first, so a blocked day reads "End of Day - " and its date even when
        // it has a title of its own. For an open day, a title replaces both number and date.
        if (text.blocked) {
            text.title = QStringLiteral("%1 - %2").arg(Tr::tr("End of Day"), date);
        } else if (!day.title().isEmpty()) {
            text.title = Tr::tr("End of %1").arg(day.title());
        } else {
            text.title = Tr::tr("End of %1 Day %2 - %3")
                             .arg(phase, QString::number(day.accountingDayNumber()), date);
        }
    } else if (!day.title().isEmpty()) {
        text.title = day.title();
    } else {
        // Picks the number as dayRow does: the phase day number without a calendar, else the
        // accounting number.
        const qint64 number =
            board.calendarUUID().isEmpty() ? day.phaseDayNumber() : day.accountingDayNumber();
        text.title = Tr::tr("End of %1 Day %2").arg(phase, QString::number(number));
    }
    text.overrun = anyPhase && day.accountingDayNumber() > anyPhase->durationDays();
    text.scheme =
        schemeOf(text.blocked ? ScheduleColors::Set::EndOfBlocked : ScheduleColors::Set::EndOfDay);
    return text;
}

}  // namespace tarvo
