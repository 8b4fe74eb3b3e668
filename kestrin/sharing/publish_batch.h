// The change-log rows of one upload change file, from the moment they are written into it until
// the service acknowledges it: taken (marked in flight under the batch), then stamped with the
// server's batch number when the service parsed the file. A publish that ends without the
// acknowledgement leaves the batch in flight, and the next one sends it again under the same batch
// UUID, so that a batch whose answer was lost is stored once. A change made meanwhile gets a row of
// its own and goes with the next batch (change_log.h).
//
// Main thread, on the open production's connection; one batch in flight per file.

#pragma once

#include "kestrin/core/change_log.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>
#include <optional>
#include <vector>

namespace kestrin {

// Marks every unsent row in flight under `batchUUID` and gives them in log order, for the change
// file; nullopt when the log could not be written (the unit is then doomed).
std::optional<std::vector<ChangeLogRow>> takeRowsForBatch(Production& production, UnitOfWork& unit,
                                                          const QString& batchUUID);
// The batch a publish sends: the batch in flight, sent again under its own UUID (`resent`), or
// else every unsent row taken under `newBatchUUID` (takeRowsForBatch). Its rows may be none.
struct BatchToSend {
    QString batchUUID;
    std::vector<ChangeLogRow> rows;
    bool resent = false;
};
std::optional<BatchToSend> takeBatchToSend(Production& production, UnitOfWork& unit,
                                           const QString& newBatchUUID);
// A step of the batch failed before the acknowledgement: it stays in flight for the next publish,
// and `changesForUpload` is set.
void keepBatchInFlight(Production& production);

// The service parsed the batch as `serverBatchID`: its rows become sent, and only they.
// `changesForUpload` is left set while rows logged since wait.
bool stampBatch(Production& production, UnitOfWork& unit, const QString& batchUUID,
                qint64 serverBatchID);
// A step of the batch failed: its rows become unsent again, each change once, and
// `changesForUpload` is set when any row waits.
bool returnRowsUnsent(Production& production, UnitOfWork& unit, const QString& batchUUID);
// The production was just opened for writing, so no job holds a batch: rows a job left in flight
// when its process ended become unsent again, in one unit of work of its own, and
// `changesForUpload` is set when any row waits. False when nothing was written.
bool returnRowsLeftInFlight(Production& production);

}  // namespace kestrin
