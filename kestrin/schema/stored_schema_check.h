// The look at a production file's stored table texts before the verification may write to it.
// A flipped bit in a stored CREATE TABLE text (FirstName read as FirstNamd) passes SQLite's own
// checks; the verification would then add an empty FirstName, and the names in the column would
// be lost to the program. Such a file is damaged, and is left as it is.

#pragma once

#include <sqlite3.h>
#include <QStringList>

namespace kestrin {

// What in the stored texts disagrees with the catalogue, for the tables the file holds: a name the
// catalogue (or a step of the version ladder) doesn't know for that table, and a column the text
// no longer names that a file of its version has: those of the created table, and those of the
// upgrade steps before the one its version starts the ladder at (in a file at the current
// version, of every step). So a file of any version is looked at before the first step of the
// ladder writes to it. Tables that a step the file has yet to run rebuilds, and the continuity
// tables, are passed over; a file newer than this program may hold names this program doesn't
// know. Empty when the file matches. Reads only.
QStringList storedSchemaMismatches(sqlite3* database);

}  // namespace kestrin
