// The reload after an import. Dropping the caches clears the current user too, so it is put back.

#include "brannock/import/production_reload.h"

#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/schema/production_setup.h"

namespace brannock {

void reloadProductionFromFile(kestrin::Production& production) {
    const std::shared_ptr<kestrin::Participant> user = production.currentUser();
    const kestrin::RecordList<kestrin::UnitParticipantRole> roles = production.currentUserRoles();
    production.removeAllObjects();
    if (user) {
        // Back in the cache as the one object of its key, holding the current user's use.
        user->setUserCount(0);
        kestrin::addInsertedRecord(production, user);
    }
    production.setCurrentUser(user);
    production.setCurrentUserRoles(roles);
    kestrin::keepProductionLists(production);
}

void takeInCommittedImport(kestrin::Production& production) {
    reloadProductionFromFile(production);
    Q_EMIT production.changes<kestrin::CastChanges>().charactersChanged();
}

}  // namespace brannock
