// What a connection's file has been written with so far, as a value that changes once anything is
// written to it: by the connection itself or, committed, by another one. What was read from the
// file and kept holds while the stamp taken with it equals the stamp now. A stamp over named tables
// changes only with the connection's writes to those tables.

#pragma once

#include <QtGlobal>
#include <initializer_list>
#include <string>

struct sqlite3;

namespace kestrin {

class DatabaseObject;

struct FileWriteStamp {
    const sqlite3* database = nullptr;
    // The connection's changes: all of them, or for a stamp over named tables the rows written to
    // those tables since the connection's first such stamp.
    qint64 changes = -1;
    qint64 dataVersion = 0;
    // Over named tables: which counting of the connection's writes the stamp comes from, and the
    // changes that counting could not place on a table; 0 for a stamp of the whole file.
    qint64 counting = 0;
    qint64 unplaced = 0;
    std::string fileName;
    bool read = false;  // no when the file could not be read: then it equals no stamp
    // Taken inside a write transaction: then it equals no stamp, as a rollback takes back the rows
    // read there without changing the stamp again.
    bool writing = false;

    bool operator==(const FileWriteStamp& other) const {
        return read && other.read && !writing && !other.writing && database == other.database &&
               changes == other.changes && dataVersion == other.dataVersion &&
               counting == other.counting && unplaced == other.unplaced &&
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
// The same for what was read from the named tables alone: the connection's writes to other tables
// keep it. It changes with every row the connection writes to one of them (SQLite's update hook
// counts the rows of each table from the connection's first such stamp on; a row a statement wrote
// and then took back when it failed counts too), with another connection's commit, and with a
// change the hook does not see (a DELETE of every row of a table, a table without rowid). Stamps
// of one list of tables compare only with each other. The connection's update hook is this
// counting's: nothing else sets one.
FileWriteStamp fileWriteStamp(DatabaseObject& owner, std::initializer_list<const char*> tables);

}  // namespace kestrin
