/*
 * Finds, orders and copies the item lines of scheduled departments, and reports the highest sort
 * order among live ones. The finders select keys of live rows and load the records into the
 * caller's list. The copy goes through setters on a target the caller supplies and writes nothing
 * itself.
 */
#include "kestrin/crew/scheduled_department_item_repository.h"

#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kItemsOfDepartment(
    "SELECT ScheduledDepartmentItemUUID FROM tblScheduledDepartmentItem "
    "WHERE ScheduledDepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kDepartmentItemsOfDay(
    "SELECT tblScheduledDepartmentItem.ScheduledDepartmentItemUUID "
    "FROM tblScheduledDepartmentItem JOIN tblScheduledDepartment "
    "ON tblScheduledDepartment.ScheduledDepartmentUUID = "
    "tblScheduledDepartmentItem.ScheduledDepartmentUUID "
    "WHERE tblScheduledDepartment.StripBoardDayUUID = ? "
    "AND tblScheduledDepartment.DeletedFlag = 0 AND tblScheduledDepartmentItem.DeletedFlag = 0");
const FinderText kScheduledDepartmentItemMaxSortOrder(
    "SELECT MAX(SortOrder) FROM tblScheduledDepartmentItem WHERE DeletedFlag = 0");

}  // namespace

void copyFromScheduledDepartmentItem(ScheduledDepartmentItem& target,
                                     const ScheduledDepartmentItem& source) {
    // The target ends up under the source's department, so a caller placing the copy under another
    // one must set that key after this call.
    target.setScheduledDepartmentUUID(source.scheduledDepartmentUUID());
    target.setReportPickupUUID(source.reportPickupUUID());
    target.setLineItem(source.lineItem());
    target.setCallTime(source.callTime());
    target.setSortOrder(source.sortOrder());
    target.setQuantity(source.quantity());
    target.setSpecialEquipmentUUID(source.specialEquipmentUUID());
    target.setMaximumQuantity(source.maximumQuantity());
    target.setCallSheetOverrideFlag(source.callSheetOverrideFlag());
    target.setSource(source.source());
    target.setCopiedFromScheduledDepartmentItemUUID(source.scheduledDepartmentItemUUID());
}

int sortBySortOrder(const ScheduledDepartmentItem& receiver, const ScheduledDepartmentItem& other) {
    // Equal sort orders give 1 whichever line is the receiver, so 7 against 7 is 1 both ways and
    // only a negative result tells the two apart.
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

void retainScheduledDepartmentItemsForStripBoardDayUUID(Production& production,
                                                        RecordList<ScheduledDepartmentItem>& list,
                                                        const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kDepartmentItemsOfDay, {stripBoardDayUUID}));
}

qint64 maxScheduledDepartmentItemSortOrder(Production& production) {
    // MAX over no rows is NULL in SQL, which becomes 0 here. Live orders 4 and 9 beside a deleted
    // 12 give 9.
    return integerForQuery(production, kScheduledDepartmentItemMaxSortOrder, {}).value_or(0);
}

void retainScheduledDepartmentItemsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentItem>& list,
    const QString& scheduledDepartmentUUID) {
    retainRecordsFromRows(production, list, kItemsOfDepartment, {scheduledDepartmentUUID});
}

}  // namespace kestrin
