// Finders of strip departments by the department that owns the breakdown, and of element rows by
// character, with the element-title order of element rows.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"

#include <QString>

namespace kestrin {

// The live sections of a strip or scene owned by the department, one use each, no order.
void retainStripDepartmentsForStripUUIDOwnerDepartmentUUID(Production& production,
                                                           RecordList<StripDepartment>& list,
                                                           const QString& stripUUID,
                                                           const QString& ownerDepartmentUUID);
// The section's live rows tied to the character.
void retainStripDepartmentElementsForStripDepartmentUUIDForCharacterUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID, const QString& characterUUID);
// The live rows of every section tied to the character.
void retainStripDepartmentElementsForCharacterUUID(Production& production,
                                                   RecordList<StripDepartmentElement>& list,
                                                   const QString& characterUUID);

// Sorts the rows stably by their elements' titles ignoring case, each title read once.
void sortByElementTitle(RecordList<StripDepartmentElement>& rows);

}  // namespace kestrin
