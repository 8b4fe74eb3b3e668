// The strips placed on one shoot day read in a single query, in their order on the day, for views
// that list a whole day at once: a day of forty strips then costs one statement instead of a
// placement read and a look-up per placement.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"

#include <QString>

namespace kestrin {

// Adds the live strips a live placement puts on the day, in ascending placement SortOrder (ties
// in the order the placements were filed), one use each, none twice; keeps what the list held.
void retainStripsForStripBoardDayUUIDInDayOrder(Production& production, RecordList<Strip>& list,
                                                const QString& stripBoardDayUUID);

}  // namespace kestrin
