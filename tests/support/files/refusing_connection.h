// Another connection on a production file that makes the open connection's next write change
// nothing, as ordinary accidents do: it holds the file locked (as an import's job does) past the
// open connection's busy timeout, cut short for the test, or it removes the row the write is meant
// to change.

#pragma once

#include <sqlite3.h>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace tarvo::test {

// Runs `attempt` twice (traced by name): first while another connection holds the file locked,
// then after it removed the rows `removeRows` names. `database` is the open connection; its busy
// timeout becomes 50 ms. `afterLock` runs once the lock is gone, before the rows are removed.
// `attempt` is given the cause the file gives for its refused write: SQLite's "database is locked"
// in the first case, none ("") for a row gone.
inline void forEachRefusingConnection(sqlite3* database, const QString& path,
                                      const char* removeRows,
                                      const std::function<void(const QString& cause)>& attempt,
                                      const std::function<void()>& afterLock = {}) {
    sqlite3_busy_timeout(database, 50);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    {
        SCOPED_TRACE("file locked");
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        attempt(QStringLiteral("database is locked"));
        ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        if (afterLock) {
            afterLock();
        }
    }
    {
        SCOPED_TRACE("row removed");
        ASSERT_EQ(sqlite3_exec(other, removeRows, nullptr, nullptr, nullptr), SQLITE_OK);
        attempt(QString());
    }
    sqlite3_close(other);
}

}  // namespace tarvo::test
