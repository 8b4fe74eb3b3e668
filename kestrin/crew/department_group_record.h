// Department groups (strip types) with their department links and crew roles, in the production
// and the master list: the copies of master records under their own keys, and the orders.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/department_group_role.h"
#include "kestrin/records/master_department_group.h"
#include "kestrin/records/master_department_group_department.h"
#include "kestrin/records/master_department_group_role.h"

namespace kestrin {

// Each takes the master record's key and its own values (a group its title; a link its group,
// department and SortOrder; a role its group and RoleType) through the setters. A group's
// ProductionUUID and DepartmentUUID, and DeletedFlag, are left; nothing is saved.
void copyFromMasterDepartmentGroup(DepartmentGroup& group, const MasterDepartmentGroup& master);
void copyFromMasterDepartmentGroupDepartment(DepartmentGroupDepartment& link,
                                             const MasterDepartmentGroupDepartment& master);
void copyFromMasterDepartmentGroupRole(DepartmentGroupRole& role,
                                       const MasterDepartmentGroupRole& master);

// The titles without regard to case: -1, 0 or 1.
int sortByTitle(const DepartmentGroup& receiver, const DepartmentGroup& other);
int sortByTitle(const MasterDepartmentGroup& receiver, const MasterDepartmentGroup& other);
// -1 when the receiver's SortOrder is smaller, else 1: two links never compare the same.
int sortBySortOrder(const DepartmentGroupDepartment& receiver,
                    const DepartmentGroupDepartment& other);
int sortMasterDepartmentGroupDepartmentsBySortOrder(const MasterDepartmentGroupDepartment& receiver,
                                                    const MasterDepartmentGroupDepartment& other);

void sortDepartmentGroupDepartmentsBySortOrder(RecordList<DepartmentGroupDepartment>& links);
void sortMasterDepartmentGroupDepartmentListBySortOrder(
    RecordList<MasterDepartmentGroupDepartment>& links);

}  // namespace kestrin
