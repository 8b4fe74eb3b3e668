/*
 * Builds a title from the three values given and inserts it as it stands; choosing the order and
 * looking for an equal title are left to the caller.
 */
#include "kestrin/crew/department_title_addition.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

DepartmentParticipantTitlePtr addDepartmentParticipantTitle(Production& production,
                                                            const QString& departmentUUID,
                                                            const QString& title,
                                                            qint64 sortOrder) {
    auto record = std::make_shared<DepartmentParticipantTitle>();
    record->setDepartmentUUID(departmentUUID);
    record->setTitle(title);
    record->setSortOrder(sortOrder);
    // After a failed insert the caller gets null, not a record that was never stored.
    return insertAndCacheAlone(production, record) ? record : nullptr;
}

}  // namespace kestrin
