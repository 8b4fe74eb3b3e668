// The departments a strip's breakdown departments name, read in one query: what the strip window
// holds in the cache while it shows the strip, so that its department headings read no department
// one by one.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"

#include <QString>

namespace kestrin {

// Retains, once each, the live departments of the strip's live strip departments, in no defined
// order.
void retainDepartmentsForStripUUID(Production& production, RecordList<Department>& list,
                                   const QString& stripUUID);

}  // namespace kestrin
