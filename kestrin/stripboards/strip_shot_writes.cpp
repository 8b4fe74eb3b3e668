/*
 * Stores a planned shot by either saving a keyed record or numbering and inserting a keyless one,
 * and soft-deletes a shot.
 */
#include "kestrin/stripboards/strip_shot_writes.h"

#include "kestrin/core/record_change.h"
#include "kestrin/stripboards/strip_shot_repository.h"

namespace kestrin {

bool writeStripShot(Production& production, UnitOfWork& work, const StripShotPtr& shot,
                    const QString& shotLookUUID, const QString& description) {
    auto fill = [&](StripShot& record) {
        record.setShotLookUUID(shotLookUUID);
        record.setDescription(description);
    };
    // Null takes this branch too, so the code below can dereference the shot.
    if (!shot || !shot->key().isEmpty()) {
        return writeRecordChange(work, shot, fill);
    }
    fill(*shot);
    // With live orders 1, 2 and 7 the new shot gets 8.
    shot->setSortOrder(maxStripShotSortOrder(production) + 1);
    return work.insert(shot);
}

bool removeStripShot(UnitOfWork& work, const StripShotPtr& shot) {
    return softDeleteOne(work, shot);
}

}  // namespace kestrin
