/*
 * Builds a new record, sets its production and the given values, and hands it to
 * insertAndCacheAlone as the last step, so the record is complete before it is written. A failed
 * insert drops the record and gives a null pointer. Neither function looks for an existing entry
 * of the same title; that is up to the caller.
 */
#include "kestrin/breakdown/pick_list_additions.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/record_change.h"
#include "kestrin/records/participant.h"

namespace kestrin {

SpecialEquipmentPtr addSpecialEquipment(Production& production, const QString& title,
                                        const QString& departmentUUID) {
    auto item = std::make_shared<SpecialEquipment>();
    item->setProductionUUID(production.productionUUID());
    item->setTitle(title);
    // The owner is set only when there is a current user whose participant holds the department
    // head role. For anyone else it keeps its initial value, whatever departmentUUID says.
    if (const auto user = production.currentUser();
        user && participantUUIDHasRoleForUnitRoleType(production, user->participantUUID(),
                                                      kUnitRoleDepartmentHead)) {
        item->setOwnerDepartmentUUID(user->permissionsDepartmentUUID());
    }
    if (!departmentUUID.isEmpty()) {
        item->setDepartmentUUID(departmentUUID);
    }
    return insertAndCacheAlone(production, item) ? item : nullptr;
}

OnSiteItemPtr addOnSiteItem(Production& production, const QString& title, qint64 sortOrder) {
    auto item = std::make_shared<OnSiteItem>();
    item->setTitle(title);
    item->setProductionUUID(production.productionUUID());
    item->setSortOrder(sortOrder);
    return insertAndCacheAlone(production, item) ? item : nullptr;
}

}  // namespace kestrin
