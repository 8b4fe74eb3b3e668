// Fill colours of scene strips: one colour per pair of an INT/EXT entry and a DAY/NIGHT entry, in
// the production (tblStripStripColor) and, as the set that seeds new productions, in the user's
// master database (tblMasterStripStripColor). A production colour copied from the master keeps the
// master key and pair keys, which are also the production's own INT/EXT and DAY/NIGHT keys.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/master_strip_strip_color.h"
#include "kestrin/records/strip_strip_color.h"

#include <QString>

namespace kestrin {

// New records are opaque white (255, 255, 255, 255), not the engine's zeros.
StripStripColorPtr newStripStripColor();
MasterStripStripColorPtr newMasterStripStripColor();

// Takes the master's key, pair keys and colour (marked dirty); DeletedFlag stays. Nothing is
// written: the caller inserts without generating a key.
void copyFromMasterStripStripColor(StripStripColor& target, const MasterStripStripColor& master);

// The first live colour row of the pair (exact, case-sensitive keys), or an unsaved opaque white
// record with an empty key: never none. Writes nothing; the record found is not held.
StripStripColorPtr getStripStripColorForIntExtUUIDForDayNightUUID(Production& production,
                                                                  const QString& intExtUUID,
                                                                  const QString& dayNightUUID);
// The same in the master database; none only when a cached record's keys were changed in memory
// so that no record found still has the pair.
MasterStripStripColorPtr getMasterStripStripColorForIntExtUUIDForDayNightUUID(
    MasterData& masterData, const QString& masterIntExtUUID, const QString& masterDayNightUUID);

}  // namespace kestrin
