// Departments of a production and of the user's master list: their sort-order comparisons, the
// master departments that a scene breakdown starts with, and the copy of a master department into
// a production department that keeps the master's key.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/master_department.h"

namespace kestrin {

// Ascending SortOrder: -1, 0 for equal sort orders, 1.
int sortBySortOrder(const Department& first, const Department& second);
int sortBySortOrder(const MasterDepartment& first, const MasterDepartment& second);

// The live master departments marked for scene breakdowns (IncludeInSceneBreakdownFlag 1).
void retainMasterDepartmentsToIncludeInScenes(MasterData& masterData,
                                              RecordList<MasterDepartment>& list);

// Takes the master's key as DepartmentUUID, then its title, flags, sort order, walkie channel and
// call-sheet columns through the setters; ProductionUUID and DeletedFlag stay; nothing is saved.
void copyFromMasterDepartment(Department& target, const MasterDepartment& source);

}  // namespace kestrin
