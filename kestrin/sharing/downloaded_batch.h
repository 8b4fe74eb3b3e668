// The last batch of the service's changes the production holds (LastDataSharingBatchIDDownloaded
// of the production row), stored once the service numbered the file's first publication or had
// nothing newer to send.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

// Saves the row with the batch in the caller's unit of work (whose owner is the production). The
// row is no record of the unit: on rollback the number and the dirty flag in memory are put back
// as they are now. Answers whether the unit is still whole.
bool storeLastDownloadedBatch(Production& production, UnitOfWork& unit, qint64 batchID);

}  // namespace kestrin
