// A connection that refuses every write at once while another connection of the same file writes
// (a background job's long transaction): each write fails as on a read-only file, with no wait for
// the other connection's lock and no log, while reads go on. Set while the object lives.

#pragma once

#include <sqlite3.h>

namespace kestrin {

// Used on the connection's thread; the connection outlives the object.
class WriteRefusal {
public:
    explicit WriteRefusal(sqlite3* database);
    // Lets writes through again, unless the connection refused them before this object.
    ~WriteRefusal();
    WriteRefusal(const WriteRefusal&) = delete;
    WriteRefusal& operator=(const WriteRefusal&) = delete;

    // Whether the connection refuses writes now (false without a connection).
    static bool isRefusing(sqlite3* database);

private:
    sqlite3* m_database;
    bool m_refusedBefore = false;
};

}  // namespace kestrin
