/*
 * Stores or soft-deletes one scheduled department item, each in a unit of work of its own.
 */
#include "kestrin/callsheet/departmental_item_writes.h"

#include "kestrin/core/record_change.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_item_repository.h"

namespace kestrin {

bool storeScheduledDepartmentItem(Production& production, const ScheduledDepartmentItemPtr& item) {
    const bool inserting = item && item->key().isEmpty();
    return writeRecordChangeAlone(production, item, [&](ScheduledDepartmentItem& record) {
        // Set on existing items too, so editing one that came from another source marks it as made
        // by hand.
        record.setSource(kSourceByHand);
        if (inserting) {
            // An edited item skips this and keeps its place.
            record.setSortOrder(maxScheduledDepartmentItemSortOrder(production) + 1);
        }
    });
}

bool deleteScheduledDepartmentItem(Production& production, const ScheduledDepartmentItemPtr& item) {
    return inUnitOfItsOwn(production,
                          [&](UnitOfWork& work) { return work.softDelete(item, QString()); });
}

}  // namespace kestrin
