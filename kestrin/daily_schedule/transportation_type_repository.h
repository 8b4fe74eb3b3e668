// Transportation types: the production's pick list of kinds of transport (TransportationType) and
// the user's master list (MasterTransportationType, on the master database). Their order, the
// in-use test, the largest sort order, and the look-ups by title.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_transportation_type.h"
#include "kestrin/records/transportation_type.h"

#include <QString>

namespace kestrin {

// -1 when the receiver's SortOrder is smaller (signed), else 1: never the same place.
int sortBySortOrder(const TransportationType& receiver, const TransportationType& other);
int sortBySortOrder(const MasterTransportationType& receiver,
                    const MasterTransportationType& other);

// Whether a live transport line of any day has the type; yes (logged) when the count fails, so
// a failed count never lets a type go that lines still name.
bool transportationInUseForOTransportationTypeUUID(Production& production,
                                                   const QString& transportationTypeUUID);
// The largest SortOrder of the live list, from 0.
qint64 maxTransportationSortOrder(Production& production);
// The first live type, in row order, whose title equals the given one ignoring case; not held
// for the caller.
TransportationTypePtr transportationTypeForTitle(Production& production, const QString& title);

qint64 maxMasterTransportationTypeSortOrder(MasterData& masterData);
// Adds the live master types whose title equals the given one with both folded to one case (any
// script, not ASCII alone), cached or not, one use each, none twice, in row order.
void retainMasterTransportationTypesForTitle(MasterData& masterData,
                                             RecordList<MasterTransportationType>& list,
                                             const QString& title);

}  // namespace kestrin
