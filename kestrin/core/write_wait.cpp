// SQLite's busy handler is told only how often it has been called for the lock it waits on, so
// the handler looks at what the connection is doing: inside a write transaction (a commit waiting
// for readers, a spill of its cache), or running a statement that writes or takes the write lock
// (BEGIN IMMEDIATE or EXCLUSIVE), it waits for a write; otherwise for a read.

#include "kestrin/core/write_wait.h"

#include "kestrin/core/connection.h"

#include <QByteArray>
#include <algorithm>

namespace kestrin {

namespace {

// The pauses between tries, as SQLite's own busy timeout takes them, in milliseconds.
constexpr int kPauses[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

bool beginsWriteTransaction(sqlite3_stmt* statement) {
    const char* sql = sqlite3_sql(statement);
    if (!sql) {
        return false;
    }
    const QByteArray text = QByteArray(sql).trimmed().toUpper();
    return text.startsWith("BEGIN IMMEDIATE") || text.startsWith("BEGIN EXCLUSIVE");
}

bool waitsForWrite(sqlite3* database) {
    if (sqlite3_txn_state(database, "main") == SQLITE_TXN_WRITE) {
        return true;
    }
    for (sqlite3_stmt* statement = sqlite3_next_stmt(database, nullptr); statement;
         statement = sqlite3_next_stmt(database, statement)) {
        if (sqlite3_stmt_busy(statement) &&
            (!sqlite3_stmt_readonly(statement) || beginsWriteTransaction(statement))) {
            return true;
        }
    }
    return false;
}

// Waited so far after `count` earlier calls, in milliseconds.
int waitedAfter(int count) {
    int waited = 0;
    for (int call = 0; call < count; ++call) {
        waited += kPauses[std::min<int>(call, int(std::size(kPauses)) - 1)];
    }
    return waited;
}

int waitForLock(void* context, int count) {
    auto* database = static_cast<sqlite3*>(context);
    const int limit =
        waitsForWrite(database) ? kWriteWaitMilliseconds : Connection::kBusyTimeoutMilliseconds;
    const int waited = waitedAfter(count);
    if (waited >= limit) {
        return 0;
    }
    const int pause =
        std::min(kPauses[std::min<int>(count, int(std::size(kPauses)) - 1)], limit - waited);
    sqlite3_sleep(pause);
    return 1;
}

}  // namespace

void useShortWriteWait(sqlite3* database) {
    if (database) {
        sqlite3_busy_handler(database, &waitForLock, database);
    }
}

}  // namespace kestrin
