// The look-ups behind the orders of breakdown rows: a department's sort order and an element's
// title, fetched through the production on every comparison (cache first, else the database), and
// the order by department then element title that several kinds of row share.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// The department's SortOrder; 0 for a department that is not found.
qint64 departmentSortOrderOf(Production& production, const QString& departmentUUID);
// The element's title; empty for an element that is not found.
QString elementTitleOf(Production& production, const QString& elementUUID);

// The departments' SortOrder (smaller first), then the element titles ignoring case; 0 when both
// are equal.
int compareDepartmentSortOrderThenElementTitle(Production& production,
                                               const QString& firstDepartmentUUID,
                                               const QString& firstElementUUID,
                                               const QString& secondDepartmentUUID,
                                               const QString& secondElementUUID);

}  // namespace kestrin
