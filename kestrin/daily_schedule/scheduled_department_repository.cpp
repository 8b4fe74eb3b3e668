/*
 * Finds the live scheduled departments of a shoot day, either all of them or those that stand for
 * one department, through fixed queries passed to retainRecords.
 */
#include "kestrin/daily_schedule/scheduled_department_repository.h"

namespace kestrin {

namespace {

const FinderText kOfDay(
    "SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
// Nothing here limits the result to one row, so a caller must be ready for an empty list or for
// several scheduled departments of the same department.
const FinderText kOfDayForDepartment(
    "SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE StripBoardDayUUID = ? AND "
    "DepartmentUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainScheduledDepartmentsForStripBoardDayUUID(Production& production,
                                                    RecordList<ScheduledDepartment>& list,
                                                    const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kOfDay, {stripBoardDayUUID}));
}

void retainScheduledDepartmentsForStripBoardDayUUIDForDepartmentUUID(
    Production& production, RecordList<ScheduledDepartment>& list, const QString& stripBoardDayUUID,
    const QString& departmentUUID) {
    retainRecords(production, list,
                  Query(kOfDayForDepartment, {stripBoardDayUUID, departmentUUID}));
}

}  // namespace kestrin
