// Department items of scheduled departments (ScheduledDepartmentItem): the special equipment a
// department needs on a shoot day (a new line's Quantity is 1). Its copy from another day's line,
// its order, the finders of a day's and of a scheduled department's lines, and the largest sort
// order in use.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department_item.h"

#include <QString>

namespace kestrin {

// Copies the source's department, place, note, call time, sort order, quantities, override flag
// and Source through the setters, and sets CopiedFromScheduledDepartmentItemUUID to its key; the
// key and DeletedFlag stay; nothing is written.
void copyFromScheduledDepartmentItem(ScheduledDepartmentItem& target,
                                     const ScheduledDepartmentItem& source);

// -1 when the receiver's SortOrder is smaller (signed), else 1: never the same place.
int sortBySortOrder(const ScheduledDepartmentItem& receiver, const ScheduledDepartmentItem& other);

// The live lines of the day's live scheduled departments, one use each, in row order.
void retainScheduledDepartmentItemsForStripBoardDayUUID(Production& production,
                                                        RecordList<ScheduledDepartmentItem>& list,
                                                        const QString& stripBoardDayUUID);

// The largest SortOrder of the live lines of every day; 0 for none or when the query fails.
qint64 maxScheduledDepartmentItemSortOrder(Production& production);

void retainScheduledDepartmentItemsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentItem>& list,
    const QString& scheduledDepartmentUUID);

}  // namespace kestrin
