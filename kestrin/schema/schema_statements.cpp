// Helpers of the schema code: catalogue look-ups by name, existence questions answered through
// sqlite_master and pragma_table_info with bound names, and the savepoint guard.

#include "kestrin/schema/schema_statements.h"

#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"
#include "kestrin/schema/catalogue.h"

#include <cstdlib>
#include <string>

namespace kestrin::schema {

namespace {

// A null second name leaves just one parameter to bind. A statement that fails to prepare or step
// gives false, the same answer as no row.
bool rowExists(sqlite3* database, std::string_view sql, const char* first, const char* second) {
    Statement statement;
    if (!statement.prepareKept(database, sql)) {
        return false;
    }
    statement.bindText(1, QString::fromLatin1(first));
    if (second) {
        statement.bindText(2, QString::fromLatin1(second));
    }
    return statement.step() == SQLITE_ROW;
}

}  // namespace

bool tableExists(sqlite3* database, const char* table) {
    // Without a column the question is whether the file's own schema has the table (a view is
    // none), answered from the loaded schema without a statement.
    return table != nullptr &&
           sqlite3_table_column_metadata(database, "main", table, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The null check matters because SQLite, given no column name, would only test for the table and
// report success. The null schema name searches every attached database, while tableExists looks
// in "main" alone.
bool columnExists(sqlite3* database, const char* table, const char* column) {
    // Reads the loaded schema directly: no statement to prepare, and names compare as SQLite
    // compares them, without regard to ASCII case.
    return column != nullptr &&
           sqlite3_table_column_metadata(database, nullptr, table, column, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The name is compared as a bound value, so unlike in columnExists its letter case must match.
bool indexExists(sqlite3* database, const char* index) {
    return rowExists(database, "SELECT 1 FROM sqlite_master WHERE type='index' AND name=?", index,
                     nullptr);
}

// LIMIT 1 stops at the first row, so the cost does not grow with the table. A missing table fails
// in prepare and gives nullopt, which callers must keep apart from false, the answer for an empty
// table.
std::optional<bool> tableHasRows(sqlite3* database, const char* table) {
    Statement probe;
    if (!probe.prepare(database, std::string("SELECT 1 FROM ") + table + " LIMIT 1")) {
        return std::nullopt;
    }
    const int result = probe.step();
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        return std::nullopt;
    }
    return result == SQLITE_ROW;
}

bool run(sqlite3* database, std::string_view sql, bool logFailure) {
    const int result = executeStatement(database, sql);
    if (result == SQLITE_DONE || result == SQLITE_OK) {
        return true;
    }
    if (logFailure) {
        // The message is the connection's latest error, so it has to be read before anything else
        // runs on that connection.
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(database));
    }
    return false;
}

const TableDef& productionTable(const char* name) {
    const TableDef* table =
        catalogue::tableNamed(DatabaseKind::Production, QString::fromLatin1(name));
    if (!table) {
        qCCritical(lcKestrin) << "Undeclared production table" << name;
        std::abort();
    }
    return *table;
}

const IndexDef* productionIndex(const char* name) {
    // Comparing through a string_view matches the characters of the names; two char pointers would
    // compare addresses.
    const std::string_view wanted(name);
    for (const TableDef* table : catalogue::tablesOf(DatabaseKind::Production)) {
        for (const IndexDef& index : table->indexes) {
            if (wanted == index.name) {
                return &index;
            }
        }
    }
    return nullptr;
}

bool addColumnIfMissing(sqlite3* database, const char* table, const char* column,
                        std::string_view declaration, bool* added) {
    // Cleared before any return, so `added` is true only after a successful ALTER. A column
    // already there gives true with `added` false, and a failed ALTER gives false with `added`
    // false.
    if (added) {
        *added = false;
    }
    if (columnExists(database, table, column)) {
        return true;
    }
    std::string sql = "ALTER TABLE ";
    sql += table;
    sql += " ADD COLUMN ";
    sql += column;
    // SQLite accepts a column without a type, so an empty declaration ends the statement after the
    // name.
    if (!declaration.empty()) {
        sql += ' ';
        sql += declaration;
    }
    if (!run(database, sql)) {
        return false;
    }
    if (added) {
        *added = true;
    }
    return true;
}

bool createTableInCurrentLayout(sqlite3* database, const TableDef& table) {
    // An existing table counts as success whatever columns it has; bringing it up to the catalogue
    // is left to addColumnIfMissing.
    if (tableExists(database, table.name)) {
        return true;
    }
    std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + table.name + " (";
    bool first = true;
    for (const ColumnDef& column : table.fileColumns) {
        // Skipped before the comma is handled, so a class-only column leaves no stray separator.
        // With A class-only, B declared TEXT and C without a declaration, the text for table T
        // becomes "CREATE TABLE IF NOT EXISTS T (B TEXT, C)".
        if (column.origin == ColumnOrigin::ClassOnly) {
            continue;
        }
        if (!first) {
            sql += ", ";
        }
        first = false;
        sql += column.name;
        if (column.declaration[0] != '\0') {
            sql += ' ';
            sql += column.declaration;
        }
    }
    sql += ')';
    return run(database, sql);
}

}  // namespace kestrin::schema
