// The shots pane's writes of one planned shot: its look and description stored (a new shot
// numbered after every shot of the production), and the shot taken off its strip. Each runs in
// the caller's unit of work; a rollback puts the shot back as the file holds it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_shot.h"

#include <QString>

namespace kestrin {

// A shot without a key is inserted with the highest SortOrder of the production's live shots plus
// 1, and joins the cache once the caller has committed (addInsertedRecord); one with a key is
// saved.
bool writeStripShot(Production& production, UnitOfWork& work, const StripShotPtr& shot,
                    const QString& shotLookUUID, const QString& description);
// Soft-deletes the shot alone; the caller lets it leave the cache.
bool removeStripShot(UnitOfWork& work, const StripShotPtr& shot);

}  // namespace kestrin
