/*
 * Works out who crews a strip on a board and inserts the rows through the caller's unit of work.
 * assignCrew loads the strip's departments and its group's roles once, then fetches the members of
 * the board's unit department by department and puts each through isAssigned. The role list is
 * shared by all departments of the strip, so a member is judged the same way whichever department
 * is being filled.
 */
#include "app/stripboard/strip_crew_assignment.h"

#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/department_group_role.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/strips/strip_department_repository.h"

namespace tarvo {

using kestrin::RetainedRecords;

namespace {

// One matching role is enough. With roles A and B on the group, a member holding just B passes on
// the second turn of the loop, and one holding just C falls through to false.
bool isAssigned(kestrin::Production& production, const kestrin::UnitParticipant& member,
                const RetainedRecords<kestrin::DepartmentGroupRole>& roles) {
    if (roles.empty()) {
        return true;
    }
    const kestrin::ParticipantPtr user = production.currentUser();
    // Roles belong to the unit membership, so they are looked up by unitParticipantUUID, while the
    // owner test below and the crew row go by participantUUID.
    RetainedRecords<kestrin::UnitParticipantRole> memberRoles(production);
    kestrin::retainUnitParticipantRolesForUnitParticipantUUID(production, memberRoles.list(),
                                                              member.unitParticipantUUID());
    for (const auto& role : roles) {
        // The owner rule looks at the current user alone: a member who is that user, with the file
        // owner flag at 1, passes for a department-head role without holding it. The user pointer
        // is tested before the flag is read.
        if (role->roleType() == kestrin::kUnitRoleDepartmentHead && user &&
            user->fileOwnerFlag() == 1 && member.participantUUID() == user->participantUUID()) {
            return true;
        }
        for (const auto& memberRole : memberRoles) {
            if (memberRole->unitRoleType() == role->roleType()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void StripCrewAssignment::assignCrew(kestrin::UnitOfWork& write, kestrin::Production& production,
                                     const kestrin::Strip& strip,
                                     const kestrin::StripBoard& board) {
    RetainedRecords<kestrin::StripDepartment> departments(production);
    kestrin::retainStripDepartmentsForStripUUID(production, departments.list(), strip.stripUUID());
    RetainedRecords<kestrin::DepartmentGroupRole> roles(production);
    kestrin::retainDepartmentGroupRolesForDepartmentGroupUUID(production, roles.list(),
                                                              strip.departmentGroupUUID());
    // Someone listed in two of the strip's departments gets a row for each, told apart by the
    // strip department's id.
    for (const auto& department : departments) {
        RetainedRecords<kestrin::UnitParticipant> members(production);
        kestrin::retainUnitParticipantsForUnitUUIDForDepartmentUUID(
            production, members.list(), board.unitUUID(), department->departmentUUID());
        for (const auto& member : members) {
            if (!isAssigned(production, *member, roles)) {
                continue;
            }
            const auto crew = std::make_shared<kestrin::StripBoardStripDepartmentParticipant>();
            crew->setStripBoardUUID(board.stripBoardUUID());
            crew->setStripDepartmentUUID(department->stripDepartmentUUID());
            crew->setParticipantUUID(member->participantUUID());
            // A failed insert ends the whole assignment, not just this department. Rows inserted
            // before it are not taken back here.
            if (!write.insert(crew)) {
                return;
            }
        }
    }
}

}  // namespace tarvo
