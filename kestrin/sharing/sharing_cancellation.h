// The local side of cancelling a production's data sharing: each participant the service took out
// is unshared, and once the service removed the production the file becomes a production that was
// never published, under a new identity, so it can be registered and published afresh. Each a unit
// of work, all or nothing: the reset empties the change log, leaves the production row at the empty
// date "0001-01-01 00:00:00", batch 0 and unregistered, and puts one new production UUID in the
// production row and in every table that has a ProductionUUID column.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

// The service took the participant out of the sharing: its status is saved at 0 through its record
// (logged while the production is still published), in the unit. A participant no longer in the
// file leaves nothing to write.
bool markRemovedFromSharing(Production& production, UnitOfWork& unit,
                            const QString& participantUUID);

// Writes the reset in the unit and sets the production's values to match (its new UUID among
// them); answers whether the unit is still whole. On rollback the production in memory is put back
// as it was. Records that windows hold keep the old UUID in memory until they are read again.
bool resetCancelledSharing(Production& production, UnitOfWork& unit);

}  // namespace kestrin
