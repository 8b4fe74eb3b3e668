#include "kestrin/core/database_object.h"

#include "kestrin/core/connection.h"

#include <QThread>

namespace kestrin {

DatabaseObject::DatabaseObject(DatabaseKind kind) : m_kind(kind) {}

DatabaseObject::~DatabaseObject() = default;

void DatabaseObject::setDatabase(sqlite3* database) {
    m_database = database;
    m_ownerThread = QThread::currentThread();
}

void DatabaseObject::assertOnOwnerThread() const {
    // Its caches, statements and records take no locks: a second thread opens its own object.
    Q_ASSERT_X(!m_database || m_ownerThread == QThread::currentThread(), "DatabaseObject",
               "a database object and its records are used only on the thread of its connection");
}

DatabaseObject::TableState& DatabaseObject::state(const TableDef& table) {
    assertOnOwnerThread();
    const auto index = static_cast<size_t>(table.catalogueIndex);
    if (index >= m_tables.size()) {
        m_tables.resize(index + 1);
    }
    if (!m_tables[index]) {
        m_tables[index] = std::make_unique<TableState>();
    }
    return *m_tables[index];
}

RecordCache& DatabaseObject::cache(const TableDef& table) {
    return state(table).cache;
}

Statement* DatabaseObject::statementSlot(const TableDef& table, StatementSlot slot) {
    TableState& tableState = state(table);
    Statement* statement = nullptr;
    const char* sql = nullptr;
    switch (slot) {
        case StatementSlot::Init:
            statement = &tableState.init;
            sql = table.selectByKeySql;
            break;
        case StatementSlot::Insert:
            statement = &tableState.insert;
            sql = table.insertSql;
            break;
        case StatementSlot::Delete:
            statement = &tableState.remove;
            sql = table.deleteSql;
            break;
    }
    if (statement->isPrepared()) {
        return statement;
    }
    if (sql && *sql && statement->prepare(m_database, sql)) {
        return statement;
    }
    // The insert's caller logs its own failure; load and delete log it here.
    if (slot != StatementSlot::Insert) {
        logSqliteError(m_database);
    }
    return nullptr;
}

Statement* DatabaseObject::saveStatement(const TableDef& table, const std::vector<int>& columns) {
    // The saves of a table differ only in which columns are dirty, so each set of columns gets
    // one prepared UPDATE for the life of the connection.
    std::string setKey;
    setKey.reserve(columns.size() * 2);
    for (int column : columns) {
        setKey.push_back(static_cast<char>(column & 0x7f));
        setKey.push_back(static_cast<char>(column >> 7));
    }
    TableState& tableState = state(table);
    auto found = tableState.saves.find(setKey);
    if (found != tableState.saves.end()) {
        return &found->second;
    }
    QByteArray sql = QByteArrayLiteral("UPDATE ") + table.name + " SET ";
    for (size_t i = 0; i < columns.size(); ++i) {
        sql += table.classColumns[columns[i]].name;
        sql += i + 1 < columns.size() ? "=?," : "=?";
    }
    sql += QByteArrayLiteral(" WHERE ") + table.keyColumn() + "=?";
    Statement statement;
    if (!statement.prepare(m_database, std::string_view(sql.constData(), sql.size()))) {
        logSqliteError(m_database);
        return nullptr;
    }
    return &tableState.saves.emplace(std::move(setKey), std::move(statement)).first->second;
}

Statement* DatabaseObject::keptQuery(const TableDef& table, const char* constantSql) {
    assertOnOwnerThread();
    std::unordered_map<const char*, Statement>& kept = state(table).queries;
    auto found = kept.find(constantSql);
    if (found != kept.end()) {
        if (sqlite3_stmt_busy(found->second.handle())) {
            return nullptr;  // still stepped by a caller further up the stack
        }
        found->second.reset();
        return &found->second;
    }
    if (kept.size() >= kMaxKeptQueries) {
        return nullptr;
    }
    Statement statement;
    if (!statement.prepare(m_database, constantSql)) {
        return nullptr;
    }
    return &kept.emplace(constantSql, std::move(statement)).first->second;
}

void DatabaseObject::removeAllObjects() {
    for (auto& tableState : m_tables) {
        if (tableState) {
            tableState->cache.clear();
        }
    }
    m_memos.clear();
}

void DatabaseObject::finalizeAllStatements() {
    for (auto& tableState : m_tables) {
        if (tableState) {
            tableState->init.finalize();
            tableState->insert.finalize();
            tableState->remove.finalize();
            tableState->saves.clear();
            tableState->queries.clear();
        }
    }
}

int DatabaseObject::closeDatabase() {
    removeAllObjects();
    finalizeAllStatements();
    const int result = Connection::closeHandle(m_database);
    if (result == SQLITE_OK) {
        m_database = nullptr;
    }
    return result;
}

}  // namespace kestrin
