// Strip extras (tblStripExtra): how many extras of one extra type a strip needs. The finders,
// the numbers needed per day, and the delete that also drops the bookings of an extra type no
// placed strip needs any more.
//
// Finders add live rows only, one use each, none twice; the strip's own DeletedFlag is not tested.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_extra.h"

#include <QString>

namespace kestrin {

void retainStripExtrasForStripUUID(Production& production, RecordList<StripExtra>& list,
                                   const QString& stripUUID);
void retainStripExtrasForStripUUIDForExtraTypeUUID(Production& production,
                                                   RecordList<StripExtra>& list,
                                                   const QString& stripUUID,
                                                   const QString& extraTypeUUID);
void retainStripExtrasForExtraTypeUUID(Production& production, RecordList<StripExtra>& list,
                                       const QString& extraTypeUUID);
// The extras of every strip with a live placement on the day.
void retainStripExtrasForStripBoardDayUUID(Production& production, RecordList<StripExtra>& list,
                                           const QString& stripBoardDayUUID);
// The same in table order, the order in which each strip's own finders give its rows.
void retainStripExtrasForStripBoardDayUUIDInTableOrder(Production& production,
                                                       RecordList<StripExtra>& list,
                                                       const QString& stripBoardDayUUID);
// The strip's soft-deleted extras as fresh records outside the cache.
void retainDeletedStripExtrasForStripUUID(Production& production, RecordList<StripExtra>& list,
                                          const QString& stripUUID);

// The largest QuantityRequired among the live strip extras of the type whose strip has a live
// placement on the day, or on any day of any board when the day is empty; 0 for none.
qint64 numberNeededForExtraTypeUUIDForStripBoardDayUUID(Production& production,
                                                        const QString& extraTypeUUID,
                                                        const QString& stripBoardDayUUID);
// Soft-deletes the strip extra under a new delete group and, when no placed strip needs its
// extra type any more, the actors booked as that type on shoot days; one transaction. The caller
// still holds its use of the record. Gives whether it was all written.
bool deleteStripExtra(Production& production, StripExtra& stripExtra);
// The largest single need (not the sum) of the type among the strips placed on the day; 0 for
// none.
qint64 totalStripExtrasForExtraTypeUUIDForStripBoardDayUUID(Production& production,
                                                            const QString& extraTypeUUID,
                                                            const QString& stripBoardDayUUID);
bool anyStripExtrasForStripUUIDForExtraTypeUUID(Production& production, const QString& stripUUID,
                                                const QString& extraTypeUUID);

// By the extra types' titles ignoring case (a type not found counts as an empty title).
int sortByTitle(Production& production, const StripExtra& receiver, const StripExtra& other);
int sortByExtraTypeTitle(Production& production, const StripExtra& receiver,
                         const StripExtra& other);
// The strips' sortByStripTitle (a strip not found sorts first).
int sortByStripTitle(Production& production, const StripExtra& receiver, const StripExtra& other);

}  // namespace kestrin
