/*
 * Fills production group records from master ones, and orders groups by title and department links
 * by sort order. The copies carry the master's keys over unchanged, so a copied link or role names
 * its copied group without any mapping of keys. The list sorts reorder the caller's list in place.
 */
#include "kestrin/crew/department_group_record.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/participant_record.h"

namespace kestrin {

void copyFromMasterDepartmentGroup(DepartmentGroup& group, const MasterDepartmentGroup& master) {
    group.setDepartmentGroupUUID(master.masterDepartmentGroupUUID());
    group.setTitle(master.title());
}

void copyFromMasterDepartmentGroupDepartment(DepartmentGroupDepartment& link,
                                             const MasterDepartmentGroupDepartment& master) {
    link.setDepartmentGroupDepartmentUUID(master.masterDepartmentGroupDepartmentUUID());
    link.setDepartmentGroupUUID(master.masterDepartmentGroupUUID());
    // The department is named by its master key too, so the link finds it only if the production's
    // department is stored under that same key.
    link.setDepartmentUUID(master.masterDepartmentUUID());
    link.setSortOrder(master.sortOrder());
}

void copyFromMasterDepartmentGroupRole(DepartmentGroupRole& role,
                                       const MasterDepartmentGroupRole& master) {
    role.setDepartmentGroupRoleUUID(master.masterDepartmentGroupRoleUUID());
    role.setDepartmentGroupUUID(master.masterDepartmentGroupUUID());
    role.setRoleType(master.roleType());
}

int sortByTitle(const DepartmentGroup& receiver, const DepartmentGroup& other) {
    return compareCaseInsensitive(receiver.title(), other.title());
}

int sortByTitle(const MasterDepartmentGroup& receiver, const MasterDepartmentGroup& other) {
    return compareCaseInsensitive(receiver.title(), other.title());
}

// Never gives 0: 2 against 5 is -1, while 5 against 2 and 2 against 2 are both 1. Equal orders
// thus count as "after" whichever link is the receiver, and a caller can't test for a tie.
int sortBySortOrder(const DepartmentGroupDepartment& receiver,
                    const DepartmentGroupDepartment& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

int sortMasterDepartmentGroupDepartmentsBySortOrder(const MasterDepartmentGroupDepartment& receiver,
                                                    const MasterDepartmentGroupDepartment& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

void sortDepartmentGroupDepartmentsBySortOrder(RecordList<DepartmentGroupDepartment>& links) {
    sortWithComparison<DepartmentGroupDepartment>(links, &sortBySortOrder);
}

void sortMasterDepartmentGroupDepartmentListBySortOrder(
    RecordList<MasterDepartmentGroupDepartment>& links) {
    sortWithComparison(links, &sortMasterDepartmentGroupDepartmentsBySortOrder);
}

}  // namespace kestrin
