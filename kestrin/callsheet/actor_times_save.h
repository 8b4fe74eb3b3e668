// The write of one scheduled actor's call-sheet times: the actor's contract date, the scheduled
// actor's times and the pay bumps applied to it, all in the caller's unit of work.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/bump.h"
#include "kestrin/records/entity_bump.h"
#include "kestrin/records/scheduled_actor.h"

#include <vector>

namespace kestrin {

class UnitOfWork;

// The records as the editor leaves them, their new values set in memory.
struct ActorTimesSave {
    ScheduledActorPtr scheduledActor;
    ActorPtr actor;                      // null: not a cast actor
    RecordList<EntityBump> storedBumps;  // the bumps as read when the editor opened
    RecordList<EntityBump> listedBumps;  // the rows the editor lists now
    RecordList<EntityBump> addedBumps;   // inserted since the editor opened
};

// Saves the actor and the scheduled actor; a stored bump still listed takes its listed amount,
// one no longer listed is deleted, and so is a bump added since and removed again. A write that
// fails dooms the unit, whose rollback reads every record named here again. Announces the
// scheduled actor's times stored once the unit commits.
bool saveActorTimes(const ActorTimesSave& save, UnitOfWork& work);

// Applies the chosen bumps to the scheduled actor at once, one new applied bump with the bump's
// amount per chosen bump (a bump chosen twice is added twice), in a unit of work of its own: all
// or none. They join the cache with one use each for the caller. Empty when a write failed.
RecordList<EntityBump> addActorBumps(Production& production, const QString& scheduledActorUUID,
                                     const std::vector<BumpPtr>& chosen);
// The applied bump's amount, in a unit of work of its own; false, the bump as the file holds it,
// when the write failed.
bool setEntityBumpAmount(Production& production, const EntityBumpPtr& bump, float amount);

}  // namespace kestrin
