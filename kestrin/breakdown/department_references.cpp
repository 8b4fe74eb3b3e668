/*
 * Answers, for four tables, whether live rows name a department, by handing the table's definition
 * and its department column to one shared count. The four tests are independent and keep no state,
 * so each call counts afresh.
 */
#include "kestrin/breakdown/department_references.h"

#include "kestrin/crew/live_row_count.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/location.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"

namespace kestrin {

// The count may come back empty, which is taken as 0: an empty count gives no, 0 gives no and 3
// gives yes.
bool anyStripDepartmentsForDepartmentUUID(Production& production, const QString& departmentUUID) {
    return liveRowsNaming(production, StripDepartment::tableDef(), StripDepartment::kDepartmentUUID,
                          departmentUUID)
               .value_or(0) > 0;
}

// Looks at the element row's own department column, not at that of the section it belongs to.
bool anyStripDepartmentElementsForDepartmentUUID(Production& production,
                                                 const QString& departmentUUID) {
    return liveRowsNaming(production, StripDepartmentElement::tableDef(),
                          StripDepartmentElement::kDepartmentUUID, departmentUUID)
               .value_or(0) > 0;
}

bool anyLocationsForDepartmentUUID(Production& production, const QString& departmentUUID) {
    return liveRowsNaming(production, Location::tableDef(), Location::kDepartmentUUID,
                          departmentUUID)
               .value_or(0) > 0;
}

bool anyCharacterElementDepartmentsForDepartmentUUID(Production& production,
                                                     const QString& departmentUUID) {
    return liveRowsNaming(production, CharacterElementDepartment::tableDef(),
                          CharacterElementDepartment::kDepartmentUUID, departmentUUID)
               .value_or(0) > 0;
}

}  // namespace kestrin
