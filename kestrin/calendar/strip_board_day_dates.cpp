/*
 * Turns a shoot day into a calendar date and answers what follows from it: whether the day is
 * worked or blocked, its working-day number, which day falls on a date, and the order by date. A
 * lookup by day key first loads the day, then takes its board's start and calendar from a
 * per-thread memo, which is emptied once the connection, its file or the data has changed.
 * Working-day rules and numbers are added to the memo's entry on first need. Blocking and
 * unblocking instead find one unit calendar for the day and write its blocked dates.
 */
#include "kestrin/calendar/strip_board_day_dates.h"

#include "kestrin/calendar/calendar_date_blocked_repository.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/unit.h"

#include <sqlite3.h>
#include <QHash>
#include <optional>
#include <string>
#include <unordered_map>

namespace kestrin {

namespace {

// What the dates of one board's days come from.
struct BoardDates {
    StripBoardPtr board;
    CalendarPhasePtr calendarPhase;
    QDate start;
    // Built on first use: the weekdays and blocked dates that decide whether a day is worked, and
    // the working-day numbers of the board's days by key.
    std::optional<WorkingDayCalendar> workingDays;
    // An unset optional means the walk has not run yet; an empty hash would count as a finished
    // result.
    std::optional<QHash<QString, qint64>> workingDayNumbers;

    bool hasCalendar() const { return board && !board->calendarUUID().isEmpty(); }
    QDate dateOf(const StripBoardDay& day) const {
        // The first day falls on the start itself, hence the minus one: with a start of 4 March,
        // day 3 gives 4 + 2, so 6 March. Without a valid start no day of the board has a date.
        return start.isValid() ? start.addDays(day.phaseDayNumber() - 1) : QDate();
    }
};

// What was read of the boards of one connection, kept while nothing has been written to the file
// since (by this connection or, committed, by another): a board's days are asked for one by one
// (every day cell of a schedule), and each answer would otherwise read the board's calendar again.
class BoardDatesMemo {
public:
    BoardDates& boardDates(Production& production, const QString& stripBoardUUID) {
        sqlite3* database = production.database();
        unsigned int dataVersion = 0;
        // The data version shows commits by other connections, the total change count shows writes
        // by this one; neither covers both, so both are compared.
        sqlite3_file_control(database, "main", SQLITE_FCNTL_DATA_VERSION, &dataVersion);
        const qint64 changes = sqlite3_total_changes64(database);
        const char* file = sqlite3_db_filename(database, "main");
        // SQLite may give no file name, and a std::string must not be built from null. The name is
        // compared besides the pointer because a new connection can get the address of a closed
        // one.
        const std::string fileName = file ? file : "";
        // What a write transaction read goes back with its rollback, which leaves the changes
        // and the data version as they are: it is kept only until the transaction ends.
        const bool writing = sqlite3_txn_state(database, "main") == SQLITE_TXN_WRITE;
        if (database != m_database || changes != m_changes || dataVersion != m_dataVersion ||
            fileName != m_fileName || (m_readWhileWriting && !writing)) {
            // Clearing destroys the entries, so a reference from an earlier call must not be used
            // after a call that may find a change; take it anew after a write.
            m_boards.clear();
            m_database = database;
            m_changes = changes;
            m_dataVersion = dataVersion;
            m_fileName = fileName;
            m_readWhileWriting = false;
        }
        // Once set, the flag stays until the next clear, since entries read inside the write
        // transaction remain in the map beside those read later.
        m_readWhileWriting = m_readWhileWriting || writing;
        auto found = m_boards.find(stripBoardUUID);
        if (found == m_boards.end()) {
            // A board that can't be read is stored as well, so asking for it again does not repeat
            // the read until something changes.
            found = m_boards.emplace(stripBoardUUID, read(production, stripBoardUUID)).first;
        }
        return found->second;
    }

private:
    static BoardDates read(Production& production, const QString& stripBoardUUID) {
        BoardDates dates;
        dates.board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
        if (!dates.board) {
            return dates;
        }
        dates.calendarPhase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
            production, dates.board->calendarUUID(), dates.board->phaseUUID());
        if (dates.calendarPhase) {
            dates.start = calendarDayFromString(dates.calendarPhase->startDate());
        }
        return dates;
    }

