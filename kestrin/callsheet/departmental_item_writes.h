// The departmental items pane's writes of one department item of a shoot day
// (ScheduledDepartmentItem): the item its editor filled in, stored, and an item deleted. Each is a
// unit of work of its own; a failed write leaves the item as the file holds it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/scheduled_department_item.h"

namespace kestrin {

// Marks the item as made by hand (Source kSourceByHand) and saves it; a new one (without a key)
// is inserted after the last item of every day (SortOrder one above the highest). False when the
// write failed (a new item then has no key again).
bool storeScheduledDepartmentItem(Production& production, const ScheduledDepartmentItemPtr& item);
// Soft-deletes the item under the empty delete group.
bool deleteScheduledDepartmentItem(Production& production, const ScheduledDepartmentItemPtr& item);

}  // namespace kestrin
