/*
 * Writes one batch number into the production's row inside the caller's unit, registering the undo
 * of the in-memory values before it touches them.
 */
#include "kestrin/sharing/downloaded_batch.h"

namespace kestrin {

bool storeLastDownloadedBatch(Production& production, UnitOfWork& unit, qint64 batchID) {
    const qint64 batchBefore = production.lastDataSharingBatchIDDownloaded();
    const bool dirtyBefore = production.isDirty();
    unit.onRollback([&production, batchBefore, dirtyBefore] {
        production.setLastDataSharingBatchIDDownloaded(batchBefore);
        production.setIsDirty(dirtyBefore);
    });
    // A unit already broken leaves both memory and row as they were.
    if (!unit.ok()) {
        return false;
    }
    production.setLastDataSharingBatchIDDownloaded(batchID);
    return unit.check(production.save());
}

}  // namespace kestrin
