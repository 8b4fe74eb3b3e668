// Department groups (strip types) of the production with their department links and crew roles:
// whether a type is in use, the built-in types found by title, the deletes of a type and of its
// roles, and the finders of links and roles. Retains hand out live records and set no order
// (callers sort with department_group_record.h).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/department_group_role.h"

#include <QString>

namespace kestrin {

// Whether deleting the group would orphan what names it: a live strip of the type, or one of the
// four group settings (scene, non-scene, travel and fitting strip types), so new strips would get
// a deleted type. A check that can't be made, or an empty key, counts as "in use".
bool departmentGroupInUseForDepartmentGroupUUID(Production& production,
                                                const QString& departmentGroupUUID);
// A new, uncached record of the last live group with exactly that title (case counts); null when
// none.
DepartmentGroupPtr getDepartmentGroupForTitle(Production& production, const QString& title);
// Soft-deletes the group's links and then the group (no delete group), all or nothing, leaving
// its roles and the strips that name it; the records leave the cache. An empty key deletes
// nothing (false). Gives whether the deletes were written (a failure is logged and undone).
bool deleteDepartmentGroupForDepartmentGroupUUID(Production& production,
                                                 const QString& departmentGroupUUID);

// The group's live department links, one use each, no order.
void retainDepartmentGroupDepartmentsForDepartmentGroupUUID(
    Production& production, RecordList<DepartmentGroupDepartment>& list,
    const QString& departmentGroupUUID);
// The live links of every group to the department.
void retainDepartmentGroupDepartmentsForDepartmentUUID(Production& production,
                                                       RecordList<DepartmentGroupDepartment>& list,
                                                       const QString& departmentUUID);

// The group's live roles.
void retainDepartmentGroupRolesForDepartmentGroupUUID(Production& production,
                                                      RecordList<DepartmentGroupRole>& list,
                                                      const QString& departmentGroupUUID);
// Soft-deletes the group's roles under one new delete group, all or nothing; they leave the
// cache. An empty key deletes nothing (false). Gives whether the deletes were written.
bool deleteDepartmentGroupRolesForDepartmentGroupUUID(Production& production,
                                                      const QString& departmentGroupUUID);

}  // namespace kestrin
