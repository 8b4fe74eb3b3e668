/*
 * Reads an element's live default-department rows and adds a missing one, comparing the rows in
 * memory before the insert.
 */
#include "kestrin/breakdown/element_department_repository.h"

namespace kestrin {

namespace {

const FinderText kElementDepartmentsForElement(
    "SELECT ElementDepartmentUUID FROM tblElementDepartment WHERE ElementUUID = ? AND DeletedFlag "
    "= 0");

}  // namespace

void retainElementDepartmentsForElementUUID(Production& production,
                                            RecordList<ElementDepartment>& list,
                                            const QString& elementUUID) {
    retainRecords(production, list, Query(kElementDepartmentsForElement, {elementUUID}));
}

bool addDepartmentIfNotExistsForElement(Production& production, const QString& departmentUUID,
                                        const QString& elementUUID) {
    RetainedRecords<ElementDepartment> rows(production);
    retainElementDepartmentsForElementUUID(production, rows.list(), elementUUID);
    // The compare is exact QString equality, case included: a UUID that differs only in case
    // counts as another department and gets a row of its own. An element without live rows goes
    // straight to the insert.
    for (const auto& row : rows) {
        if (row->departmentUUID() == departmentUUID) {
            return true;
        }
    }
    ElementDepartment row;
    row.setElementUUID(elementUUID);
    row.setDepartmentUUID(departmentUUID);
    return row.insertIntoDatabase(production, true);
}

}  // namespace kestrin
