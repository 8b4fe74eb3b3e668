// Whether breakdown rows still name a department: strip departments, their element rows,
// locations kept to a department, and characters' own element links. Each answers from one count
// of the live rows; a count that can't be taken answers no (the department delete guard asks the
// same tables itself, so that a failing check keeps the department in use).

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

bool anyStripDepartmentsForDepartmentUUID(Production& production, const QString& departmentUUID);
bool anyStripDepartmentElementsForDepartmentUUID(Production& production,
                                                 const QString& departmentUUID);
bool anyLocationsForDepartmentUUID(Production& production, const QString& departmentUUID);
bool anyCharacterElementDepartmentsForDepartmentUUID(Production& production,
                                                     const QString& departmentUUID);

}  // namespace kestrin
