#include "kestrin/strips/strip_board_strips.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kStripsOnBoard(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "
    "tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE tblStripBoardDay.StripBoardUUID = ? AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 UNION SELECT StripUUID FROM tblStripBoardDayStrip "
    "WHERE StripBoardDayUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainStripsOnStripBoardUUID(Production& production, RecordList<Strip>& list,
                                  const QString& stripBoardUUID) {
    RecordList<Strip> found;
    retainRecords(production, found, Query(kStripsOnBoard, {stripBoardUUID, stripBoardUUID}));
    for (const StripPtr& strip : found) {
        if (listContainsUUID(list, strip->key())) {
            releaseRecords(production, RecordList<Strip>{strip}, false);
        } else {
            list.push_back(strip);
        }
    }
}

}  // namespace kestrin
