/*
 * Decides in the constructor whether a row write needs a transaction, remembers whether its log
 * rows succeeded, and settles both in finish. A caller constructs it, asks canStart, runs its
 * statement, logs the changes and calls finish last.
 */
#include "kestrin/core/logged_write.h"

#include "kestrin/core/database_object.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

// m_alone is read before the transaction below begins: SQLite leaves autocommit mode inside one,
// and the answer would then be false even without a caller's transaction.
LoggedWrite::LoggedWrite(DatabaseObject& owner)
    : m_owner(owner),
      m_alone(!owner.database() || sqlite3_get_autocommit(owner.database()) != 0),
      m_published(owner.isPublished()) {
    if (!m_published || !owner.database()) {
        return;
    }
    m_transaction.emplace(owner.database());
    // A read-only file opens no transaction; its write is refused on its own.
    if (!m_transaction->isOpen() && sqlite3_db_readonly(owner.database(), "main") == 0) {
        m_canStart = false;
    }
}

bool LoggedWrite::log(const QString& changeType, const QString& tableName, const QString& recordID,
                      const QString& columnName, const QString& deleteGroupUUID) {
    // After one failure m_logged stays false, so later calls write nothing and finish rolls back.
    if (m_published && m_logged &&
        !m_owner.logTableChange(changeType, tableName, recordID, columnName, deleteGroupUUID)) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: the change of %1 %2 could not be logged; it is not kept")
                   .arg(tableName, recordID);
        m_logged = false;
    }
    return m_logged;
}

bool LoggedWrite::finish(bool written) {
    const bool kept = written && m_logged;
    if (!m_transaction) {
        return kept;
    }
    if (kept && (!m_transaction->isOpen() || m_transaction->commit())) {
        return true;
    }
    m_transaction->rollback();
    return false;
}

}  // namespace kestrin
