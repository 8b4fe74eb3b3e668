/*
 * Carries out soft deletes so that rows and caches change together: remove writes through the unit
 * of work and remembers what it deleted, and commit empties the caches of those records once the
 * unit is kept. deleteAsOneAction runs both over a ready list.
 */
#include "kestrin/continuity/grouped_deletes.h"

#include "kestrin/core/database_object.h"
#include "kestrin/core/record_cache.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

bool GroupedDeletes::remove(const RecordPtr& record) {
    // A record the action deleted already (or that was deleted before) is not deleted twice.
    if (!record || record->deletedFlagValue() != 0) {
        return ok();
    }
    if (m_unit.softDelete(record, m_deleteGroupUUID)) {
        m_deleted.push_back(record);
    }
    return ok();
}

bool GroupedDeletes::commit() {
    if (!m_unit.commit()) {
        return false;
    }
    DatabaseObject& owner = m_unit.owner();
    for (const RecordPtr& record : m_deleted) {
        RecordCache& cache = owner.cache(record->table());
        // The cache may hold another object under this key, or none; only the very record deleted
        // here is taken out.
        if (cache.find(record->key()) == record) {
            cache.remove(record);
        }
    }
    m_deleted.clear();
    return true;
}

bool deleteAsOneAction(DatabaseObject& owner, const std::vector<RecordPtr>& records,
                       const char* what, const QString& deleteGroupUUID) {
    UnitOfWork unit(owner);
    GroupedDeletes deletes(unit, deleteGroupUUID.isEmpty() ? stringWithUUID() : deleteGroupUUID);
    (void)deletes.removeAll(records);
    // The answer of commit alone decides the outcome; removeAll has stopped at the first failed
    // write.
    if (deletes.commit()) {
        return true;
    }
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: the delete of the %1 was rolled back").arg(QLatin1String(what));
    return false;
}

}  // namespace kestrin
