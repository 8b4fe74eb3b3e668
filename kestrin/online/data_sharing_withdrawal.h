// The end of a production's data sharing, once the service withdrew it and the user agreed: every
// participant that shares data is made unshared (DataSharingStatus 0), the change log waiting to be
// sent is emptied and the published date is cleared, so the file is an unshared production.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

// Writes the three changes in the unit (whose owner is the production); answers whether the unit
// is still whole. On rollback the participants are read again from the file and the production's
// published date is put back, so nothing of a failed withdrawal stays in memory.
bool endDataSharing(Production& production, UnitOfWork& unit);

}  // namespace kestrin
