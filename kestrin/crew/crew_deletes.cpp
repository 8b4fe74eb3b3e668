#include "kestrin/crew/crew_deletes.h"

#include "kestrin/platform/logging.h"

namespace kestrin {

CrewCascade::CrewCascade(DatabaseObject& owner)
    : m_transaction(owner.database()), m_began(m_transaction.isOpen()), m_written(m_began) {}

void CrewCascade::softDeleteRecord(const RecordPtr& record, const QString& deleteGroupUUID) {
    if (!m_written) {
        return;  // undone anyway: nothing more is written
    }
    if (record->deleteFromDatabaseWithGroupUUID(deleteGroupUUID)) {
        m_deleted.push_back(record);
    } else {
        m_written = false;
    }
}

bool CrewCascade::finish() {
    if (m_written && m_transaction.commit()) {
        return true;
    }
    m_transaction.rollback();
    // The rows are live again; so are the objects that the deletes had marked.
    for (const RecordPtr& record : m_deleted) {
        const bool hadChanges = record->isDirty();
        record->setIntegerAt(1, 0);
        if (!hadChanges) {
            record->clearDirtyFlags();
        }
    }
    m_deleted.clear();
    if (m_began) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: a cascading delete failed and was undone");
    }
    return false;
}

}  // namespace kestrin
