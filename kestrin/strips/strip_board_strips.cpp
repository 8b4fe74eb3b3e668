#include "kestrin/strips/strip_board_strips.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"

#include <string>

namespace kestrin {

namespace {

// The live placements on the board's head (filed under the board's key) and days, each with its
// strip's row beside it (NULL columns when the strip has no row).
const char* placementsWithStripsOnBoardSql() {
    static const std::string sql =
        "SELECT " + rowColumnsWithAlias(StripBoardDayStrip::tableDef(), "p") + "," +
        rowColumnsWithAlias(Strip::tableDef(), "s") +
        " FROM tblStripBoardDayStrip p LEFT JOIN tblStrip s ON s.StripUUID = p.StripUUID WHERE "
        "p.DeletedFlag = 0 AND p.StripBoardDayUUID IN (SELECT ? UNION ALL SELECT "
        "StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ?)";
    return sql.c_str();
}
const FinderText kScenesOfBoardStrips(
    "SELECT StripUUID, SceneUUID FROM tblStripScene WHERE DeletedFlag = 0 AND StripUUID IN "
    "(SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "
    "tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE tblStripBoardDay.StripBoardUUID = ? AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 UNION SELECT StripUUID FROM tblStripBoardDayStrip "
    "WHERE StripBoardDayUUID = ? AND DeletedFlag = 0) ORDER BY StripUUID, rowid");

}  // namespace

void retainPlacementsAndStripsOnStripBoardUUID(Production& production,
                                               RecordList<StripBoardDayStrip>& placements,
                                               RecordList<Strip>& strips,
                                               const QString& stripBoardUUID) {
    retainRecordPairsFromRows(
        production, placements, strips,
        Query::catalogueText(placementsWithStripsOnBoardSql(), {stripBoardUUID, stripBoardUUID}));
}

void retainStripsOnStripBoardUUID(Production& production, RecordList<Strip>& list,
                                  const QString& stripBoardUUID) {
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainPlacementsAndStripsOnStripBoardUUID(production, placements.list(), list, stripBoardUUID);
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
