// Extra types (tblExtraType) as the strips data reads them: how many extras of a type the placed
// strips need, and the order of extra types by title.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/extra_type.h"

#include <QString>

namespace kestrin {

// The largest QuantityRequired among the live strip extras of the type whose strip has a live
// placement on the day, or on any day of any board when the day is empty; 0 for none.
qint64 numberNeededForExtraTypeUUIDForStripBoardDayUUID(Production& production,
                                                        const QString& extraTypeUUID,
                                                        const QString& stripBoardDayUUID);

// The titles compared ignoring case: -1, 0 or 1.
int sortByTitle(const ExtraType& receiver, const ExtraType& other);

}  // namespace kestrin
