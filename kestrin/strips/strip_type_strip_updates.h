// The strips of a strip type brought in line with the type's departments: each strip's
// departments take the type's order, those the type does not carry following above every
// department's order.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Posted by a strip (the sender) after its departments were renumbered from its type.
inline constexpr char TRStripTypeDepartmentSortOrderChangeNotification[] =
    "TRStripTypeDepartmentSortOrderChangeNotification";

// In one unit of work, for every live strip of the type in turn: its live departments in their
// order take the order of the type's link of their department, or else the next value of a
// counter that starts at the highest department order and runs on across strips. Each strip's
// notification is posted after commit. Gives the number of strips of the type, -1 when the write
// failed (nothing is changed then).
qint64 updateStripsForDepartmentGroupUUID(Production& production,
                                          const QString& departmentGroupUUID);

}  // namespace kestrin
