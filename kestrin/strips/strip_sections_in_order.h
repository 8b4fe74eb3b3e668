// Two reads the strips' schedule texts share: a strip's sections in their departments' order,
// and a record looked up once by its key.

#pragma once

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/strips/strip_department_repository.h"

#include <QHash>
#include <QString>
#include <memory>

namespace kestrin {

// The strip's sections by their departments' sort order (sortByDepartmentSortOrder), each
// department looked up once by `departmentOf`.
template <class DepartmentOf>
inline RecordList<StripDepartment> sectionsInDepartmentOrder(Production& production,
                                                             const QString& stripUUID,
                                                             DepartmentOf departmentOf) {
    RetainedRecords<StripDepartment> sections(production);
    retainStripDepartmentsForStripUUID(production, sections.list(), stripUUID);
    RecordList<StripDepartment> ordered = sections.list();
    mergeSortByKeys(
        ordered,
        [&](const StripDepartmentPtr& section) {
            const DepartmentPtr department = departmentOf(section->departmentUUID());
            return department ? department->sortOrder() : qint64(0);
        },
        [](qint64 later, qint64 earlier) { return later < earlier; });
    return ordered;
}

// The record of the key, looked up once and kept in `known` (none included).
template <class R>
std::shared_ptr<R> knownRecord(Production& production, QHash<QString, std::shared_ptr<R>>& known,
                               const QString& key) {
    auto found = known.find(key);
    if (found == known.end()) {
        found = known.insert(key, getRecordForUUID<R>(production, key));
    }
    return *found;
}

}  // namespace kestrin
