// Set-up of an open production for use: the setting keys it needs, the built-in records it makes
// when they are missing and the small lists kept in the record caches while it is open. Every step
// only adds what is missing, so a second run on the same file writes nothing.

#pragma once

#include "kestrin/core/production.h"

namespace kestrin {

// All of set-up's writes commit together (a savepoint inside a caller's transaction).
void setupProductionForUse(Production& production);
// Fills the kept lists from the file as it is (INT/EXT, sets, DAY/NIGHT, episodes, script elements
// and phases, each with one use, in their orders) and writes nothing: for a background job's own
// Production on a file set up already, and for an open production whose caches were emptied after
// another connection changed the file.
void keepProductionLists(Production& production);

}  // namespace kestrin
