// The user's master pick lists beyond the repository template: the highest sort order a new
// master entry follows, the look-up of a master INT/EXT or DAY/NIGHT entry by title, and the
// report/pick-up places of a title by which the report/pick-up editor keeps the master list in
// step with a production's. Only live rows are ever handed out.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_day_night.h"
#include "kestrin/records/master_int_ext.h"
#include "kestrin/records/master_report_pickup.h"

#include <QString>

namespace kestrin {

// The highest SortOrder of the live rows, as their records hold it, from 0; no use stays counted.
qint64 maxMasterIntExtSortOrder(MasterData& masterData);
qint64 maxMasterDayNightSortOrder(MasterData& masterData);
qint64 maxMasterReportPickupSortOrder(MasterData& masterData);

// The first live entry, in the table's order, whose title equals the title ignoring case (any
// script); none when no entry has it. No use is counted for the caller.
MasterIntExtPtr masterIntExtForTitle(MasterData& masterData, const QString& title);
MasterDayNightPtr masterDayNightForTitle(MasterData& masterData, const QString& title);

// Appends the live places whose title equals the title ignoring case (any script), cached or not,
// one use each, none the list holds already.
void retainMasterReportPickupsForTitle(MasterData& masterData, RecordList<MasterReportPickup>& list,
                                       const QString& title);

}  // namespace kestrin
