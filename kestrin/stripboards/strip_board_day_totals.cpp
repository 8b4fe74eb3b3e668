/*
 * Reads strip sums and cast of a day in one query and adds the crew, department and extras counts
 * from their own functions, filling `totals` only once the query has succeeded.
 */
#include "kestrin/stripboards/strip_board_day_totals.h"

#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// Characters are counted in a subquery because joining them to the strips would repeat each strip
// per character: 8 eighths with 3 characters would add up to 24. The day key is therefore bound
// twice.
const FinderText kTotalsOfDay(
    "SELECT COALESCE(SUM(s.StripEighths), 0), COALESCE(SUM(s.DurationMinutes), 0), "
    "(SELECT COUNT(DISTINCT sc.CharacterUUID) FROM tblStripBoardDayStrip cs "
    "JOIN tblStripCharacter sc ON sc.StripUUID = cs.StripUUID "
    "WHERE cs.StripBoardDayUUID = ? AND cs.DeletedFlag = 0 AND sc.DeletedFlag = 0) "
    "FROM tblStripBoardDayStrip ds JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "WHERE ds.StripBoardDayUUID = ? AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0");

}  // namespace

bool totalsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID,
                                StripBoardDayTotals& totals) {
    const auto rows =
        rowsForQuery(production, kTotalsOfDay, {stripBoardDayUUID, stripBoardDayUUID});
    // An aggregate gives one row even for an empty day, with zeros from COALESCE, so no row means
    // failure.
    if (!rows || rows->empty()) {
        return false;
    }
    const QStringList& row = rows->front();
    totals.eighths = row.value(0).toLongLong();
    totals.minutes = row.value(1).toLongLong();
    totals.cast = row.value(2).toLongLong();
    totals.departments = totalDepartmensForStripBoardDayUUID(production, stripBoardDayUUID);
    totals.participants = totalParticipantsForStripBoardDayUUID(production, stripBoardDayUUID);
    totals.extras = totalExtrasForStripBoardDayUUID(production, stripBoardDayUUID);
    return true;
}

}  // namespace kestrin
