#include "kestrin/strips/strip_board_strips.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kStripsOnBoard(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "
    "tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE tblStripBoardDay.StripBoardUUID = ? AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 UNION SELECT StripUUID FROM tblStripBoardDayStrip "
    "WHERE StripBoardDayUUID = ? AND DeletedFlag = 0");
const FinderText kScenesOfBoardStrips(
    "SELECT StripUUID, SceneUUID FROM tblStripScene WHERE DeletedFlag = 0 AND StripUUID IN "
    "(SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "
    "tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE tblStripBoardDay.StripBoardUUID = ? AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 UNION SELECT StripUUID FROM tblStripBoardDayStrip "
    "WHERE StripBoardDayUUID = ? AND DeletedFlag = 0) ORDER BY StripUUID, rowid");

}  // namespace

void retainStripsOnStripBoardUUID(Production& production, RecordList<Strip>& list,
                                  const QString& stripBoardUUID) {
    retainRecordsFromRows(production, list, kStripsOnBoard, {stripBoardUUID, stripBoardUUID});
}

QHash<QString, QStringList> sceneUUIDsOfStripsOnStripBoardUUID(Production& production,
                                                               const QString& stripBoardUUID) {
    QHash<QString, QStringList> scenes;
    const auto rows =
        rowsForQuery(production, kScenesOfBoardStrips, {stripBoardUUID, stripBoardUUID});
    if (rows) {
        for (const QStringList& row : *rows) {
            scenes[row.value(0)].append(row.value(1));
        }
    }
    return scenes;
}

}  // namespace kestrin
