// Finders of the scheduled departments of shoot days (ScheduledDepartment): live rows only, in
// the database's row order, each retained for the caller.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department.h"

#include <QString>

namespace kestrin {

// Every scheduled department of the shoot day.
void retainScheduledDepartmentsForStripBoardDayUUID(Production& production,
                                                    RecordList<ScheduledDepartment>& list,
                                                    const QString& stripBoardDayUUID);
// The shoot day's scheduled departments of that department.
void retainScheduledDepartmentsForStripBoardDayUUIDForDepartmentUUID(
    Production& production, RecordList<ScheduledDepartment>& list, const QString& stripBoardDayUUID,
    const QString& departmentUUID);

}  // namespace kestrin
