// Applied pay bumps (EntityBump): a bump of the production's list applied to one scheduled actor
// with that person's amount. Their order by the bumps' list order, the working copy the call-sheet
// editors make, the amount texts in the style of the bump's type, and the finder by person.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/entity_bump.h"

#include <QString>

namespace kestrin {

// By the SortOrder of the two bumps (a missing or soft-deleted bump counts 0): -1 when the
// receiver's is lower, else 1; never the same place.
int sortByBumpSortOrder(Production& production, const EntityBump& receiver,
                        const EntityBump& other);
// Sorts a list by sortByBumpSortOrder, each bump looked up once.
void sortEntityBumpsByBumpSortOrder(Production& production, RecordList<EntityBump>& list);

// Sets the target's key, EntityUUID, BumpUUID and Amount to the source's through the setters;
// DeletedFlag and the owner stay; nothing is written. The copy is a working object of its own,
// never put into a cache.
void copyFromEntityBump(EntityBump& target, const EntityBump& source);

// The amount with the sign of its bump's type: "x <amount>" for a multiplier, "<amount> %" for a
// percentage, the currency text for a flat amount; empty for another type or a missing bump.
QString formattedAmount(Production& production, const EntityBump& entityBump);
// The amount alone in the style of its bump's type (no style for another type or a missing bump);
// never empty.
QString formattedAmountOnly(Production& production, const EntityBump& entityBump);

// The person's live applied bumps, one use each, in row order.
void retainEntityBumpsForEntityUUID(Production& production, RecordList<EntityBump>& list,
                                    const QString& entityUUID);

}  // namespace kestrin
