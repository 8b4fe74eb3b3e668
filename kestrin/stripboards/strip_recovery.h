// Bringing deleted strips back: each strip with the rows that were soft-deleted under it (cast,
// extras, script ranges, departments with their elements, additional crew and notes, scene links),
// whatever delete took them, and its places on stripboards: on each live board the place it lost
// last there, on a live day, with that board's crew of its departments. Its cover sets were never
// deleted with it, and the days list them again as soon as it is live.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip.h"

namespace kestrin {

// Restores the strips (fresh records of soft-deleted rows) in the caller's unit of work. Gives
// whether everything was written.
bool recoverDeletedStrips(Production& production, const RecordList<Strip>& strips,
                          UnitOfWork& work);

}  // namespace kestrin
