// The master list's department groups (strip-type templates) with their department links and
// roles: the group found by title (case ignored, soft-deleted groups too), the deletes of a group
// and of its roles, and the finders of links and roles. The master change log keeps no delete
// group, so the deletes pass none.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_department_group.h"
#include "kestrin/records/master_department_group_department.h"
#include "kestrin/records/master_department_group_role.h"

#include <QString>

namespace kestrin {

// A new, uncached record of the last master group whose title matches without regard to case
// (soft-deleted groups too); null when none.
MasterDepartmentGroupPtr getMasterDepartmentGroupForTitle(MasterData& masterData,
                                                          const QString& title);
// Soft-deletes the group's links and then the live group, all or nothing; its roles stay. An
// empty key deletes nothing (false). Gives whether the deletes were written.
bool deleteMasterDepartmentGroupForMasterDepartmentGroupUUID(
    MasterData& masterData, const QString& masterDepartmentGroupUUID);

void retainMasterDepartmentGroupDepartmentsForMasterDepartmentGroupUUID(
    MasterData& masterData, RecordList<MasterDepartmentGroupDepartment>& list,
    const QString& masterDepartmentGroupUUID);
void retainMasterDepartmentGroupDepartmentsForMasterDepartmentUUID(
    MasterData& masterData, RecordList<MasterDepartmentGroupDepartment>& list,
    const QString& masterDepartmentUUID);
// The links of the group to the department (normally none or one).
void retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDMasterDepartmentUUID(
    MasterData& masterData, RecordList<MasterDepartmentGroupDepartment>& list,
    const QString& masterDepartmentGroupUUID, const QString& masterDepartmentUUID);
// The same, the department named by its title (masterDepartmentUUIDForTitle); a title that no
// master department has adds nothing.
void retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDWithDepartmentTitle(
    MasterData& masterData, RecordList<MasterDepartmentGroupDepartment>& list,
    const QString& masterDepartmentGroupUUID, const QString& departmentTitle);

void retainMasterDepartmentGroupRolesForMasterDepartmentGroupUUID(
    MasterData& masterData, RecordList<MasterDepartmentGroupRole>& list,
    const QString& masterDepartmentGroupUUID);
// Soft-deletes the group's roles, all or nothing. An empty key deletes nothing (false).
bool deleteMasterDepartmentGroupRolesForMasterDepartmentGroupUUID(
    MasterData& masterData, const QString& masterDepartmentGroupUUID);

}  // namespace kestrin
