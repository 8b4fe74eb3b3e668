/*
 * Answers whether a board's calendar leaves room for another working day, and builds a run of
 * empty days that pushes the first day's strips to its end. insertDayRun has two sources of days:
 * with a count of 0 the board's numbering appends them and the run is recognised by a higher last
 * day number, while a count above 1 inserts them here one by one. Either way the strips move once
 * the last day is known, and the announcement waits for the commit.
 */
#include "kestrin/stripboards/strip_board_day_run.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/stripboards/strip_board_day_numbering.h"
#include "kestrin/stripboards/strip_board_moves.h"

namespace kestrin {

namespace {

// Null both for a board without a calendar and for one whose phase is not found in it; callers
// treat the two alike.
CalendarPhasePtr calendarPhaseOf(Production& production, const StripBoard& board) {
    if (board.calendarUUID().isEmpty()) {
        return nullptr;
    }
    return getCalendarPhaseForCalendarUUIDForPhaseUUID(production, board.calendarUUID(),
                                                       board.phaseUUID());
}

// 0 for an empty board, so that a day numbered 1 or more counts as new when the number is compared
// again later.
qint64 lastPhaseDayNumber(Production& production, const QString& stripBoardUUID) {
    const RetainedRecords<StripBoardDay> days = boardDaysInOrder(production, stripBoardUUID);
    return days.empty() ? 0 : days.list().back()->phaseDayNumber();
}

}  // namespace

bool aWorkingDayCanCome(Production& production, const QString& stripBoardUUID, const QDate& date) {
    const StripBoardPtr board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    const CalendarPhasePtr phase = board ? calendarPhaseOf(production, *board) : nullptr;
    if (!phase || !date.isValid()) {
        return false;
    }
    RetainedRecords<UnitCalendar> calendars(production);
    retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(
        production, calendars.list(), phase->calendarPhaseUUID(), board->unitUUID());
    sortUnitCalendarListByFromDate(calendars.list());
    // Text that can't be read as a date becomes an invalid QDate, which the validity checks in the
    // loop turn away.
    const auto dateOf = [](const QString& text) {
        const auto read = dateFromString(text);
        return read ? read->date() : QDate();
    };
    const UnitCalendar* covering = nullptr;
    // False from the start without periods, which keeps back() below from being called on an empty
    // list. A period with no readable end, or one ending on or after the date, clears it. With
    // periods 1 to 10 May and 20 to 31 May, 15 May lies in a gap and gets no, while 5 June is past
    // both and is answered by the second.
    bool pastEvery = !calendars.empty();
    for (const auto& calendar : calendars) {
        const QDate from = dateOf(calendar->fromDate());
        const QDate to = dateOf(calendar->toDate());
        if (from.isValid() && to.isValid() && from <= date && date <= to) {
            covering = calendar.get();
            break;
        }
        if (!to.isValid() || to >= date) {
            pastEvery = false;
        }
    }
    // A day past every period falls to the last one, which the numbering stretches to it.
    if (!covering && pastEvery) {
        covering = calendars.list().back().get();
    }
    if (!covering) {
        return false;
    }
    // One worked weekday is enough; blocked dates are not looked at here.
    return covering->sundayFlag() || covering->mondayFlag() || covering->tuesdayFlag() ||
           covering->wednesdayFlag() || covering->thursdayFlag() || covering->fridayFlag() ||
           covering->saturdayFlag();
}

bool insertDayRun(Production& production, const QString& stripBoardUUID,
                  const QString& firstDayUUID, qint64 count, UnitOfWork& unitOfWork) {
    const StripBoardPtr board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    const StripBoardDayPtr first = getRecordForUUID<StripBoardDay>(production, firstDayUUID);
    // The first day must belong to this board, otherwise strips of another board would be moved
    // below.
    if (!board || !first || first->stripBoardUUID() != stripBoardUUID) {
        return unitOfWork.check(false);
    }
    StripBoardDayPtr last;
    // A new day, inserted and cached; null when the insert failed.
    const auto makeDay = [&](qint64 phaseDayNumber) -> StripBoardDayPtr {
        auto day = std::make_shared<StripBoardDay>();
        day->setStripBoardUUID(stripBoardUUID);
        day->setPhaseDayNumber(phaseDayNumber);
        if (!unitOfWork.insert(day)) {
            return nullptr;
        }
        addInsertedRecord(production, day);
        return day;
    };
    if (count == 0) {
        // The board's numbering makes the days: it counts a day past the unit's last working-day
        // period by that period's weekdays, as it will number the days later, so a holiday
        // inside the period moves the run on by a working day rather than into days no period
        // works, and the run stops where no working day can come.
        const CalendarPhasePtr phase = calendarPhaseOf(production, *board);
        if (phase && phase->durationDays() >= 2) {
            // Read before the numbering runs, since the days it appends show only as a higher last
            // number: 1 before and 7 after means days were added and day 7 takes the strips. An
            // unchanged number leaves `last` null.
            const qint64 lastBefore = lastPhaseDayNumber(production, stripBoardUUID);
            if (!calculateAccountingDayNumbersForStripBoardUUID(production, stripBoardUUID,
                                                                unitOfWork)) {
                return false;
            }
            const RetainedRecords<StripBoardDay> days =
                boardDaysInOrder(production, stripBoardUUID);
            if (!days.empty() && days.list().back()->phaseDayNumber() > lastBefore) {
                last = days.list().back();
            }
        }
    } else if (count > 1) {
        // Starts at 2 because the first day is part of the count: 4 makes days 2, 3 and 4. A count
        // of 1 or below 0 enters neither branch.
        for (qint64 number = 2; number <= count; ++number) {
            const StripBoardDayPtr day = makeDay(number);
            if (!day) {
                return false;
            }
            // Each day of a counted run is a worked one, so both its numbers are equal. makeDay
            // sets just the phase number, hence the second write.
            day->setAccountingDayNumber(number);
            if (!unitOfWork.save(day)) {
                return false;
            }
            last = day;
        }
    }
    // No day was made, so the strips stay on the first day and nothing is announced.
    if (!last) {
        return unitOfWork.ok();
    }
    // Just the day key changes. The receiving day is newly made and empty, so the sort orders and
    // sides brought along can't clash with others.
    RetainedRecords<StripBoardDayStrip> links(production);
    retainStripBoardDayStripsForStripBoardDayUUID(production, links.list(), firstDayUUID);
    for (const StripBoardDayStripPtr& link : links) {
        link->setStripBoardDayUUID(last->stripBoardDayUUID());
        if (!unitOfWork.save(link)) {
            return false;
        }
    }
    announceScheduleChange(stripBoardUUID, unitOfWork);
    return unitOfWork.ok();
}

}  // namespace kestrin
