// The delete of an episode's last script revision with its scene versions: each scene version of
// an imported revision gives way to the version of the nearest earlier revision with that number
// (its strips moved to it), or goes with its strips. A half-restored scene (an earlier version made
// current but its strips still on the deleted one) is never left behind.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>

namespace brannock {

// Deletes the episode's last revision in import order under one new delete group, in the unit;
// CastChanges::charactersChanged follows the commit. On rollback the production is read again
// from the file (reloadProductionFromFile), since the scene delete changes records it does not
// name. False when the episode has no revision or a write failed.
bool deleteLastScriptRevision(kestrin::Production& production, const QString& episodeUUID,
                              kestrin::UnitOfWork& work);

}  // namespace brannock
