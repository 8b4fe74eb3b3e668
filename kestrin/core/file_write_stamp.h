// What a connection's file has been written with so far, as a value that changes once anything is
// written to it: by the connection itself or, committed, by another one. What was read from the
// file and kept holds while the stamp taken with it equals the stamp now.

#pragma once

#include <QtGlobal>
#include <string>

struct sqlite3;

namespace kestrin {

class DatabaseObject;

struct FileWriteStamp {
    const sqlite3* database = nullptr;
    qint64 changes = -1;
    qint64 dataVersion = 0;
    std::string fileName;
    bool read = false;  // no when the file could not be read: then it equals no stamp
    // Taken inside a write transaction: then it equals no stamp, as a rollback takes back the rows
    // read there without changing the stamp again.
    bool writing = false;

    bool operator==(const FileWriteStamp& other) const {
        return read && other.read && !writing && !other.writing && database == other.database &&
               changes == other.changes && dataVersion == other.dataVersion &&
               fileName == other.fileName;
    }
};

// The stamp of the connection's main file now, from one read of it; the empty stamp without a
// connection.
FileWriteStamp fileWriteStamp(sqlite3* database);
// The same for a stamp taken at every call of a finder, from the pager's data version: inside a
// transaction or snapshot it reads nothing, outside one it runs a statement the object keeps
// prepared. Its stamps compare only with each other.
FileWriteStamp fileWriteStamp(DatabaseObject& owner);

}  // namespace kestrin
