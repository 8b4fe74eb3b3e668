// The write of one scheduled actor's call-sheet times: the actor's contract date, the scheduled
// actor's times and the pay bumps applied to it, all in the caller's unit of work.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/entity_bump.h"
#include "kestrin/records/scheduled_actor.h"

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
// fails dooms the unit, whose rollback reads every record named here again.
bool saveActorTimes(const ActorTimesSave& save, UnitOfWork& work);

}  // namespace kestrin
