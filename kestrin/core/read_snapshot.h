// Reads of many statements under one shared lock of the file: a deferred transaction begun when
// the connection is in none and ended when the object goes away, so the reads take the file's
// lock once instead of once a statement, and all see one state of the file. Only for reads: work
// that writes opens a Transaction.

#pragma once

#include <sqlite3.h>

namespace kestrin {

class ReadSnapshot {
public:
    explicit ReadSnapshot(sqlite3* database);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    // Whether this object began the snapshot (false inside a caller's transaction or snapshot).
    bool isOpen() const { return m_open; }

private:
    sqlite3* m_database;
    bool m_open = false;
};

}  // namespace kestrin
