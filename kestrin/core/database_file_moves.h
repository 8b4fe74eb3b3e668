// Putting a database file in place and taking one away, with the rollback journal SQLite keeps
// beside it. A journal belongs to the file at its name: left behind when that file is replaced or
// removed, SQLite would play it back into whatever file takes the name next and mix another
// file's pages into it.

#pragma once

#include <QString>

namespace kestrin {

// The path of the rollback journal SQLite keeps beside a database file.
QString rollbackJournalPath(const QString& databasePath);

// Moves a complete database file, whose connections are closed, over `target` in one step; an
// earlier file at `target` stays as it was until then, and its journal goes with it. False with
// the file system's words in `error`.
bool replaceDatabaseFile(const QString& built, const QString& target, QString* error = nullptr);

// Removes a database file and its journal; gives whether neither is left.
bool removeDatabaseFile(const QString& path);

}  // namespace kestrin
