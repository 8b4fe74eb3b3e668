// The copy of the production file kept before every script import, beside the file as
// "<name> BEFORE <revision title>.<extension>". The title is the user's text, so it is made a safe
// part of a file name first; the copy is the data layer's (kestrin::writeDatabaseCopy: a part file
// beside the target, renamed over it once complete).

#pragma once

#include <sqlite3.h>
#include <QString>

namespace tarvo {

// Stateless; the thread of the source connection.
class ProductionBackup {
public:
    // The revision title as a part of a file name: no path separators or characters file systems
    // refuse, no control characters, blanks trimmed, at most 100 characters.
    static QString safeFileNamePart(const QString& title);
    // The backup's path for the production file and the revision's title.
    static QString backupPathFor(const QString& productionPath, const QString& revisionTitle);
    // The path of the connection's main database file; "" for a database in memory.
    static QString databasePath(sqlite3* database);

    // Copies the database of the connection to `target`, replacing a file there only once the
    // copy is complete. False with SQLite's (or the file system's) message in `error`.
    static bool writeBackup(sqlite3* source, const QString& target, QString* error = nullptr);
};

}  // namespace tarvo
