// The report group of a date, for the conversion of script-supervisor projects: the report group
// that the production's approved schedule already gives the shoot days of that date.

#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/schema/scheduling_database_tables.h"

namespace kestrin {

qint64 SchedulingDatabaseTables::reportGroupForDate(const QDate& date, Production& production) {
    RetainedRecords<StripBoard> boards(production);
    retainActiveAndApprovedStripBoards(production, boards.list());
    sortStripBoardListBySortOrder(production, boards.list());
    qint64 reportGroup = 0;
    for (const auto& board : boards) {
        if (const auto day = getStripBoardDayForStripBoardUUIDWithDate(
                production, board->stripBoardUUID(), date)) {
            reportGroup = day->reportGroup();
        }
    }
    return reportGroup;
}

qint64 SchedulingDatabaseTables::reportGroupForDate(const QDateTime& date, Production& production) {
    return reportGroupForDate(calendarDayOfDayStart(date), production);
}

}  // namespace kestrin
