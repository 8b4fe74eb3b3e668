// Orderings of the production's INT/EXT and DAY/NIGHT pick lists.

#pragma once

#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"

namespace kestrin {

// 1 when the first's SortOrder is greater than or equal to the second's, else -1 (never 0).
int sortBySortOrder(const IntExt& first, const IntExt& second);
// The titles compared ignoring case: -1, 0 or 1.
int sortByTitle(const DayNight& first, const DayNight& second);

}  // namespace kestrin
