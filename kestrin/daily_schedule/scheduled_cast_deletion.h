// The two cascading deletes of a shoot day's cast and extras: a scheduled actor with its stand-in
// and photo-double groups, and a scheduled extra with its call-time groups, their links and the
// actors cast as extras left without a link. Each is one unit of work under one new delete group
// (a savepoint inside a caller's transaction): a write that fails undoes all of it.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Soft-deletes the live scheduled actor, then its live stand-in and photo-double groups; its
// transportation lines, pay bumps and extra links stay. They leave the caches. Gives whether the
// delete was kept; a key with no live row deletes nothing and gives true.
bool deleteScheduledActorUUID(Production& production, const QString& scheduledActorUUID);

// Soft-deletes the live scheduled extra's call-time groups, each after its links, then every
// type-2 scheduled actor of the extra's day left without a live link, then the extra. Stand-in
// and photo-double groups are not touched. Gives whether the delete was kept; a key with no live
// row deletes nothing and gives true.
bool deleteScheduledExtraUUID(Production& production, const QString& scheduledExtraUUID);

}  // namespace kestrin
