// What the production says about its current user (the participant bound to the logged-in Tarvo
// System user at open): the unit the user works in by default and the user's script supervisor
// line.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// The unit of the current user's first role, else the production's main unit.
QString defaultUnitForCurrentUser(Production& production);
// "<title> * <full name>[ * <phone>][ * <e-mail>]" of the current user; empty without one.
QString scriptSupervisorInfo(Production& production);

}  // namespace kestrin
