// The counts of the cost and disposition type lists by which set-up and the master default-record
// check decide whether to seed a list: a production counts its live rows, the master database
// every row, soft-deleted ones too, so a master list the user emptied is not seeded again.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"

namespace kestrin {

// The live rows; 0 when the count can't be taken.
qint64 totalCostTypeRecords(Production& production);
qint64 totalDispositionTypeRecords(Production& production);
// Every row, soft-deleted ones included; 0 when the count can't be taken.
qint64 totalMasterCostTypeRecords(MasterData& masterData);
qint64 totalMasterDispositionTypeRecords(MasterData& masterData);

}  // namespace kestrin
