/*
 * Compares breakdown rows by looking up both departments and, only on a tie, both element titles.
 */
#include "kestrin/breakdown/breakdown_ordering.h"

#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"

namespace kestrin {

qint64 departmentSortOrderOf(Production& production, const QString& departmentUUID) {
    const auto department = getRecordForUUID<Department>(production, departmentUUID);
    // A missing department ranks as if its order were 0, so it ties with a real department of
    // order 0 and comes before those with positive orders.
    return department ? department->sortOrder() : 0;
}

QString elementTitleOf(Production& production, const QString& elementUUID) {
    const auto element = getRecordForUUID<Element>(production, elementUUID);
    return element ? element->title() : QString();
}

int compareDepartmentSortOrderThenElementTitle(Production& production,
                                               const QString& firstDepartmentUUID,
                                               const QString& firstElementUUID,
                                               const QString& secondDepartmentUUID,
                                               const QString& secondElementUUID) {
    const int departments =
        compareIntegers(departmentSortOrderOf(production, firstDepartmentUUID),
                        departmentSortOrderOf(production, secondDepartmentUUID));
    // Orders 2 and 5 settle the comparison here and no element is fetched; 2 and 2 go on to the
    // titles. In a sort, every comparison repeats these look-ups.
    if (departments != 0) {
        return departments;
    }
    return compareCaseInsensitive(elementTitleOf(production, firstElementUUID),
                                  elementTitleOf(production, secondElementUUID));
}

}  // namespace kestrin
