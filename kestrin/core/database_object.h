// The root of the two database objects, Production and MasterData: the connection, one record
// cache and the statement slots per table, and the hooks that records call (published state and
// the change log). Used on the thread that gave it its connection (debug builds check it); no
// locks.

#pragma once

#include "kestrin/core/record_cache.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/table_def.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QObject>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

class QThread;

namespace kestrin {

enum class StatementSlot { Init, Insert, Delete };

class DatabaseObject {
public:
    explicit DatabaseObject(DatabaseKind kind);
    virtual ~DatabaseObject();
    DatabaseObject(const DatabaseObject&) = delete;
    DatabaseObject& operator=(const DatabaseObject&) = delete;

    DatabaseKind kind() const { return m_kind; }
    sqlite3* database() const { return m_database; }
    // The object is used on this thread from now on.
    void setDatabase(sqlite3* database);

    bool isDirty() const { return m_isDirty; }
    void setIsDirty(bool dirty) { m_isDirty = dirty; }
    qint64 userCount() const { return m_userCount; }
    void setUserCount(qint64 count) { m_userCount = count; }

    // Whether writes go to the change log: the object's published date is not empty.
    virtual bool isPublished() const = 0;
    // Records one change in the change log; false (logged) when its row could not be written, and
    // the write it belongs to must not be kept.
    virtual bool logTableChange(const QString& changeType, const QString& tableName,
                                const QString& recordID, const QString& columnName,
                                const QString& deleteGroupUUID) = 0;

    // The record cache of a table of this database.
    RecordCache& cache(const TableDef& table);

    // A statement slot of a table: prepared on first use with the table's fixed text, kept until
    // finalizeAllStatements. Gives null when preparing failed (the next use tries again); the
    // load and delete slots log the failure as "Error: %s".
    Statement* statementSlot(const TableDef& table, StatementSlot slot);
    // The UPDATE of one set of dirty columns of a table, prepared once per set and kept like a
    // slot. Null when preparing failed (logged).
    Statement* saveStatement(const TableDef& table, const std::vector<int>& columns);

    // A retain query of a table with a constant text (a finder text or a catalogue statement
    // text, kept by address), prepared once and kept like a slot, reset and ready to bind. Null
    // when preparing failed, when that statement is being stepped already (a retain further up
    // the stack), or when the table keeps kMaxKeptQueries texts; the caller then prepares its own.
    Statement* keptQuery(const TableDef& table, const char* constantSql);
    static constexpr size_t kMaxKeptQueries = 256;
    // What a finder worked out from the file and keeps on this object between its calls: one
    // value of each type, made empty on first use and dropped with the caches. The finder
    // decides whether it still holds (fileWriteStamp).
    template <typename Memo>
    Memo& memo() {
        std::shared_ptr<void>& kept = m_memos[std::type_index(typeid(Memo))];
        if (!kept) {
            kept = std::make_shared<Memo>();
        }
        return *static_cast<Memo*>(kept.get());
    }
    // The typed change events of one data folder for this file (a QObject with the folder's
    // signals, e.g. BannerChanges): made on first use and kept as long as the object, so windows
    // stay connected across cleanHouse. Operations emit them through UnitOfWork::emitAfterCommit.
    template <typename Events>
    Events& changes() {
        static_assert(std::is_base_of_v<QObject, Events>, "change events are a QObject");
        std::unique_ptr<QObject>& kept = m_changes[std::type_index(typeid(Events))];
        if (!kept) {
            kept = std::make_unique<Events>();
        }
        return *static_cast<Events*>(kept.get());
    }
    // Empties every record cache and drops the memos; records that callers hold stay valid but
    // leave the caches.
    virtual void removeAllObjects();
    // Finalizes every statement this object prepared, so that its connection can close.
    virtual void finalizeAllStatements();
    // Empties the caches, finalizes the statements and closes the connection. Gives SQLite's
    // result: SQLITE_OK when it closed (or there was no connection); a refused close is logged
    // and the connection stays, so a later close tries again.
    int closeDatabase();

private:
    struct TableState {
        RecordCache cache;
        Statement init;
        Statement insert;
        Statement remove;
        std::unordered_map<std::string, Statement> saves;
        std::unordered_map<const char*, Statement> queries;
    };
    TableState& state(const TableDef& table);

    // Checks that the object is used on the thread that set its connection (debug builds).
    void assertOnOwnerThread() const;

    DatabaseKind m_kind;
    sqlite3* m_database = nullptr;
    QThread* m_ownerThread = nullptr;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_memos;
    std::unordered_map<std::type_index, std::unique_ptr<QObject>> m_changes;
    bool m_isDirty = false;
    qint64 m_userCount = 0;
    std::vector<std::unique_ptr<TableState>> m_tables;  // by TableDef::catalogueIndex
};

}  // namespace kestrin
