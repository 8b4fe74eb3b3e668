// The pick lists of a production beyond the repository template: the look-up of an INT/EXT or
// DAY/NIGHT entry by title and of its title by key, the test of a typed title against the table,
// the highest sort order that a new entry follows, and the new entry a user adds by typing its
// title. The production keeps the INT/EXT and DAY/NIGHT lists whole in its caches while it is
// open, sorted by SortOrder; the cache look-ups rely on that and read no table.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/report_pickup.h"

#include <QHash>
#include <QString>

namespace kestrin {

// The key of the first cached entry whose title, upper-cased in full, equals the title upper-cased
// in full; "" when none (or the cache is empty).
QString intExtUUIDForTitle(Production& production, const QString& title);
QString dayNightUUIDForTitle(Production& production, const QString& title);
// The keys of all cached DAY/NIGHT entries by their titles upper-cased in full, the first entry of
// a title winning as in the look-up above: for a run that looks up many titles (an import).
QHash<QString, QString> dayNightUUIDsByTitle(Production& production);
// Whether a live row's title equals the title, both upper-cased in full (any script); no when the
// titles can't be read.
bool intExtExistsForTitle(Production& production, const QString& title);
bool dayNightExistsForTitle(Production& production, const QString& title);
// The highest SortOrder of the cached entries, as held in memory; 0 when none is above 0, so a new
// entry takes this value plus 1.
qint64 maxIntExtSortOrder(Production& production);
qint64 maxDayNightSortOrder(Production& production);
// The highest SortOrder of the live report/pick-up places, read from the table (retained and given
// back, no use left counted); 0 when none is above 0.
qint64 maxReportPickupSortOrder(Production& production);
// The entry's title; "" for an empty key or one without a live row.
QString titleForIntExtTypeUUID(Production& production, const QString& intExtUUID);
QString titleForDayNightUUID(Production& production, const QString& dayNightUUID);
// A new entry with the title as given, the production's key and the highest sort order plus 1,
// inserted with a new key, kept in the cache with one use and the cache in SortOrder order (it
// goes last, after the highest); none when the insert failed (nothing cached).
IntExtPtr addIntExt(Production& production, const QString& title);
DayNightPtr addDayNight(Production& production, const QString& title);
// The same with the sort order given: a run adding many entries counts on from the highest
// itself. An order that does not follow the last entry's sorts the cache again.
DayNightPtr addDayNight(Production& production, const QString& title, qint64 sortOrder);

}  // namespace kestrin
