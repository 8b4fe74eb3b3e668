// A crew title added to a department from an editor that picks titles (the additional-crew
// editor), when the user answers Yes to a typed title the department lacks.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/department_participant_title.h"

#include <QString>

namespace kestrin {

// A new title of the department at `sortOrder`, inserted in a unit of work of its own; it joins
// the cache with one use for the caller. None when the insert failed.
DepartmentParticipantTitlePtr addDepartmentParticipantTitle(Production& production,
                                                            const QString& departmentUUID,
                                                            const QString& title, qint64 sortOrder);

}  // namespace kestrin
