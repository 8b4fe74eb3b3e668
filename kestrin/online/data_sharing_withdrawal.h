// The end of a production's data sharing, once the service withdrew it and the user agreed: every
// participant that shares data is made unshared (DataSharingStatus 0), the change log waiting to be
// sent is emptied and the published date is cleared, so the file is an unshared production; that
// last step alone is the reset for publication.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

// Has the unit put the production's published date and dirty flag back, as they are now, if it
// rolls back: the production row is no record of the unit.
void restorePublicationOnRollback(Production& production, UnitOfWork& unit);

// Makes the production unpublished again, in the unit: the change log emptied, sent or not, and
// the published date cleared and saved, so that the next publish uploads the whole file. Answers
// whether the unit is still whole; on rollback the published date in memory is put back.
bool resetForPublication(Production& production, UnitOfWork& unit);

// Writes the three changes in the unit (whose owner is the production); answers whether the unit
// is still whole. On rollback the participants are read again from the file and the production's
// published date is put back, so nothing of a failed withdrawal stays in memory.
bool endDataSharing(Production& production, UnitOfWork& unit);

}  // namespace kestrin
