// The check of a database file before anything writes to it: on a read-only connection, whether
// the file is there, is a SQLite database at all, and passes SQLite's quick check. A file that
// fails is never opened for writing, so what it still holds stays as it is.

#pragma once

#include <QString>

namespace kestrin {

enum class DatabaseFileState {
    Missing,     // no file at the path
    Unreadable,  // exists but can't be opened for reading (permissions, a folder, ...)
    Damaged,     // not a database, or its pages fail the quick check
    Sound,
};

// `detail` receives SQLite's words for an unreadable or damaged file.
DatabaseFileState checkDatabaseFile(const QString& path, QString* detail = nullptr);

}  // namespace kestrin
