// The strip rights, each one a function of the user, the strip and the unit roles.

#include "app/strip_editor/strip_rights.h"

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

namespace {

using kestrin::kUnitRoleDepartmentHead;
using kestrin::kUnitRolePaperworkPA;
using kestrin::kUnitRoleScheduleOwner;

// An empty department key makes a strip a main strip, and any other key makes it a department's
// strip. The rules below turn on this split: the file owner's right ends at main strips, while a
// strip's owner keeps his on both kinds.
bool isMainStrip(const kestrin::Strip& strip) {
    return strip.departmentUUID().isEmpty();
}

// A strip without an owner has none: a user record without a key would otherwise own every such
// strip, a right no one gave.
bool isStripOwner(const kestrin::Participant& user, const kestrin::Strip& strip) {
    return !strip.stripOwnerUUID().isEmpty() && strip.stripOwnerUUID() == user.participantUUID();
}

// The first three steps shared by the editor and the element cell.
bool ownerOrHead(kestrin::Production& production, const kestrin::Participant& user,
                 const kestrin::Strip& strip) {
    // The file owner's flag counts on main strips only. On a department's strip the same user
    // passes this function only as the strip's owner or as that department's head.
    if (user.fileOwnerFlag() == 1 && isMainStrip(strip)) {
        return true;
    }
    if (isStripOwner(user, strip)) {
        return true;
    }
    // The department test comes first for two reasons: it spares the role query for most strips,
    // and it keeps an empty permissions department from matching an empty strip department. The
    // headship is looked for without naming a unit, so heading in one unit is enough.
    return !isMainStrip(strip) && strip.departmentUUID() == user.permissionsDepartmentUUID() &&
           kestrin::participantUUIDHasRoleForUnitRoleType(production, user.participantUUID(),
                                                          kUnitRoleDepartmentHead);
}

// Whether the user holds one of the roles (tested in the order given) in a unit of one of the
// strip's boards.
bool holdsRoleOnStripBoards(kestrin::Production& production, const kestrin::Participant& user,
                            const kestrin::Strip& strip, std::initializer_list<qint64> roles) {
    // The units stay retained for the whole search and are given back on both ways out. A strip on
    // no board yields no units, so the answer is then false whatever roles the user holds
    // elsewhere.
    kestrin::RetainedRecords<kestrin::Unit> units(production);
    kestrin::retainUnitsForStripboardUnitsForStripUUID(production, units.list(), strip.stripUUID());
    for (const auto& unit : units.list()) {
        for (qint64 role : roles) {
            if (kestrin::participantUUIDHasRoleInUnitUUID(production, user.participantUUID(),
                                                          unit->unitUUID(), role)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool canManageStrip(kestrin::Production& production, const kestrin::Participant* user,
                    const kestrin::Strip& strip) {
    if (!user) {
        return false;
    }
    if (ownerOrHead(production, *user, strip)) {
        return true;
    }
    // Board roles count on main strips only: a schedule owner who is neither owner nor head stops
    // here on a department's strip.
    if (!isMainStrip(strip)) {
        return false;
    }
    // Scene strips and banners both take this branch. A paperwork PA who holds no other role
    // therefore gets false for a banner and true for a non-scene strip on the same board.
    if (strip.stripType() != kestrin::kNonSceneStrip) {
        return holdsRoleOnStripBoards(production, *user, strip, {kUnitRoleScheduleOwner});
    }
    return holdsRoleOnStripBoards(production, *user, strip,
                                  {kUnitRolePaperworkPA, kUnitRoleScheduleOwner});
}

bool elementCellCanManageStrip(kestrin::Production& production, const kestrin::Participant* user,
                               const kestrin::Strip& strip) {
    if (!user) {
        return false;
    }
    // Unlike canManageStrip there is no main-strip test before the roles, so a schedule owner of a
    // board's unit gets true here for a department's strip.
    return ownerOrHead(production, *user, strip) ||
           holdsRoleOnStripBoards(production, *user, strip,
                                  {kUnitRolePaperworkPA, kUnitRoleScheduleOwner});
}

bool mayChangeStripSelections(const kestrin::Participant* user, const kestrin::Strip& strip) {
    if (!user) {
        return false;
    }
    // Reads only the two records' own fields and asks for no role, so a department head has no
    // right here unless he is also the strip's owner.
    return (user->fileOwnerFlag() == 1 && isMainStrip(strip)) || isStripOwner(*user, strip);
}

DepartmentCellRights departmentCellRights(kestrin::Production& production,
                                          const kestrin::Participant* user,
                                          const kestrin::Strip& strip,
                                          const QString& departmentUUID) {
    DepartmentCellRights rights;
    if (!user) {
        return rights;
    }
    const bool main = isMainStrip(strip);
    const bool owner = isStripOwner(*user, strip);
    // Schedule ownership in one unit, whichever it is, makes a manager. The value alone gives
    // nothing; both rights below join it with `main`.
    const bool manager = user->fileOwnerFlag() == 1 ||
                         kestrin::participantUUIDHasRoleForUnitRoleType(
                             production, user->participantUUID(), kUnitRoleScheduleOwner);
    // The head of the strip's own department, in any unit (the cell knows no unit).
    const bool headOfStripDepartment =
        !main && strip.departmentUUID() == user->permissionsDepartmentUUID() &&
        kestrin::participantUUIDHasRoleForUnitRoleType(production, user->participantUUID(),
                                                       kUnitRoleDepartmentHead);
    rights.deleteAndBookings = (main && manager) || owner || headOfStripDepartment;
    // Wider than deleteAndBookings by one case, a user's own department on a main strip, which
    // needs no role. With permissions department D and no other claim, the row of D offers
    // addElement alone and the row of E offers nothing.
    rights.addElement = (main && manager) ||
                        (main && !departmentUUID.isEmpty() &&
                         departmentUUID == user->permissionsDepartmentUUID()) ||
                        owner || headOfStripDepartment;
    return rights;
}

bool mayBookStripCrew(kestrin::Production& production, const kestrin::Participant* user,
                      const kestrin::Strip& strip, const QString& unitUUID,
                      const QString& departmentUUID) {
    if (!user) {
        return false;
    }
    if (isStripOwner(*user, strip)) {
        return true;
    }
    if (!isMainStrip(strip)) {
        return false;
    }
    const QString& me = user->participantUUID();
    // These roles must be held in the unit being booked, unlike in departmentCellRights: a
    // schedule owner of unit A gets nothing here for unit B.
    if (user->fileOwnerFlag() == 1 ||
        kestrin::participantUUIDHasRoleInUnitUUID(production, me, unitUUID,
                                                  kUnitRoleScheduleOwner) ||
        kestrin::participantUUIDHasRoleInUnitUUID(production, me, unitUUID, kUnitRolePaperworkPA)) {
        return true;
    }
    // Without the test for an empty key, a booking for no department would match a head whose
    // permissions department is empty too.
    return !departmentUUID.isEmpty() && departmentUUID == user->permissionsDepartmentUUID() &&
           kestrin::participantUUIDHasRoleInUnitUUID(production, me, unitUUID,
                                                     kUnitRoleDepartmentHead);
}

}  // namespace tarvo
