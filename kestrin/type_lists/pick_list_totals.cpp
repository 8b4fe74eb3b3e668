#include "kestrin/type_lists/pick_list_totals.h"

#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kLiveCostTypes(
    "SELECT COUNT(CostTypeUUID) FROM tblCostType WHERE DeletedFlag = 0");
const FinderText kLiveDispositionTypes(
    "SELECT COUNT(DispositionTypeUUID) FROM tblDispositionType WHERE DeletedFlag = 0");
const FinderText kMasterCostTypes("SELECT COUNT(MasterCostTypeUUID) FROM tblMasterCostType",
                                  DatabaseKind::Master);
const FinderText kMasterDispositionTypes(
    "SELECT COUNT(MasterDispositionTypeUUID) FROM tblMasterDispositionType", DatabaseKind::Master);

}  // namespace

qint64 totalCostTypeRecords(Production& production) {
    return integerForQuery(production, kLiveCostTypes).value_or(0);
}

qint64 totalDispositionTypeRecords(Production& production) {
    return integerForQuery(production, kLiveDispositionTypes).value_or(0);
}

qint64 totalMasterCostTypeRecords(MasterData& masterData) {
    return integerForQuery(masterData, kMasterCostTypes).value_or(0);
}

qint64 totalMasterDispositionTypeRecords(MasterData& masterData) {
    return integerForQuery(masterData, kMasterDispositionTypes).value_or(0);
}

}  // namespace kestrin
