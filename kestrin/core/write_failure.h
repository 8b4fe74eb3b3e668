// Why the last write failed: SQLite's message of the refused statement ("database or disk is
// full"), kept so that the window telling the user of a failed action can say why. Each action's
// outermost transaction forgets the cause of the one before; the first failure after that is kept,
// as it is the one that doomed the action (SQLite may have rolled the transaction back by itself
// then, and the ROLLBACK that finds none is no cause). Kept per thread: a connection is used on
// the thread that opened it, and a window tells of its own thread's actions.

#pragma once

#include <sqlite3.h>
#include <QString>

namespace kestrin {

// Keeps SQLite's present message on `database` as the cause, unless one is kept already. Called
// where a write failed; a read-only file is no failure.
void noteWriteFailure(sqlite3* database);
// An action begins: the cause of an earlier one is forgotten.
void forgetWriteFailure();
// The cause kept on this thread since the current or last action began; "" when none.
QString writeFailureCause();

}  // namespace kestrin
