// The strips of a strip type brought in line with the type's departments: each strip's
// departments take the type's order, those the type does not carry following above every
// department's order.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// In one unit of work, for every live strip of the type in turn: its live departments in their
// order take the order of the type's link of their department, or else the next value of a
// counter that starts at the highest department order and runs on across strips. The orders that
// change are written together (the cached departments take them); each strip's
// stripTypeDepartmentSortOrderChange is emitted after commit. Gives the number of strips of the
// type, -1 when the write failed (nothing is changed then).
qint64 updateStripsForDepartmentGroupUUID(Production& production,
                                          const QString& departmentGroupUUID);

// In one unit of work, every live strip of the type without a live department of `departmentUUID`
// gets one at `sortOrder`, and on each active board holding the strip (by unit, then phase) the
// crew of the board's unit in that department whom the type's roles select: every member for a
// type without roles; else a member holding one of the roles in that unit, and the current user,
// when file owner, for a type with the department-head role. A strip that has the department is
// left as it is. Gives whether it was written (nothing is when not).
bool addDepartmentToStripsOfDepartmentGroupUUID(Production& production,
                                                const QString& departmentGroupUUID,
                                                const QString& departmentUUID, qint64 sortOrder);
// In one unit of work, the first live department of `departmentUUID` on each live strip of the
// type is deleted with what hangs on it. Gives whether it was written.
bool removeDepartmentFromStripsOfDepartmentGroupUUID(Production& production,
                                                     const QString& departmentGroupUUID,
                                                     const QString& departmentUUID);

}  // namespace kestrin
