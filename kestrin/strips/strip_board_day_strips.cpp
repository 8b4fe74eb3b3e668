/*
 * Reads the live strips of one shoot day through a single key query whose row order becomes the
 * order of the list.
 */
#include "kestrin/strips/strip_board_day_strips.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

// The rowid breaks ties, so placements of equal SortOrder come out in a repeatable order.
const FinderText kStripsOfDayInOrder(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip WHERE "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 ORDER "
    "BY tblStripBoardDayStrip.SortOrder, tblStripBoardDayStrip.rowid");

}  // namespace

void retainStripsForStripBoardDayUUIDInDayOrder(Production& production, RecordList<Strip>& list,
                                                const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kStripsOfDayInOrder, {stripBoardDayUUID}));
}

}  // namespace kestrin
