// An element's default departments (tblElementDepartment): the departments that normally provide
// it, one live row per department. The finder of an element's rows and the add that makes no
// second live row for a pair.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/element_department.h"

#include <QString>

namespace kestrin {

// The element's live rows, one use each, unordered.
void retainElementDepartmentsForElementUUID(Production& production,
                                            RecordList<ElementDepartment>& list,
                                            const QString& elementUUID);

// Inserts a row (new UUID) for the pair unless the element has a live row of exactly that
// department UUID; a soft-deleted row stays as it is. Gives whether the element has the live row
// now (no when the insert failed). The new row is not cached.
bool addDepartmentIfNotExistsForElement(Production& production, const QString& departmentUUID,
                                        const QString& elementUUID);

}  // namespace kestrin
