// The scheduled extras of a shoot day (ScheduledExtra): the booking of one extra type's background
// performers. Their call-sheet orders and the finders by day, by type and by a scheduled actor cast
// into them. The delete with its groups and links is deleteScheduledExtraUUID
// (scheduled_cast_deletion.h).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_extra.h"

#include <QString>

namespace kestrin {

// By the extra types' titles ignoring case; extras whose type is missing or soft-deleted come
// last, equal among themselves.
int sortByExtraTypeTitle(Production& production, const ScheduledExtra& receiver,
                         const ScheduledExtra& other);
// By the working sortOrder (signed), then sortByExtraTypeTitle.
int sortBySortOrderTitle(Production& production, const ScheduledExtra& receiver,
                         const ScheduledExtra& other);
// Sorts by sortBySortOrderTitle, each type looked up once.
void sortScheduledExtrasBySortOrderTitle(Production& production, RecordList<ScheduledExtra>& list);
// The call-sheet order of a day's extras, for the extras pane and the printed sheet alike: each
// takes as working sortOrder the lowest day position of the day's strips that need its type
// (unless its working order is lower and not 0), then sortBySortOrderTitle. A type none of whose
// strips is on the day keeps 0 and comes first. The working order is never stored.
void sortScheduledExtrasByEarliestStrip(Production& production, RecordList<ScheduledExtra>& list,
                                        const QString& stripBoardDayUUID);

// Finders add live scheduled extras, one use each, none twice, in row order.
void retainScheduledExtrasForStripBoardDayUUIDForExtraTypeUUID(Production& production,
                                                               RecordList<ScheduledExtra>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& extraTypeUUID);
// Those of the day that own a live call-time group holding a live link of the scheduled actor.
void retainScheduledExtrasForStripBoardDayUUIDForScheduledActorUUID(
    Production& production, RecordList<ScheduledExtra>& list, const QString& stripBoardDayUUID,
    const QString& scheduledActorUUID);

void retainScheduledExtrasForStripBoardDayUUID(Production& production,
                                               RecordList<ScheduledExtra>& list,
                                               const QString& stripBoardDayUUID);

}  // namespace kestrin
