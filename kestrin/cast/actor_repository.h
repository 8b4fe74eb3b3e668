// Finders of the actors of a production (in the cast, by type, online user, recurrence, data-
// sharing state, extra-type bookings of a board and call sheet of a shoot day), the test whether
// an actor may be deleted, the actors whose acceptance is still to be reported, the look-up by
// name, and the name of a character's actor. Finders add live actors, one use each, none twice, in
// the order the database gives them. Actors hold contact data: nothing here logs any of it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"

#include <QString>

namespace kestrin {

// Every actor who plays a live character.
void retainActorsInCast(Production& production, RecordList<Actor>& list);
void retainActorsOfType(Production& production, RecordList<Actor>& list, qint64 actorType);
// Exactly that online user, case included.
void retainActorsForTarvoSystemUserUUID(Production& production, RecordList<Actor>& list,
                                        const QString& tarvoSystemUserUUID);
void retainRecurringActors(Production& production, RecordList<Actor>& list);
// Waiting for an invitation (status 1 or 5); with includeUnAccepted also the invited ones (2).
void retainUninvitedActorsIncludeUnAccepted(Production& production, RecordList<Actor>& list,
                                            bool includeUnAccepted);
void retainInvitedNotAcceptedActors(Production& production, RecordList<Actor>& list);
// The actors booked as the extra type on live days of the board (live bookings).
void retainActorsForExtraTypeUUIDForStripBoardUUID(Production& production, RecordList<Actor>& list,
                                                   const QString& extraTypeUUID,
                                                   const QString& stripBoardUUID);
// The actors of the live call-sheet rows of the shoot day.
void retainActorsScheduledForCallSheetForStripBoardDayUUID(Production& production,
                                                           RecordList<Actor>& list,
                                                           const QString& stripBoardDayUUID);

// Whether the actor plays a live character or has a live extra-type booking (whatever its day or
// board). A count that fails answers yes, so an actor is never deleted on a guess.
bool actorInUseForActorUUID(Production& production, const QString& actorUUID);
// The keys of the live actors in status 99 ("Accepted"), each followed by "|"; "" when none or
// when the query fails. Reads the file, not the cache.
QString acceptedButNotSharingActorUUIDs(Production& production);
// The first live actor (database order) whose fullName is exactly the name; none when none. No
// use is held for the caller.
ActorPtr actorWithName(Production& production, const QString& name);

// The fullName of the character's actor; "" for an uncast character or an actor that is gone.
QString actorName(const Character& character);

}  // namespace kestrin
