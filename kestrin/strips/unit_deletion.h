// Taking a unit away with everything that hangs on it: its unit calendars, its stripboards with
// their days and its members.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Whether the unit has no live unit calendar, no live stripboard and no live member. Whether it
// is the main unit is the caller's test.
bool canUnitBeDeletedForUnitUUID(Production& production, const QString& unitUUID);
// Soft-deletes the unit with its unit calendars and their blocked dates and its stripboards with
// their days under one new delete group, and each member with a delete group of its own, all in
// one transaction. Gives false, with nothing deleted, when a write failed.
bool deleteUnitForUUID(Production& production, const QString& unitUUID);

}  // namespace kestrin
