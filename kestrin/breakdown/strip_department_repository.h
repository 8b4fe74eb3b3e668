// Strip departments (tblStripDepartment): one department's section of a strip's breakdown (or of
// a scene's, whose key then stands in StripUUID), the parent of its element rows, additional crew,
// per-board crew and notes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_department.h"

#include <QString>

namespace kestrin {

// The live sections of a strip or scene, one use each, no order.
void retainStripDepartmentsForStripUUID(Production& production, RecordList<StripDepartment>& list,
                                        const QString& stripUUID);

// The live sections of the strip for the department (normally none or one), one use each.
void retainStripDepartmentForStripUUIDForDepartmentUUID(Production& production,
                                                        RecordList<StripDepartment>& list,
                                                        const QString& stripUUID,
                                                        const QString& departmentUUID);

// Soft-deletes under the group the section's per-board crew, element rows, additional crew and
// notes, then the section itself (when it is live), each leaving its cache; one transaction.
// Special-equipment rows stay. Gives whether everything was written (nothing is when not).
bool deleteStripDepartmentforUUIDWithDeleteGroupUUID(Production& production,
                                                     const QString& stripDepartmentUUID,
                                                     const QString& deleteGroupUUID);

// Copies StripUUID, DepartmentUUID and SortOrder through the setters.
bool copyFromStripDepartment(StripDepartment& receiver, const StripDepartment& source);

// By the departments' SortOrder (a department not found counts 0); -1 when the receiver's is
// smaller, else +1: never "same".
int sortByDepartmentSortOrder(Production& production, const StripDepartment& receiver,
                              const StripDepartment& other);

}  // namespace kestrin
