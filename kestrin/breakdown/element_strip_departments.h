// The strip departments that hold an element, read in one query: what the elements list shows
// under each department for the selected element.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_department.h"

#include <QString>

namespace kestrin {

// Retains, once each, the live strip departments with a live row of the element, ordered by
// their department's key (so each department's come together).
void retainStripDepartmentsForElementUUID(Production& production, RecordList<StripDepartment>& list,
                                          const QString& elementUUID);

}  // namespace kestrin
