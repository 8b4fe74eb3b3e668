// A character's own breakdown elements by department (tblCharacterElementDepartment): wherever the
// character stands on a strip, the element is booked in that strip's section of the department.
// The finders by character, department and element, the existence tests, the order by department
// then element title, and the delete that takes the character's bookings of the element along.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character_element_department.h"

#include <QString>

namespace kestrin {

// The character's live rows, unordered.
void retainCharacterElementDepartmentsForCharacterUUID(Production& production,
                                                       RecordList<CharacterElementDepartment>& list,
                                                       const QString& characterUUID);
// The character's live rows of the department.
void retainCharacterElementDepartmentsForCharacterUUIDForDepartmentUUID(
    Production& production, RecordList<CharacterElementDepartment>& list,
    const QString& characterUUID, const QString& departmentUUID);
// The element's live rows, of every character.
void retainCharacterElementDepartmentsForElementUUID(Production& production,
                                                     RecordList<CharacterElementDepartment>& list,
                                                     const QString& elementUUID);

// Whether a live row has the character, element and department; no when it can't be asked.
bool characterElementDepartmentExistsForCharacterUUIDForElementUUIDForDepartmentUUID(
    Production& production, const QString& characterUUID, const QString& elementUUID,
    const QString& departmentUUID);
// Whether a live row of any character has the element and department. It keeps a set element's
// delete from taking strip bookings away, so when it can't be asked it is logged and answers yes.
bool characterElementDepartmentExistsForElementUUIDForDepartmentUUID(Production& production,
                                                                     const QString& elementUUID,
                                                                     const QString& departmentUUID);

// Under one new delete group, one transaction: on each strip the character stands on, the first
// live booking of the row's element for the character in the strip's section of the row's
// department (unless a live set element carries the element in that department anywhere), then
// the row itself; all leave their caches. Nothing for a key without a live row. Gives whether
// everything was written (a failed write undoes it all and is logged).
bool deleteCharacterElementDepartmentUUID(Production& production,
                                          const QString& characterElementDepartmentUUID);

// The departments' SortOrder, then the element titles ignoring case (0 when both are equal).
int sortByDepartmentSortOrderElementTitle(const CharacterElementDepartment& first,
                                          const CharacterElementDepartment& second);

}  // namespace kestrin
