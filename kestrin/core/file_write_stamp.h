// What a connection's file has been written with so far, as a value that changes once anything is
// written to it: by the connection itself or, committed, by another one. What was read from the
// file and kept holds while the stamp taken with it equals the stamp now.

#pragma once

#include <QtGlobal>
#include <string>

struct sqlite3;

namespace kestrin {

struct FileWriteStamp {
    const sqlite3* database = nullptr;
    qint64 changes = -1;
    qint64 dataVersion = 0;
    std::string fileName;
    bool read = false;  // no when the file could not be read: then it equals no stamp

    bool operator==(const FileWriteStamp& other) const {
        return read && other.read && database == other.database && changes == other.changes &&
               dataVersion == other.dataVersion && fileName == other.fileName;
    }
};

// The stamp of the connection's main file now, from one read of it; the empty stamp without a
// connection.
FileWriteStamp fileWriteStamp(sqlite3* database);

}  // namespace kestrin
