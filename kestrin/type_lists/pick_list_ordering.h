// Orderings of the pick lists. Every pick-list class, production or master, sorts by SortOrder
// with compareSortOrderNeverSame (kestrin/core/sort_orders.h), through the merge sort only;
// DAY/NIGHT also sorts by title.

#pragma once

#include "kestrin/core/sort_orders.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"

#include <QString>

namespace kestrin {

// 1 when the first's SortOrder is greater than or equal to the second's, else -1 (never 0).
int sortBySortOrder(const IntExt& first, const IntExt& second);
// The titles compared ignoring case, canonically equivalent texts the same: -1, 0 or 1.
int sortByTitle(const DayNight& first, const DayNight& second);

// Two texts compared ignoring case after canonical decomposition, so a letter with a diacritic
// compares as its base letter followed by the mark, and a precomposed and a decomposed spelling
// are the same: negative, 0 or positive.
int compareIgnoringCaseCanonically(const QString& first, const QString& second);

}  // namespace kestrin
