/*
 * Creates blank or named actors, in the production or among the user's saved ones, and
 * soft-deletes them by key. The four add functions set the fields first and then hand the record
 * to one insert helper, which caches it after its commit. The deletes look the record up by key,
 * and just the production actor's is preceded by a check for use.
 */
#include "kestrin/cast/actor_writes.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/master_actor_record.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

namespace {

// Serves both owners, the production and the master data. The record joins the cache after the
// commit, so a failed write returns null and leaves no cached actor that was not saved.
template <class R>
std::shared_ptr<R> insertCached(DatabaseObject& owner, const std::shared_ptr<R>& record) {
    UnitOfWork work(owner);
    if (!work.insert(record) || !work.commit()) {
        return nullptr;
    }
    addInsertedRecord(owner, record);
    return record;
}

// Actor and MasterActor share these setters, hence the template. Blank actors do not pass through
// here, so their sides size stays as the new record has it.
template <class R>
void setNames(R& actor, const NewActorNames& names) {
    actor.setFirstName(names.firstName);
    actor.setLastName(names.lastName);
    actor.setEmailAddress(names.emailAddress);
    actor.setPhone(names.phone);
    actor.setSidesSize(2);
}

}  // namespace

ActorPtr addActorOfType(Production& production, qint64 actorType) {
    auto actor = newActor();
    actor->setProductionUUID(production.productionUUID());
    actor->setActorType(actorType);
    return insertCached(production, actor);
}

MasterActorPtr addMasterActorForUser(MasterData& masterData, const QString& tarvoSystemUserUUID) {
    auto actor = newMasterActor();
    actor->setTarvoSystemUserUUID(tarvoSystemUserUUID);
    return insertCached(masterData, actor);
}

ActorPtr addActorWithNames(Production& production, qint64 actorType, const NewActorNames& names) {
    auto actor = newActor();
    actor->setProductionUUID(production.productionUUID());
    actor->setActorType(actorType);
    setNames(*actor, names);
    return insertCached(production, actor);
}

MasterActorPtr addMasterActorWithNames(MasterData& masterData, const QString& tarvoSystemUserUUID,
                                       const NewActorNames& names) {
    auto actor = newMasterActor();
    actor->setTarvoSystemUserUUID(tarvoSystemUserUUID);
    setNames(*actor, names);
    return insertCached(masterData, actor);
}

// An actor in use is reported before any write is tried. Failed covers both a write that went
// wrong and a key without a live actor.
ActorDeletion deleteActorUUIDIfUnused(Production& production, const QString& actorUUID) {
    if (actorInUseForActorUUID(production, actorUUID)) {
        return ActorDeletion::InUse;
    }
    return deleteLiveRecordForUUID<Actor>(production, actorUUID, "the actor's delete")
               ? ActorDeletion::Deleted
               : ActorDeletion::Failed;
}

bool deleteMasterActorUUID(MasterData& masterData, const QString& masterActorUUID) {
    return deleteLiveRecordForUUID<MasterActor>(masterData, masterActorUUID,
                                                "the saved actor's delete");
}

}  // namespace kestrin
