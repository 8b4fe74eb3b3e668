// The soft deletes of one user action: every record under the action's one delete group, in the
// action's unit of work. The deleted records leave their caches only once the unit has committed,
// so an action that rolls back leaves the rows and the caches as they were.

#pragma once

#include "kestrin/core/record.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>
#include <vector>

namespace kestrin {

class GroupedDeletes {
public:
    GroupedDeletes(UnitOfWork& unit, QString deleteGroupUUID)
        : m_unit(unit), m_deleteGroupUUID(std::move(deleteGroupUUID)) {}
    GroupedDeletes(const GroupedDeletes&) = delete;
    GroupedDeletes& operator=(const GroupedDeletes&) = delete;

    UnitOfWork& unit() const { return m_unit; }
    const QString& deleteGroupUUID() const { return m_deleteGroupUUID; }
    // Whether every write of the unit so far happened.
    bool ok() const { return m_unit.ok(); }

    // Soft-deletes the record under the group (nothing after a failed write, for none, or for a
    // record that reads deleted already) and answers whether the unit is still whole.
    bool remove(const RecordPtr& record);
    template <class List>
    bool removeAll(const List& records) {
        for (const auto& record : records) {
            if (!remove(record)) {
                return false;
            }
        }
        return ok();
    }

    // Commits the unit; when it was kept, every deleted record leaves its cache. Answers whether
    // the action was kept.
    bool commit();

private:
    UnitOfWork& m_unit;
    QString m_deleteGroupUUID;
    std::vector<RecordPtr> m_deleted;
};

// Soft-deletes the records, in their order, as one user action: one unit of work under one delete
// group (the one given, else a new one), committed. A record that is none or reads deleted is
// passed over. Answers whether the action was kept; a rollback is logged as the delete of `what`.
bool deleteAsOneAction(DatabaseObject& owner, const std::vector<RecordPtr>& records,
                       const char* what, const QString& deleteGroupUUID = QString());

}  // namespace kestrin
