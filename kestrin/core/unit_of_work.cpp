#include "kestrin/core/unit_of_work.h"

#include "kestrin/core/database_object.h"

#include <algorithm>

namespace kestrin {

UnitOfWork::UnitOfWork(DatabaseObject& owner) : m_owner(owner), m_transaction(owner.database()) {
    // A writable file whose transaction could not begin (another connection holds it past the
    // busy timeout) takes no write: row by row, part of the action could be kept.
    sqlite3* database = owner.database();
    if (database && !m_transaction.isOpen() && sqlite3_db_readonly(database, "main") == 0) {
        m_ok = false;
    }
}

UnitOfWork::~UnitOfWork() {
    if (!m_finished) {
        rollback();
    }
}

void UnitOfWork::touch(const RecordPtr& record) {
    // A rollback reads a touched record again from the unit's file, and only the unit's
    // transaction undoes its write: another file's record goes through a unit of its own.
    Q_ASSERT_X(!record || !record->owner() || record->owner() == &m_owner, "UnitOfWork::touch",
               "a unit of work touches only records of its own database object");
    if (record && m_touchedRecords.insert(record.get()).second) {
        m_touched.push_back(Touched{record, record->storedValues()});
    }
}

void UnitOfWork::assertNotCommitted() const {
    // After a kept commit the transaction is gone: a write would be kept alone, outside the
    // action, and an announcement never posted. After a rollback writes are refused anyway.
    Q_ASSERT_X(!m_finished || !m_ok, "UnitOfWork",
               "a committed unit of work takes no further write or announcement");
}

bool UnitOfWork::save(const RecordPtr& record) {
    assertNotCommitted();
    touch(record);
    return check(m_ok && record && record->save());
}

bool UnitOfWork::insert(const RecordPtr& record, bool generateID) {
    assertNotCommitted();
    if (!m_ok || !record) {
        return check(false);
    }
    m_inserted.push_back(Inserted{record, record->key()});
    return check(record->insertIntoDatabase(m_owner, generateID));
}

bool UnitOfWork::softDelete(const RecordPtr& record, const QString& deleteGroupUUID) {
    assertNotCommitted();
    touch(record);
    return check(m_ok && record && record->deleteFromDatabaseWithGroupUUID(deleteGroupUUID));
}

bool UnitOfWork::check(bool written, const std::vector<RecordPtr>& touched) {
    assertNotCommitted();
    for (const auto& record : touched) {
        touch(record);
    }
    m_ok = m_ok && written;
    return m_ok;
}

void UnitOfWork::onRollback(std::function<void()> restore) {
    m_restores.push_back(std::move(restore));
}

void UnitOfWork::announce(std::shared_ptr<const Announcement> announcement, bool again) {
    assertNotCommitted();
    const bool waiting =
        !again && std::any_of(m_pending.begin(), m_pending.end(),
                              [&](const auto& pending) { return pending->sameAs(*announcement); });
    if (!waiting) {
        m_pending.push_back(std::move(announcement));
    }
}

bool UnitOfWork::commit() {
    if (m_finished) {
        return m_ok;
    }
    // A file that cannot be written opens no transaction; its writes were refused one by one.
    if (m_ok && (!m_transaction.isOpen() || m_transaction.commit())) {
        m_finished = true;
        const auto pending = std::move(m_pending);
        m_pending.clear();
        for (const auto& announcement : pending) {
            announcement->deliver();
        }
        return true;
    }
    rollback();
    return false;
}

void UnitOfWork::rollback() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_ok = false;
    m_transaction.rollback();
    m_pending.clear();
    restore();
}

void UnitOfWork::restore() {
    // Newest first, so a record inserted and then changed ends with the key it had before both.
    for (auto it = m_inserted.rbegin(); it != m_inserted.rend(); ++it) {
        it->record->setKey(it->keyBefore);
    }
    // What the records say now is what the file says: the changes in memory go too. A record this
    // unit inserted has no row to be read from, and keeps what it was given. A row that cannot be
    // read (gone, or the file locked by another connection) leaves the values it held when the
    // unit first touched it.
    for (const auto& [record, stored] : m_touched) {
        const bool inserted = std::any_of(
            m_inserted.begin(), m_inserted.end(),
            [&](const Inserted& insertedRecord) { return insertedRecord.record == record; });
        if (!inserted && !record->key().isEmpty()) {
            record->putBack(m_owner, stored);
        }
    }
    for (const auto& restoreState : m_restores) {
        restoreState();
    }
}

}  // namespace kestrin
