/*
 * Ends a cascade's transaction once: the first commit, called outright or by the destructor,
 * settles the outcome, and a later call only repeats it.
 */
#include "kestrin/core/cascade_transaction.h"

#include "kestrin/platform/logging.h"

namespace kestrin {

CascadeTransaction::CascadeTransaction(DatabaseObject& owner, QString deleteGroupUUID,
                                       const char* what)
    : m_owner(&owner),
      m_deleteGroupUUID(std::move(deleteGroupUUID)),
      m_what(what),
      m_transaction(owner.database()),
      m_ok(m_transaction.isOpen()) {}

CascadeTransaction::~CascadeTransaction() {
    if (!m_finished) {
        commit();
    }
}

bool CascadeTransaction::commit() {
    if (m_finished) {
        return m_ok;
    }
    m_finished = true;
    if (m_ok && m_transaction.commit()) {
        return true;
    }
    // Reached after a failed write, a transaction that didn't open or a refused commit; ok() must
    // turn false for the last of these.
    m_ok = false;
    m_transaction.rollback();
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: %1 was rolled back").arg(QString::fromLatin1(m_what));
    return false;
}

}  // namespace kestrin
