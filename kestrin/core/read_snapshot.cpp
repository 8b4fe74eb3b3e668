#include "kestrin/core/read_snapshot.h"

#include "kestrin/core/statement.h"

namespace kestrin {

ReadSnapshot::ReadSnapshot(sqlite3* database) : m_database(database) {
    if (m_database && sqlite3_get_autocommit(m_database)) {
        m_open = executeKeptStatement(m_database, "BEGIN DEFERRED") == SQLITE_DONE;
    }
}

ReadSnapshot::~ReadSnapshot() {
    // Nothing was written, so the end only lets the lock go; a failed end leaves the connection
    // in its transaction, which a rollback ends.
    if (m_open && sqlite3_get_autocommit(m_database) == 0 &&
        executeKeptStatement(m_database, "COMMIT") != SQLITE_DONE) {
        logSqliteError(m_database);
        executeStatement(m_database, "ROLLBACK");
    }
}

}  // namespace kestrin
