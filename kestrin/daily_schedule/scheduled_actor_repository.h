// The scheduled cast of a shoot day (ScheduledActor): the call-sheet orders of its rows, the
// finders by day, type and actor, whether an actor is on a day, and whether a scheduled actor is
// still cast as an extra.

#pragma once

#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/scheduled_actor.h"

#include <QString>

namespace kestrin {

// ShootDayActorType.
inline constexpr qint64 kScheduledCast = 1;
inline constexpr qint64 kScheduledActorCastAsExtra = 2;

// By lowestCharacterNumberInStripBoardDay as character numbers compare (3 < 12 < 12A, 12a = 12A,
// 007 = 7, no number before 1): -1, 0 or 1.
int sortByCharacterNumber(const ScheduledActor& receiver, const ScheduledActor& other);

// Two looked-up actors by last then first name; a missing one comes last.
int compareFoundActors(const Actor* receiver, const Actor* other);
// By the actors' last names, then first names, ignoring case; rows whose actor is missing or
// soft-deleted come last, equal among themselves.
int sortByActorFullName(Production& production, const ScheduledActor& receiver,
                        const ScheduledActor& other);

// Sets lowestCharacterNumberInStripBoardDay of each row: the number of the first of the day's
// characters, in number order, that the row's actor plays (empty when none). Reads the day's
// characters once.
void setLowestCharacterNumbersForStripBoardDayUUID(Production& production,
                                                   const RecordList<ScheduledActor>& list,
                                                   const QString& stripBoardDayUUID);
// The same from the day's characters read already.
void setLowestCharacterNumbers(const RecordList<ScheduledActor>& list,
                               const DayCharacterTexts& dayCharacters);
// Sorts the rows in cast order once their numbers are set.
void sortScheduledActorsByCharacterNumber(RecordList<ScheduledActor>& list);
// Sorts the rows by sortByActorFullName, each actor looked up once.
void sortScheduledActorsByActorFullName(Production& production, RecordList<ScheduledActor>& list);

// The day's live rows of the actor, of any type, in row order.
void retainScheduledActorsForStripBoardDayUUIDForActorUUID(Production& production,
                                                           RecordList<ScheduledActor>& list,
                                                           const QString& stripBoardDayUUID,
                                                           const QString& actorUUID);
// The actor's first live row on the day, of any type; not held for the caller.
ScheduledActorPtr getScheduledActorUUIDForStripBoardDayUUID(Production& production,
                                                            const QString& actorUUID,
                                                            const QString& stripBoardDayUUID);
// Whether the actor has a live row on the day; no when the count fails (logged).
bool actorIsScheduledForStripBoardDayUUID(Production& production, const QString& actorUUID,
                                          const QString& stripBoardDayUUID);
// Whether a live link ties the scheduled actor to a live time row of a live scheduled extra of
// the day; no when the count fails.
bool isScheduledActorScheduledAsExtraOnStripBoardDay(Production& production,
                                                     const QString& scheduledActorUUID,
                                                     const QString& stripBoardDayUUID);

// The day's scheduled actors of a ShootDayActorType (1 cast, 2 actors cast as extras).
void retainScheduledActorsForStripBoardDayUUIDOfType(Production& production,
                                                     RecordList<ScheduledActor>& list,
                                                     const QString& stripBoardDayUUID,
                                                     qint64 shootDayActorType);

}  // namespace kestrin
