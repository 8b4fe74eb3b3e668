/*
 * Answers whether the current user may manage actors by trying the file owner flag first and then
 * two unit roles, stopping at the first that holds; a missing production or user answers false.
 */
#include "app/actors/actor_rights.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/records/participant.h"

namespace tarvo {

bool canManageActors(kestrin::Production* production) {
    const auto user = production ? production->currentUser() : nullptr;
    if (!user) {
        return false;
    }
    return user->fileOwnerFlag() == 1 ||
           kestrin::participantUUIDHasRoleForUnitRoleType(*production, user->participantUUID(),
                                                          kestrin::kUnitRoleScheduleOwner) ||
           kestrin::participantUUIDHasRoleForUnitRoleType(*production, user->participantUUID(),
                                                          kestrin::kUnitRolePaperworkPA);
}

}  // namespace tarvo
