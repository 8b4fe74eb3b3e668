// The strip departments of an element in one query.

#include "kestrin/breakdown/element_strip_departments.h"

namespace kestrin {

namespace {

const FinderText kStripDepartmentsOfElement(
    "SELECT DISTINCT d.StripDepartmentUUID FROM tblStripDepartment d JOIN "
    "tblStripDepartmentElement e ON e.StripDepartmentUUID = d.StripDepartmentUUID WHERE "
    "e.ElementUUID = ? AND e.DeletedFlag = 0 AND d.DeletedFlag = 0 ORDER BY d.DepartmentUUID");

}  // namespace

void retainStripDepartmentsForElementUUID(Production& production, RecordList<StripDepartment>& list,
                                          const QString& elementUUID) {
    retainRecords(production, list, Query(kStripDepartmentsOfElement, {elementUUID}));
}

}  // namespace kestrin
