// A copy of an open database written to a file: taken with SQLite's backup API (consistent even
// while the file is open and in use) into a part file beside the target, which is renamed over
// the target only once complete (replaceDatabaseFile: an earlier file's journal goes with it). A
// copy that fails leaves nothing at the target and an earlier file of that name as it was.

#pragma once

#include <sqlite3.h>
#include <QString>

namespace kestrin {

// Copies the main database of the connection to `target`; false with SQLite's (or the file
// system's) words in `error`. Used on the thread of the source connection.
bool writeDatabaseCopy(sqlite3* source, const QString& target, QString* error = nullptr);

}  // namespace kestrin
