// The finder of the placements a deleted strip is restored to.

#include "kestrin/stripboards/recoverable_placements.h"

namespace kestrin {

namespace {

// Rows are written in order (a placement is never re-keyed), so the highest rowid of a board is
// the placement the strip lost last there. A placement whose day key names a board stands on that
// board before its first day.
const FinderText kLatestLostPlacements(
    "WITH lost AS (SELECT p.rowid AS written, p.StripBoardDayStripUUID AS placement, "
    "b.StripBoardUUID AS board FROM tblStripBoardDayStrip p LEFT JOIN tblStripBoardDay d ON "
    "d.StripBoardDayUUID = p.StripBoardDayUUID AND d.DeletedFlag = 0 JOIN tblStripBoard b ON "
    "b.StripBoardUUID = IFNULL(d.StripBoardUUID, p.StripBoardDayUUID) AND b.DeletedFlag = 0 "
    "WHERE p.StripUUID = ? AND p.DeletedFlag = 1) SELECT placement FROM lost l WHERE written = "
    "(SELECT MAX(m.written) FROM lost m WHERE m.board = l.board) ORDER BY written");

}  // namespace

void retainLatestDeletedStripBoardDayStripsOnLiveBoardsForStripUUID(
    Production& production, RecordList<StripBoardDayStrip>& list, const QString& stripUUID) {
    retainDeletedRecords(production, list, Query(kLatestLostPlacements, {stripUUID}));
}

}  // namespace kestrin
