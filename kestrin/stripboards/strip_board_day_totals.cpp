#include "kestrin/stripboards/strip_board_day_totals.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kLengthsOfBoardDays(
    "SELECT ds.StripBoardDayUUID, COALESCE(SUM(s.StripEighths), 0), "
    "COALESCE(SUM(s.DurationMinutes), 0) FROM tblStripBoardDayStrip ds "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = ds.StripBoardDayUUID "
    "WHERE d.StripBoardUUID = ? AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 "
    "GROUP BY ds.StripBoardDayUUID");
const FinderText kCastOfBoardDays(
    "SELECT ds.StripBoardDayUUID, COUNT(DISTINCT sc.CharacterUUID) FROM tblStripBoardDayStrip ds "
    "JOIN tblStripCharacter sc ON sc.StripUUID = ds.StripUUID "
    "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = ds.StripBoardDayUUID "
    "WHERE d.StripBoardUUID = ? AND ds.DeletedFlag = 0 AND sc.DeletedFlag = 0 "
    "GROUP BY ds.StripBoardDayUUID");
const FinderText kTotalsOfDay(
    "SELECT COALESCE(SUM(s.StripEighths), 0), COALESCE(SUM(s.DurationMinutes), 0), "
    "(SELECT COUNT(DISTINCT sc.CharacterUUID) FROM tblStripBoardDayStrip cs "
    "JOIN tblStripCharacter sc ON sc.StripUUID = cs.StripUUID "
    "WHERE cs.StripBoardDayUUID = ? AND cs.DeletedFlag = 0 AND sc.DeletedFlag = 0) "
    "FROM tblStripBoardDayStrip ds JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "WHERE ds.StripBoardDayUUID = ? AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0");

}  // namespace

bool totalsForStripBoardDaysOfStripBoardUUID(Production& production, const QString& stripBoardUUID,
                                             QHash<QString, StripBoardDayTotals>& totals) {
    const auto lengths = rowsForQuery(production, kLengthsOfBoardDays, {stripBoardUUID});
    if (lengths) {
        for (const QStringList& row : *lengths) {
            StripBoardDayTotals& day = totals[row.value(0)];
            day.eighths = row.value(1).toLongLong();
            day.minutes = row.value(2).toLongLong();
        }
    }
    const auto cast = rowsForQuery(production, kCastOfBoardDays, {stripBoardUUID});
    if (cast) {
        for (const QStringList& row : *cast) {
            totals[row.value(0)].cast = row.value(1).toLongLong();
        }
    }
    return lengths && cast;
}

bool totalsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID,
                                StripBoardDayTotals& totals) {
    const auto rows =
        rowsForQuery(production, kTotalsOfDay, {stripBoardDayUUID, stripBoardDayUUID});
    if (!rows || rows->empty()) {
        return false;
    }
    const QStringList& row = rows->front();
    totals.eighths = row.value(0).toLongLong();
    totals.minutes = row.value(1).toLongLong();
    totals.cast = row.value(2).toLongLong();
    return true;
}

}  // namespace kestrin
