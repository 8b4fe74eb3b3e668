// The departments of a department group (tblDepartmentGroupDepartment): the departments a strip of
// that strip type starts with.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department_group_department.h"

#include <QString>

namespace kestrin {

// The group's live department links, one use each, no order.
void retainDepartmentGroupDepartmentsForDepartmentGroupUUID(
    Production& production, RecordList<DepartmentGroupDepartment>& list,
    const QString& departmentGroupUUID);

}  // namespace kestrin
