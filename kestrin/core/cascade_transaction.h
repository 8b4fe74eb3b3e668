// One cascading soft delete as one unit: the rows it deletes share one
// delete group and one transaction (a savepoint inside a caller's), so a write that fails undoes
// every delete of the cascade and its change-log rows, and the failure is logged. Deleted records
// leave their caches, so later reads load the rows as they stand after a commit or a rollback.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"

#include <QString>

namespace kestrin {

class CascadeTransaction {
public:
    // `what` names the cascade in the log line of a rollback.
    CascadeTransaction(DatabaseObject& owner, QString deleteGroupUUID,
                       const char* what = "the delete");
    ~CascadeTransaction();
    CascadeTransaction(const CascadeTransaction&) = delete;
    CascadeTransaction& operator=(const CascadeTransaction&) = delete;

    DatabaseObject& owner() const { return *m_owner; }
    const QString& deleteGroupUUID() const { return m_deleteGroupUUID; }
    // Whether every write so far was done (and the transaction began).
    bool ok() const { return m_ok; }
    // Takes the outcome of a step written outside this object (a nested delete).
    void require(bool written) { m_ok = m_ok && written; }

    // Soft-deletes one record under the group (not after a failed write); the caller gives its use
    // back dropping it from the cache.
    void softDelete(Record& record) {
        m_ok = m_ok && record.deleteFromDatabaseWithGroupUUID(m_deleteGroupUUID);
    }
    // Soft-deletes each record of the list under the group (none after a failed write) and gives
    // the uses back dropping the records from the cache; the list ends empty.
    template <class R>
    void deleteAll(RetainedRecords<R>& records) {
        for (const auto& record : records) {
            softDelete(*record);
        }
        records.release(true);
    }
    // The records a finder retains (retain(list)), soft-deleted and dropped from the cache.
    template <class R, class Retain>
    void deleteRetained(Retain retain) {
        RetainedRecords<R> records(*m_owner);
        retain(records.list());
        deleteAll(records);
    }
    // The live record of the key, soft-deleted and dropped from the cache; nothing without one.
    template <class R>
    void deleteRecordForUUID(const QString& key) {
        if (auto record = retainRecordForUUID<R>(*m_owner, key)) {
            RetainedRecords<R> held(*m_owner, RecordList<R>{record});
            deleteAll(held);
        }
    }

    // Keeps the work when every write was done; otherwise rolls it back and logs it. Gives
    // whether the work was kept. A cascade that ends without it commits the same way.
    bool commit();

private:
    DatabaseObject* m_owner;
    QString m_deleteGroupUUID;
    const char* m_what;
    Transaction m_transaction;
    bool m_ok;
    bool m_finished = false;
};

// Soft-deletes the live record of the key under a delete group of its own, dropped from the
// cache. False, writing nothing, when no live record has the key or the delete failed.
template <class R>
bool deleteLiveRecordForUUID(DatabaseObject& owner, const QString& key, const char* what) {
    if (key.isEmpty() || !getRecordForUUID<R>(owner, key)) {
        return false;
    }
    CascadeTransaction cascade(owner, stringWithUUID(), what);
    cascade.deleteRecordForUUID<R>(key);
    return cascade.commit();
}

}  // namespace kestrin