    sqlite3* m_database = nullptr;
    qint64 m_changes = -1;
    unsigned int m_dataVersion = 0;
    std::string m_fileName;
    bool m_readWhileWriting = false;
    // Node-based, so a reference handed out stays valid while other boards are added.
    std::unordered_map<QString, BoardDates> m_boards;
};

BoardDates& boardDatesFor(Production& production, const QString& stripBoardUUID) {
    // One memo per thread needs no lock. It remembers a single connection at a time, so a thread
    // that alternates between two connections rereads the boards at each switch.
    thread_local BoardDatesMemo memo;
    return memo.boardDates(production, stripBoardUUID);
}

// Whether the dates of the board's days can be off at all: a board with a calendar whose phase
// is found and has a start.
bool hasWorkingDayTest(const BoardDates& dates) {
    // Also the precondition of workingDaysOf, which uses the board and the phase without a null
    // check.
    return dates.hasCalendar() && dates.calendarPhase && dates.start.isValid();
}

// The weekdays and blocked dates that decide whether a day of the board is worked.
const WorkingDayCalendar& workingDaysOf(Production& production, BoardDates& dates) {
    if (!dates.workingDays) {
        dates.workingDays = WorkingDayCalendar::forUnit(
            production, dates.calendarPhase->calendarPhaseUUID(), dates.board->unitUUID(),
            WorkingDayCalendar::BlockedDatesOf::MainPeriod, WorkingDayCalendar::UncoveredDays::Off);
    }
    return *dates.workingDays;
}

// Whether a day of the board is worked; every day of a board without a working-day test is.
bool isWorked(Production& production, BoardDates& dates, const StripBoardDay& day) {
    // The left side must come first: it keeps workingDaysOf from being reached with a null board
    // or phase.
    return !hasWorkingDayTest(dates) ||
           workingDaysOf(production, dates).isWorkingDay(dates.dateOf(day));
}

// The day, its date and the unit calendar of the day (the last of the unit in the phase), for
// the blocked-date operations; none of them without a calendar.
struct DayOnUnitCalendar {
    QDate date;
    UnitCalendarPtr unitCalendar;
};

// Gives nothing when the day, a calendar phase with a start, or the unit calendar is missing. The
// callers read that as nothing to do: not blocked for the query, success for blocking and
// unblocking.
std::optional<DayOnUnitCalendar> dayOnUnitCalendar(Production& production,
                                                   const QString& stripBoardDayUUID) {
    const StripBoardDayPtr day = getStripBoardDayForUUID(production, stripBoardDayUUID);
    if (!day) {
        return std::nullopt;
    }
    const BoardDates& dates = boardDatesFor(production, day->stripBoardUUID());
    if (!hasWorkingDayTest(dates)) {
        return std::nullopt;
    }
    DayOnUnitCalendar found;
    found.date = dates.dateOf(*day);
    found.unitCalendar = getUnitCalendarForUnitUUIDForCalendarPhaseUUID(
        production, dates.board->unitUUID(), dates.calendarPhase->calendarPhaseUUID());
    if (!found.unitCalendar) {
        return std::nullopt;
    }
    return found;
}

qint64 unitSortOrderOfDay(Production& production, const StripBoardDay& day) {
    const UnitPtr unit = unitForStripBoardDay(production, day);
    return unit ? unit->sortOrder() : 0;
}

// The list may mix days of several boards, so each date is worked out through the day's own board;
// the first match in list order wins.
StripBoardDayPtr firstDayOnDate(Production& production, const RecordList<StripBoardDay>& days,
                                const QDate& date) {
    // Two invalid QDates compare equal, so without this test an invalid date would match the first
    // day that has no date.
    if (!date.isValid()) {
        return nullptr;
    }
    for (const auto& day : days) {
        if (dateForStripBoardDayUUID(production, day->stripBoardDayUUID()) == date) {
            return day;
        }
    }
    return nullptr;
}

}  // namespace

QDate dateForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    const StripBoardDayPtr day = getStripBoardDayForUUID(production, stripBoardDayUUID);
    if (!day) {
        return QDate();
    }
    return boardDatesFor(production, day->stripBoardUUID()).dateOf(*day);
}

bool isBlockedOrNonWorkingStripBoardDayUUID(Production& production,
                                            const QString& stripBoardDayUUID) {
    const StripBoardDayPtr day = getStripBoardDayForUUID(production, stripBoardDayUUID);
    if (!day) {
        return false;
    }
    return !isWorked(production, boardDatesFor(production, day->stripBoardUUID()), *day);
}

bool isBlockedStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    const std::optional<DayOnUnitCalendar> found = dayOnUnitCalendar(production, stripBoardDayUUID);
    return found && dateIsBlockedForUnitCalenderUUID(production, stringFromCalendarDay(found->date),
                                                     found->unitCalendar->unitCalendarUUID());
}

bool blockDateForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    const std::optional<DayOnUnitCalendar> found = dayOnUnitCalendar(production, stripBoardDayUUID);
    if (!found) {
        return true;
    }
    const QString dateText = stringFromCalendarDay(found->date);
    RetainedRecords<CalendarDateBlocked> blocked(production);
    retainCalendarDateBlockedsForUnitCalendarUUID(production, blocked.list(),
                                                  found->unitCalendar->unitCalendarUUID());
    for (const auto& date : blocked) {
        // Compared as calendar days, not as stored text, so the form in which a date was written
        // does not decide the match. A match ends the call before a second row for the same date
        // is added.
        if (calendarDayFromString(date->blockedDate()) == found->date) {
            return true;
        }
    }
    CalendarDateBlocked added;
    added.setUnitCalendarUUID(found->unitCalendar->unitCalendarUUID());
    added.setBlockedDate(dateText);
    // Once the row is written, the connection's change count has risen, and the next lookup
    // rebuilds the board's working days and numbers.
    return added.insertIntoDatabase(production, true);
}

