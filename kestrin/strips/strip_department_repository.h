// Strip departments (tblStripDepartment): one department's section of a strip's breakdown (or of
// a scene's, whose key then stands in StripUUID), the parent of its element rows, additional crew,
// per-board crew and notes. The finders by strip, department and owner department, the largest
// sort order of a strip's sections, the section cascade, and the orders of sections.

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
// The live sections of the department over all strips and scenes.
void retainStripDepartmentsForDepartmentUUID(Production& production,
                                             RecordList<StripDepartment>& list,
                                             const QString& departmentUUID);
// The soft-deleted sections of a strip as fresh records outside the cache, one use each (for
// bringing a deleted strip back).
void retainDeletedStripDepartmentsForStripUUID(Production& production,
                                               RecordList<StripDepartment>& list,
                                               const QString& stripUUID);

// The last live section of the strip for the department, not held for the caller; none when there
// is none or the query can't run.
StripDepartmentPtr getStripDepartmentForStripUUIDForDepartmentUUID(Production& production,
                                                                   const QString& stripUUID,
                                                                   const QString& departmentUUID);
// The same, also owned by the owner department (a scene's breakdown per department).
StripDepartmentPtr getStripDepartmentForStripUUIDForDepartmentUUIDOwnerDepartmentUUID(
    Production& production, const QString& stripUUID, const QString& departmentUUID,
    const QString& ownerDepartmentUUID);
// The largest SortOrder of the strip's live sections; 0 for none or when it can't be read.
qint64 maxStripDepartmentSortOrderForStripUUID(Production& production, const QString& stripUUID);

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
// By the departments' titles ignoring case (a department not found has the empty title).
int sortByDepartmentTitle(Production& production, const StripDepartment& receiver,
                          const StripDepartment& other);
// By the sections' own SortOrder (-1, 0, 1).
int sortBySortOrder(const StripDepartment& receiver, const StripDepartment& other);
// By the schedule order of the sections' strips; a section whose StripUUID names no strip (a
// scene's) comes first.
int sortByStripPhaseScheduledDateTitle(Production& production, const StripDepartment& receiver,
                                       const StripDepartment& other);

}  // namespace kestrin
