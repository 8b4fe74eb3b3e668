// Every character number of a production locked or unlocked: the setting that says the numbers are
// locked and each character's lock flag, written in the caller's unit of work.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

// Whether the production's setting says the numbers are locked ("Y"; a missing key is "").
bool characterNumbersLocked(Production& production);
// Writes the setting ("Y" or "N", the key seeded as "N" first when the file lacks it) and every
// live character's NumberLockedFlag (1 or 0).
bool setCharacterNumbersLocked(Production& production, bool locked, UnitOfWork& work);

}  // namespace kestrin
