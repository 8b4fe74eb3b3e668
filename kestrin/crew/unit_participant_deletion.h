// The delete of a person's membership in a unit: the call-sheet rows of its title on the shoot
// days of the unit's stripboards, its crew rows on those boards, the membership and its roles,
// all under one new delete group and as one unit of work.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Gives false, with nothing deleted, when a write failed (logged).
bool deleteUnitParticipantWithUUID(Production& production, const QString& unitParticipantUUID);

}  // namespace kestrin
