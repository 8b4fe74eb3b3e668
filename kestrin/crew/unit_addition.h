// A new unit of the production: last in the units' order, a main calendar for each calendar
// phase, and, when the current user does not own the file, that user as its schedule owner.

#pragma once

#include "kestrin/records/unit.h"

namespace kestrin {

class Production;
class UnitOfWork;

// Inserts the unit with its membership, role and calendars in the caller's unit of work and
// announces unitAdded after commit. Null when a write failed (the unit of work is
// doomed).
UnitPtr addUnit(Production& production, UnitOfWork& work);

}  // namespace kestrin
