#include "kestrin/callsheet/actor_times_save.h"

#include "kestrin/core/unit_of_work.h"

namespace kestrin {

namespace {

EntityBumpPtr listed(const RecordList<EntityBump>& bumps, const QString& entityBumpUUID) {
    for (const auto& bump : bumps) {
        if (bump->entityBumpUUID() == entityBumpUUID) {
            return bump;
        }
    }
    return nullptr;
}

}  // namespace

bool saveActorTimes(const ActorTimesSave& save, UnitOfWork& work) {
    // Every record was changed in memory before the first write: each goes back on rollback.
    work.touch(save.actor);
    work.touch(save.scheduledActor);
    for (const auto& stored : save.storedBumps) {
        work.touch(stored);
    }
    if ((save.actor && !work.save(save.actor)) || !work.save(save.scheduledActor)) {
        return false;
    }
    for (const auto& stored : save.storedBumps) {
        if (const EntityBumpPtr kept = listed(save.listedBumps, stored->entityBumpUUID())) {
            stored->setAmount(kept->amount());
            if (!work.save(stored)) {
                return false;
            }
        } else if (!work.softDelete(stored)) {
            return false;
        }
    }
    for (const auto& added : save.addedBumps) {
        if (!listed(save.listedBumps, added->entityBumpUUID()) && !work.softDelete(added)) {
            return false;
        }
    }
    return true;
}

}  // namespace kestrin
