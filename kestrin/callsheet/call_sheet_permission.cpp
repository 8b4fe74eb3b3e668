// The call-sheet permission from the current user's file-owner flag and unit roles.

#include "kestrin/callsheet/call_sheet_permission.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"

namespace kestrin {

namespace {

bool hasRole(Production& production, const Participant& user, const QString& unitUUID,
             qint64 roleType) {
    // An empty unit gives false before any role is looked up, so a call sheet without a unit is
    // left to the file owner.
    return !unitUUID.isEmpty() &&
           participantUUIDHasRoleInUnitUUID(production, user.participantUUID(), unitUUID, roleType);
}

}  // namespace

bool canManageCallSheetForUnitUUID(Production& production, const QString& unitUUID) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    // Tested before the unit is looked at, so the file owner passes with an empty unit too and no
    // role query is run.
    if (user->fileOwnerFlag() == 1) {
        return true;
    }
    return hasRole(production, *user, unitUUID, kUnitRoleScheduleOwner) ||
           hasRole(production, *user, unitUUID, kUnitRolePaperworkPA);
}

bool canChangeBumpsForUnitUUID(Production& production, const QString& unitUUID) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    // The role is looked up only when the flag isn't set; being schedule owner alone gives false
    // here.
    return user->fileOwnerFlag() == 1 || hasRole(production, *user, unitUUID, kUnitRolePaperworkPA);
}

}  // namespace kestrin
