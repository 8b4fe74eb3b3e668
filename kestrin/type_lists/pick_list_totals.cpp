/*
 * Takes the production counts through liveRowCount from a record's table definition, and the
 * master counts from fixed COUNT queries marked for the master database. Both helpers give an
 * optional, and a missing value becomes 0, so a caller can't tell a failed count from an empty
 * list.
 */
#include "kestrin/type_lists/pick_list_totals.h"

#include "kestrin/core/live_row_count.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/cost_type.h"
#include "kestrin/records/disposition_type.h"

namespace kestrin {

namespace {

// Neither master query has a DeletedFlag condition; with one, an emptied list would count as 0.
const FinderText kMasterCostTypes("SELECT COUNT(MasterCostTypeUUID) FROM tblMasterCostType",
                                  DatabaseKind::Master);
const FinderText kMasterDispositionTypes(
    "SELECT COUNT(MasterDispositionTypeUUID) FROM tblMasterDispositionType", DatabaseKind::Master);

}  // namespace

qint64 totalCostTypeRecords(Production& production) {
    return liveRowCount(production, CostType::tableDef()).value_or(0);
}

qint64 totalDispositionTypeRecords(Production& production) {
    return liveRowCount(production, DispositionType::tableDef()).value_or(0);
}

qint64 totalMasterCostTypeRecords(MasterData& masterData) {
    return integerForQuery(masterData, kMasterCostTypes).value_or(0);
}

qint64 totalMasterDispositionTypeRecords(MasterData& masterData) {
    return integerForQuery(masterData, kMasterDispositionTypes).value_or(0);
}

}  // namespace kestrin
