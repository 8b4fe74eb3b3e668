// The check of a database file before anything writes to it: on a read-only connection, whether
// the file is there, is a SQLite database at all, and passes SQLite's checks. A file that fails is
// never opened for writing, so what it still holds stays as it is. The one write allowed first is
// SQLite's own: a file that a crash left with a hot rollback journal is rolled back to its last
// commit, without which its pages are a half-written mix.

#pragma once

#include <QString>

namespace kestrin {

enum class DatabaseFileState {
    Missing,     // no file at the path
    Unreadable,  // exists but can't be opened for reading (permissions, a folder, ...)
    // A write was cut off (a hot journal lies beside it) and the file can't be opened for writing
    // to roll it back; the file and its journal are left as they are.
    Interrupted,
    Damaged,  // not a database, or its pages, records or indexes fail the check
    Sound,
};

// How far the check reads. The integrity check also compares every index with its table, which
// takes a while on a large file; the quick check covers the pages and records only.
enum class IntegrityCheck {
    BySize,  // the integrity check up to kFullCheckSizeLimit, the quick check above it
    Full,    // the integrity check whatever the size
};

// The largest file that BySize checks in full. The full check looks every row up in each of its
// table's indexes, which costs about 0.06 s a megabyte on a file of many indexed UUID keys on a
// busy machine: a file of this size takes well under a second.
inline constexpr qint64 kFullCheckSizeLimit = 8LL * 1024 * 1024;

// `detail` receives SQLite's words for an unreadable, interrupted or damaged file.
DatabaseFileState checkDatabaseFile(const QString& path, QString* detail = nullptr,
                                    IntegrityCheck depth = IntegrityCheck::BySize);

}  // namespace kestrin
