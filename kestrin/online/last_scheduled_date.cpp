/*
 * Works out how far the visible stripboards' calendars reach, by reducing every dated phase of
 * each board's calendar to its last day and keeping the latest. A published production is first
 * tested for logged schedule changes, which spares the whole walk when there are none.
 */
#include "kestrin/online/last_scheduled_date.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QLoggingCategory>
#include <algorithm>

namespace kestrin {

namespace {

Q_LOGGING_CATEGORY(lcLastScheduledDate, "kestrin.online.schedule")

// All rows, sent or not.
const FinderText kScheduleChangesLogged(
    "SELECT COUNT(*) FROM tblDataChangeLog WHERE TableName = 'tblStripBoard' OR "
    "TableName = 'tblStripBoardDay' OR TableName = 'tblCalendarPhase'");

// A count that fails is logged and answered like an empty log, so a published production then
// reports no date.
bool scheduleChangesLogged(Production& production) {
    const std::optional<qint64> count = integerForQuery(production, kScheduleChangesLogged);
    if (!count) {
        qCWarning(lcLastScheduledDate).noquote()
            << "Error:" << sqliteMessage(production.database());
        return false;
    }
    return *count > 0;
}

// Day `days` of a phase that starts on `start`: the start itself is day 1.
QDate dayOfPhase(const QDate& start, qint64 days) {
    // A phase that starts on 4 March and runs 5 days ends on 8 March, because 4 days are added.
    return start.addDays(days - 1);
}

// Gives 0 for a board without shoot days, which dayOfPhase turns into the day before the phase's
// start.
qint64 lastPhaseDayNumber(Production& production, const StripBoard& board) {
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForStripBoardUUID(production, days.list(), board.stripBoardUUID());
    const auto& list = days.list();
    if (list.empty()) {
        return 0;
    }
    // The list is not empty here, so the iterator can be dereferenced. The three-way comparison is
    // turned into the "less than" that max_element needs.
    const auto last = std::max_element(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return sortByPhaseDayNumber(*a, *b) < 0;
    });
    return (*last)->phaseDayNumber();
}

void considerBoard(Production& production, const StripBoard& board, std::optional<QDate>& latest) {
    if (board.calendarUUID().isEmpty() || board.phaseUUID().isEmpty()) {
        return;
    }
    const qint64 lastDay = lastPhaseDayNumber(production, board);
    RetainedRecords<CalendarPhase> phases(production);
    retainCalendarPhasesForCalendarUUID(production, phases.list(), board.calendarUUID());
    for (const auto& phase : phases.list()) {
        const QDate start = calendarDayFromString(phase->startDate());
        if (!start.isValid()) {
            continue;
        }
        // Only the board's own phase is measured by its shoot days; the others count with their
        // planned duration. If the own phase starts on 4 March with 10 as its last day number, it
        // gives 13 March; another that starts on 18 March and lasts 5 days gives 22 March, which
        // wins.
        const qint64 days =
            phase->phaseUUID() == board.phaseUUID() ? lastDay : phase->durationDays();
        const QDate candidate = dayOfPhase(start, days);
        if (!latest || candidate >= *latest) {
            latest = candidate;
        }
    }
}

}  // namespace

std::optional<QDate> lastScheduledDate(Production& production) {
    // Held until the function returns, so that the log count and the reads of boards, days and
    // phases see the same state of the file.
    const ReadSnapshot reading(production.database());
    if (!production.publishedDate().isEmpty() && !scheduleChangesLogged(production)) {
        return std::nullopt;
    }
    RetainedRecords<StripBoard> boards(production);
    // Both calls fill the same list, so approved and not-approved boards compete for one latest
    // date.
    retainActiveAndApprovedStripBoards(production, boards.list());
    retainActiveNotApprovedStripBoards(production, boards.list());
    std::optional<QDate> latest;
    for (const auto& board : boards.list()) {
        considerBoard(production, *board, latest);
    }
    return latest;
}

}  // namespace kestrin
