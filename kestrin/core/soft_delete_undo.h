// Soft deletes written inside an open transaction, kept per connection until the outermost
// transaction ends, so that a rollback marks the objects live again in memory as the rows are in
// the file. A record that goes away is forgotten, on whichever thread it goes; a connection that
// closes takes its soft deletes with it.

#pragma once

#include <sqlite3.h>
#include <QtGlobal>

#include <cstddef>

namespace kestrin {

class Record;

namespace soft_delete_undo {

// Called after a soft delete was written; remembered only while a transaction is open.
void remember(sqlite3* database, Record& record, qint64 previousFlag);
// Called when a remembered record goes away.
void forget(Record& record);
// How many soft deletes the connection remembers; a transaction takes it when it begins.
std::size_t mark(sqlite3* database);
// Marks live again, latest first, the records soft-deleted since the mark, and forgets them.
void undoSince(sqlite3* database, std::size_t mark);
// The outermost transaction ended: nothing of it can be rolled back any more.
void clear(sqlite3* database);

}  // namespace soft_delete_undo
}  // namespace kestrin
