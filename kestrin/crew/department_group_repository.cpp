#include "kestrin/crew/department_group_repository.h"

namespace kestrin {

namespace {

const FinderText kDepartmentsOfGroup(
    "SELECT DepartmentGroupDepartmentUUID FROM tblDepartmentGroupDepartment WHERE "
    "DepartmentGroupUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainDepartmentGroupDepartmentsForDepartmentGroupUUID(
    Production& production, RecordList<DepartmentGroupDepartment>& list,
    const QString& departmentGroupUUID) {
    retainRecords(production, list, Query(kDepartmentsOfGroup, {departmentGroupUUID}));
}

}  // namespace kestrin
