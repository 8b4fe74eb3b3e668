// The production's location for one of the user's saved locations: the copy held under the saved
// location's key, or a new copy with the saved location's attached files.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"
#include "kestrin/records/participant.h"

namespace kestrin {

// The copy already in the production under the saved location's key is used (a deleted one
// brought back), its attached files written again from the saved location's and those it lacks
// copied; else a new copy owned by the user (in the user's permissions department when not the
// file owner) with the saved location's files. The new copy joins no cache. A copy written or
// brought back announces locationChanged after commit. None when a write failed.
LocationPtr locationForMasterLocation(Production& production, MasterData& masterData,
                                      const MasterLocation& masterLocation, const Participant& user,
                                      UnitOfWork& work);

}  // namespace kestrin
