// How long the connection that the windows write through waits for another connection's lock:
// a read waits as every connection does (Connection::kBusyTimeoutMilliseconds), a write at most
// kWriteWaitMilliseconds. A change the user makes against a file another process holds locked is
// refused within a moment, and told, instead of holding the window in SQLite's wait; a background
// job's connection keeps the usual wait for all it does.

#pragma once

#include <sqlite3.h>

namespace kestrin {

inline constexpr int kWriteWaitMilliseconds = 400;

// Replaces the connection's busy timeout by the two waits. Used on the connection's thread.
void useShortWriteWait(sqlite3* database);

}  // namespace kestrin
