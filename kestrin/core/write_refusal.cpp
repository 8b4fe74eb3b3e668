#include "kestrin/core/write_refusal.h"

#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// SQLite's query_only switch: a write statement then fails with SQLITE_READONLY before it asks
// for the file's lock, so the busy timeout never runs.
void setRefusing(sqlite3* database, bool refusing) {
    if (executeStatement(database, refusing ? "PRAGMA query_only = ON"
                                            : "PRAGMA query_only = OFF") != SQLITE_DONE) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(database));
    }
}

}  // namespace

WriteRefusal::WriteRefusal(sqlite3* database) : m_database(database) {
    if (m_database) {
        m_refusedBefore = isRefusing(m_database);
        setRefusing(m_database, true);
    }
}

WriteRefusal::~WriteRefusal() {
    if (m_database && !m_refusedBefore) {
        setRefusing(m_database, false);
    }
}

bool WriteRefusal::isRefusing(sqlite3* database) {
    Statement statement;
    return database && statement.prepare(database, "PRAGMA query_only") &&
           statement.step() == SQLITE_ROW && statement.columnInteger(0) != 0;
}

}  // namespace kestrin
