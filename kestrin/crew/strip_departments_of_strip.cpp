// The departments of a strip's breakdown in one query.

#include "kestrin/crew/strip_departments_of_strip.h"

namespace kestrin {

namespace {

const FinderText kDepartmentsOfStrip(
    "SELECT DISTINCT t.DepartmentUUID FROM tblStripDepartment d JOIN tblDepartment t ON "
    "t.DepartmentUUID = d.DepartmentUUID WHERE d.StripUUID = ? AND d.DeletedFlag = 0 AND "
    "t.DeletedFlag = 0");

}  // namespace

void retainDepartmentsForStripUUID(Production& production, RecordList<Department>& list,
                                   const QString& stripUUID) {
    retainRecords(production, list, Query(kDepartmentsOfStrip, {stripUUID}));
}

}  // namespace kestrin
