// The call-sheet permission from the current user's file-owner flag and unit roles.

#include "app/callsheet_editor/call_sheet_permission.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"

namespace tarvo {

namespace {

// An empty unit UUID answers false before any role is looked up.
bool hasRole(kestrin::Production& production, const kestrin::Participant& user,
             const QString& unitUUID, qint64 roleType) {
    return !unitUUID.isEmpty() && kestrin::participantUUIDHasRoleInUnitUUID(
                                      production, user.participantUUID(), unitUUID, roleType);
}

}  // namespace

// No current user means no. A file owner passes for whatever unit is given, even an empty one;
// anyone else needs one of the two roles in that very unit.
bool canManageCallSheetForUnitUUID(kestrin::Production& production, const QString& unitUUID) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    if (user->fileOwnerFlag() == 1) {
        return true;
    }
    return hasRole(production, *user, unitUUID, kestrin::kUnitRoleScheduleOwner) ||
           hasRole(production, *user, unitUUID, kestrin::kUnitRolePaperworkPA);
}

// Narrower than canManageCallSheetForUnitUUID(): a user whose only role in the unit is
// kUnitRoleScheduleOwner may manage the call sheet but gets false here, unless they are also a
// file owner.
bool canChangeBumpsForUnitUUID(kestrin::Production& production, const QString& unitUUID) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    return user->fileOwnerFlag() == 1 ||
           hasRole(production, *user, unitUUID, kestrin::kUnitRolePaperworkPA);
}

}  // namespace tarvo
