// A character's own breakdown elements by department (tblCharacterElementDepartment): the finder
// of a character's rows and their order by department, then element title.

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

// The departments' SortOrder, then the element titles ignoring case (0 when both are equal).
int sortByDepartmentSortOrderElementTitle(const CharacterElementDepartment& first,
                                          const CharacterElementDepartment& second);

}  // namespace kestrin
