// The INT/EXT and DAY/NIGHT lists of a production beyond the repository template: the look-up of an
// entry by title, the test of a typed title against the table, the highest sort order that a new
// entry follows, and the new entry a user adds by typing its title. The production keeps both lists
// whole in its caches while it is open, sorted by SortOrder; the cache look-ups rely on that and
// read no table.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"

#include <QString>

namespace kestrin {

// The key of the first cached entry whose title, upper-cased in full, equals the title upper-cased
// in full; "" when none (or the cache is empty).
QString intExtUUIDForTitle(Production& production, const QString& title);
QString dayNightUUIDForTitle(Production& production, const QString& title);
// Whether a live row's title, upper-cased by the database (ASCII letters only), equals the title
// upper-cased in full; no when the count can't be taken.
bool intExtExistsForTitle(Production& production, const QString& title);
bool dayNightExistsForTitle(Production& production, const QString& title);
// The highest SortOrder of the cached entries, as held in memory; 0 when none is above 0, so a new
// entry takes this value plus 1.
qint64 maxIntExtSortOrder(Production& production);
qint64 maxDayNightSortOrder(Production& production);
// A new entry with the title as given, the production's key and the highest sort order plus 1,
// inserted with a new key, kept in the cache with one use and the cache sorted by SortOrder again;
// none when the insert failed (nothing cached).
IntExtPtr addIntExt(Production& production, const QString& title);
DayNightPtr addDayNight(Production& production, const QString& title);

}  // namespace kestrin
