// Look-ups of production units.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// `mainUnitUUID`: the key of the last live unit whose MainUnitFlag is 1; empty when none.
QString mainUnitUUID(Production& production);

}  // namespace kestrin
