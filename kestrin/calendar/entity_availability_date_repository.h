// When an actor or a location can or cannot be used: rows of a day window with optional hours,
// either available only there (type 1) or unavailable there (type 2). The finder, the list order
// and the check of a day and a time span that tells each conflict in a message line. Days are
// calendar days and hours wall-clock times, so daylight saving and the time zone move nothing.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/entity_availability_date.h"

#include <QString>

namespace kestrin {

void retainEntityAvailabilityDatesForEntityUUID(Production& production,
                                                RecordList<EntityAvailabilityDate>& list,
                                                const QString& entityUUID);

// The window an availability sheet filled, written in one unit of work: a new one (no key yet)
// hung on the entity, inserted and joined to the cache with one use for the caller, else saved.
// Announces availabilityChanged after commit. False, with the record as the file holds it (a new
// one without a key) and nothing announced, when the write failed.
bool storeEntityAvailabilityDate(Production& production, const EntityAvailabilityDatePtr& window,
                                 const QString& entityUUID);
// Soft-deletes the window (empty delete group) in a unit of its own and announces the same.
bool deleteEntityAvailabilityDate(Production& production, const EntityAvailabilityDatePtr& window);

// The entity's rows, one use each, in the order sortByTypeFromDateFromTime gives.
void retainSortedEntityAvailabilityDatesForEntityUUID(Production& production,
                                                      RecordList<EntityAvailabilityDate>& list,
                                                      const QString& entityUUID);

// -1, 0 or +1: available rows first, then by FromDate, then by FromTime; a row without a
// FromDate or FromTime comes before one with it.
int sortByTypeFromDateFromTime(const EntityAvailabilityDate& receiver,
                               const EntityAvailabilityDate& other);

// Whether no row of the entity conflicts with the day ("MM/dd/yyyy") and, when a span start is
// given, the span ("MM/dd/yyyy HH:mm:ss" texts). Each conflict appends one line to the message.
// Unavailable rows are examined only when no available row conflicts. A day that is empty or
// doesn't read (a strip on no shoot day) raises nothing; a span end that doesn't read passes
// the hour bound it meets.
bool dateIsAvailableForEntityUUID(Production& production, const QString& date,
                                  const QString& entityUUID, const QString& spanStart,
                                  const QString& spanEnd, QString& message);
// The same check over the entity's rows as retainSortedEntityAvailabilityDatesForEntityUUID gives
// them.
bool dateIsAvailableInWindows(const RecordList<EntityAvailabilityDate>& rows, const QString& date,
                              const QString& spanStart, const QString& spanEnd, QString& message);

}  // namespace kestrin
