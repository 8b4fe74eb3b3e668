// Border and text colours of scene strips: one of each per pair of an INT/EXT entry and a
// DAY/NIGHT entry, in the production (tblStripBorderColor, tblStripTextColor) and, as the set that
// seeds new productions, in the user's master database. A pair without a row draws in the colour
// of a new record: border opaque light grey (193, 193, 193, 255), text opaque black.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/master_strip_border_color.h"
#include "kestrin/records/master_strip_text_color.h"
#include "kestrin/records/strip_border_color.h"
#include "kestrin/records/strip_text_color.h"

#include <QString>

namespace kestrin {

// New, unsaved records with the colour of their kind and empty keys.
StripBorderColorPtr newStripBorderColor();
StripTextColorPtr newStripTextColor();
MasterStripBorderColorPtr newMasterStripBorderColor();
MasterStripTextColorPtr newMasterStripTextColor();

// Take the master's key, pair keys and colour through the setters; DeletedFlag stays; nothing is
// written (the caller inserts without generating a key).
void copyFromMasterStripBorderColor(StripBorderColor& target, const MasterStripBorderColor& master);
void copyFromMasterStripTextColor(StripTextColor& target, const MasterStripTextColor& master);

// The first live row of the pair (exact keys, insertion order), or a new unsaved record with an
// empty key: never none. Not held for the caller; writes nothing.
StripBorderColorPtr getStripBorderColorForIntExtUUIDForDayNightUUID(Production& production,
                                                                    const QString& intExtUUID,
                                                                    const QString& dayNightUUID);
StripTextColorPtr getStripTextColorForIntExtUUIDForDayNightUUID(Production& production,
                                                                const QString& intExtUUID,
                                                                const QString& dayNightUUID);
// The same in the master database; none only when the rows found were changed in memory so that
// none still has the pair.
MasterStripBorderColorPtr getMasterStripBorderColorForIntExtUUIDForDayNightUUID(
    MasterData& masterData, const QString& masterIntExtUUID, const QString& masterDayNightUUID);
MasterStripTextColorPtr getMasterStripTextColorForIntExtUUIDForDayNightUUID(
    MasterData& masterData, const QString& masterIntExtUUID, const QString& masterDayNightUUID);

}  // namespace kestrin
