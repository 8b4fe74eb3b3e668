// The look at a file's schema for SQL of its own, before the program reads or writes anything of
// it. A trigger runs on the program's own writes (a shot look copied at the open could delete the
// whole script), a view or a virtual table answers reads with what it likes, and an index on an
// expression, a partial index or a generated column runs functions on every write of its table.
// No production or master file that this system writes holds any of them, so a file that does is
// refused as it is.

#pragma once

#include <sqlite3.h>
#include <QString>
#include <QStringList>

namespace kestrin {

// The schema objects of the main database that no file of this system holds, each named
// ("the trigger “wipe” on tblShotLook"); empty when there are none. What the catalogue and the
// version ladder of either file make, in every version, is ordinary tables with literal defaults
// and indexes over plain columns, whatever their names (an older file may hold indexes under
// names this program no longer uses); so are SQLite's own sqlite_autoindex_ indexes and its
// sqlite_sequence and sqlite_stat tables. Anything else is named: a trigger, a view, a virtual
// table, a generated column, an index with an expression among its keys or with a WHERE clause,
// and an entry whose stored text is no CREATE TABLE or CREATE INDEX of SQLite's own writing. A
// schema that can't be read is named too. Reads only; runs nothing of the file's.
QStringList foreignSchemaObjects(sqlite3* database);
// The same for the file at `path`, looked at on a read-only connection of its own; a file that
// can't be opened is named as such. For a file that passed checkDatabaseFile (a hot journal would
// keep the read-only connection from reading it).
QStringList foreignSchemaObjectsOfFile(const QString& path);

}  // namespace kestrin
