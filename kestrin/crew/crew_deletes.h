// One cascading delete of the crew data as a unit of work: every soft delete of the cascade runs
// in one transaction (a savepoint inside a caller's), and a write that fails undoes all of it,
// including the deleted marks of the record objects, and is logged.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"

#include <QString>
#include <vector>

namespace kestrin {

class CrewCascade {
public:
    explicit CrewCascade(DatabaseObject& owner);
    CrewCascade(const CrewCascade&) = delete;
    CrewCascade& operator=(const CrewCascade&) = delete;

    // Soft-deletes each record under the delete group, then gives the uses back so that the
    // records leave the cache; the list is emptied.
    template <class R>
    void softDelete(RetainedRecords<R>& records, const QString& deleteGroupUUID) {
        for (const auto& record : records) {
            softDeleteRecord(record, deleteGroupUUID);
        }
        records.release(true);
    }
    void softDeleteRecord(const RecordPtr& record, const QString& deleteGroupUUID);
    // Counts another write of the cascade (an insert, a save) that must succeed.
    void require(bool written) { m_written = m_written && written; }
    bool written() const { return m_written; }

    // Keeps the work when every write was done; otherwise undoes it and logs the failure (a file
    // that can't be written, such as a read-only one, is left without a log). Gives whether the
    // work was kept.
    bool finish();

private:
    Transaction m_transaction;
    bool m_began;
    bool m_written;
    std::vector<RecordPtr> m_deleted;
};

}  // namespace kestrin