bool deleteBlockedDateForStripBoardDayUUID(Production& production,
                                           const QString& stripBoardDayUUID) {
    const std::optional<DayOnUnitCalendar> found = dayOnUnitCalendar(production, stripBoardDayUUID);
    if (!found) {
        return true;
    }
    RetainedRecords<CalendarDateBlocked> blocked(production);
    retainCalendarDateBlockedsForUnitCalendarUUID(production, blocked.list(),
                                                  found->unitCalendar->unitCalendarUUID());
    for (const auto& date : blocked) {
        if (calendarDayFromString(date->blockedDate()) == found->date) {
            const bool deleted = date->deleteFromDatabaseWithGroupUUID(QString());
            releaseRecords(production, RecordList<CalendarDateBlocked>{date}, true);
            return deleted;
        }
    }
    return true;
}

// Numbers are counted for the whole board at once and kept in the memo: for days worked, worked,
// off, worked they are 1, 2, 2, 3. An off day ahead of the first worked one gets 0.
qint64 workingDayForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    const StripBoardDayPtr day = getStripBoardDayForUUID(production, stripBoardDayUUID);
    if (!day) {
        return 0;
    }
    BoardDates& dates = boardDatesFor(production, day->stripBoardUUID());
    if (!dates.workingDayNumbers) {
        // One walk numbers every day of the board; later days of the board are looked up.
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), day->stripBoardUUID());
        // The count runs on from day to day, so the order decides the numbers; the finder's own
        // order is not relied on.
        sortStripBoardDaysByPhaseDayNumber(days.list());
        QHash<QString, qint64> numbers;
        qint64 counter = 0;
        for (const auto& candidate : days) {
            counter += isWorked(production, dates, *candidate) ? 1 : 0;
            numbers.insert(candidate->stripBoardDayUUID(), counter);
        }
        dates.workingDayNumbers = std::move(numbers);
    }
    return dates.workingDayNumbers->value(stripBoardDayUUID, 0);
}

StripBoardDayPtr getStripBoardDayForStripBoardUUIDWithDate(Production& production,
                                                           const QString& stripBoardUUID,
                                                           const QDate& date) {
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForStripBoardUUID(production, days.list(), stripBoardUUID);
    // Days without a date compare equal to an invalid date, so that must be turned away before the
    // loop.
    if (!date.isValid() || days.empty()) {
        return nullptr;
    }
    const BoardDates& dates = boardDatesFor(production, stripBoardUUID);
    for (const auto& day : days) {
        if (dates.dateOf(*day) == date) {
            return day;
        }
    }
    return nullptr;
}

StripBoardDayPtr getStripBoardDayForStripBoardUUIDWithDate(Production& production,
                                                           const QString& stripBoardUUID,
                                                           const QDateTime& date) {
    return getStripBoardDayForStripBoardUUIDWithDate(production, stripBoardUUID,
                                                     calendarDayOfDayStart(date));
}

StripBoardDayPtr stripBoardDayForDateForMainUnit(Production& production, const QDate& date) {
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForMainUnit(production, days.list());
    return firstDayOnDate(production, days.list(), date);
}

StripBoardDayPtr stripBoardDayForDateForMainUnit(Production& production, const QDateTime& date) {
    return stripBoardDayForDateForMainUnit(production, calendarDayOfDayStart(date));
}

QDate calendarDayOfDayStart(const QDateTime& moment) {
    if (!moment.isValid()) {
        return QDate();
    }
    const QDateTime local = moment.toLocalTime();
    // The start of the local day is rebuilt and compared with the moment instead of testing for
    // 00:00, which a day with a skipped midnight does not have. On an ordinary day 00:00 gives the
    // date, 14:30 an invalid one.
    return localDateTime(local.date(), QTime(0, 0)) == local ? local.date() : QDate();
}

int sortByDate(Production& production, const StripBoardDay& receiver, const StripBoardDay& other) {
    const QDate first = dateForStripBoardDayUUID(production, receiver.stripBoardDayUUID());
    const QDate second = dateForStripBoardDayUUID(production, other.stripBoardDayUUID());
    if (first != second) {
        // Two invalid dates are equal and never get here, so at most one side lacks a date, and
        // the dated one goes first.
        if (!first.isValid() || !second.isValid()) {
            return first.isValid() ? -1 : 1;
        }
        return first < second ? -1 : 1;
    }
    // Reached for equal dates and for two undated days. With equal unit orders the answer is 1
    // whichever day is the receiver, so a caller should only test for less than 0.
    return unitSortOrderOfDay(production, receiver) < unitSortOrderOfDay(production, other) ? -1
                                                                                            : 1;
}

void sortStripBoardDaysByDate(Production& production, RecordList<StripBoardDay>& days) {
    mergeSort(days, [&production](const StripBoardDayPtr& later, const StripBoardDayPtr& earlier) {
        // Moves the later day ahead only when it is strictly smaller; the 1 given for ties leaves
        // it behind.
        return sortByDate(production, *later, *earlier) < 0;
    });
}

}  // namespace kestrin
