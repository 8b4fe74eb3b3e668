/*
 * Stores a scheduled actor's times and applied bumps, either together or one step at a time.
 * saveActorTimes writes in the caller's unit of work and settles the editor's three bump lists
 * against each other by key. addActorBumps and setEntityBumpAmount write at once in units of their
 * own, so a bump added that way is already stored when the editor is saved.
 */
#include "kestrin/callsheet/actor_times_save.h"

#include "kestrin/core/record_change.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/daily_schedule/scheduled_actor_changes.h"

#include <algorithm>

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
    // The actor may be null and is then passed over; the scheduled actor is required, as its keys
    // are read again below.
    if ((save.actor && !work.save(save.actor)) || !work.save(save.scheduledActor)) {
        return false;
    }
    // With A and B stored, B and C listed, and C and D added, B is saved with its listed amount, A
    // and D are deleted, and C needs no write here.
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
    // The rows that show the scheduled actor are drawn again once the unit commits.
    work.emitAfterCommit(&ScheduledActorChanges::scheduledActorTimesStored,
                         save.scheduledActor->stripBoardDayUUID(),
                         QStringList{save.scheduledActor->scheduledActorUUID()});
    return true;
}

RecordList<EntityBump> addActorBumps(Production& production, const QString& scheduledActorUUID,
                                     const std::vector<BumpPtr>& chosen) {
    RecordList<EntityBump> added;
    for (const BumpPtr& bump : chosen) {
        auto entry = std::make_shared<EntityBump>();
        entry->setEntityUUID(scheduledActorUUID);
        entry->setBumpUUID(bump->bumpUUID());
        entry->setAmount(bump->bumpAmount());
        added.push_back(entry);
    }
    // The first failed insert ends the loop and makes the whole unit fail.
    const bool written = inUnitOfItsOwn(production, [&](UnitOfWork& work) {
        return std::all_of(added.begin(), added.end(),
                           [&](const EntityBumpPtr& entry) { return work.insert(entry); });
    });
    if (!written) {
        return {};
    }
    // Runs only after the unit has succeeded, so no rolled-back record enters the cache.
    for (const auto& entry : added) {
        addInsertedRecord(production, entry);
    }
    return added;
}

bool setEntityBumpAmount(Production& production, const EntityBumpPtr& bump, float amount) {
    return writeRecordChangeAlone(production, bump,
                                  [&](EntityBump& record) { record.setAmount(amount); });
}

}  // namespace kestrin
