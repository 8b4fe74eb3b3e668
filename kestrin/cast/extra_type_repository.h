// Extra types (tblExtraType): the categories of background performers. Their orders, the finders
// by title, recurrence, shoot day and stripboard, how many extras of a type placed strips need and
// how many actors are cast as it (per day and per board), the delete test, and the delete that
// takes the type's attachments, notes, strip extras and castings with it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/extra_type.h"

#include <QString>

namespace kestrin {

// The titles compared ignoring case: -1, 0 or 1.
int sortByTitle(const ExtraType& receiver, const ExtraType& other);
// The working sortOrder as signed integers, then sortByTitle.
int sortBySortOrderTitle(const ExtraType& receiver, const ExtraType& other);

// Finders add live types, one use each, none twice, in the order the database gives them.
// The types whose Title is exactly the title in upper case.
void retainExtraTypeForTitle(Production& production, RecordList<ExtraType>& list,
                             const QString& title);
void retainRecurringExtraTypes(Production& production, RecordList<ExtraType>& list);
// The types of the live strip extras of strips with a live placement on the day.
void retainExtraTypesForStripBoardDayUUID(Production& production, RecordList<ExtraType>& list,
                                          const QString& stripBoardDayUUID);
// The same over the live days of the board.
void retainExtraTypesForStripBoardUUID(Production& production, RecordList<ExtraType>& list,
                                       const QString& stripBoardUUID);

// Whether any type, soft-deleted ones too, has the title ignoring case; no when the count fails.
bool extraTypeExistsForTitle(Production& production, const QString& title);

// The live castings of the type on the day (the day's own DeletedFlag untested); 0 for none.
qint64 numberCastForExtraTypeUUIDForStripBoardDayUUID(Production& production,
                                                      const QString& extraTypeUUID,
                                                      const QString& stripBoardDayUUID);
// The largest single need of the type among the placed strips on live days of the board.
qint64 numberNeededForExtraTypeUUIDForStripBoardUUID(Production& production,
                                                     const QString& extraTypeUUID,
                                                     const QString& stripBoardUUID);
// The live castings of the type on live days of the board (an actor on three days counts three).
qint64 numberCastForExtraTypeUUIDForStripBoardUUID(Production& production,
                                                   const QString& extraTypeUUID,
                                                   const QString& stripBoardUUID);

// Whether no live scheduled extra of a call sheet has the type. A count that fails answers no, so
// a type is never deleted on a guess.
bool extraTypeCanBeDeletedForExtraTypeUUID(Production& production, const QString& extraTypeUUID);
// Soft-deletes under one new delete group, in one transaction, the type's attachments, notes,
// strip extras and castings on shoot days, then the type, which leaves the cache. Scheduled
// extras stay. A key of no live type deletes what still names it. Gives whether all was written;
// nothing is written when not, nor for an empty key, which names nothing.
bool deleteExtraTypeUUID(Production& production, const QString& extraTypeUUID);

}  // namespace kestrin
