// Prepared statements kept per connection, so that a statement run again and again (the change
// log's, a transaction's, an existence question's, a count, a finder's value) is prepared once
// per connection. Only a connection that Connection opened keeps statements; it finalizes them
// before it closes.
// A kept statement is taken out while in use, so one still being stepped is never handed out
// twice: a statement asked for again meanwhile is prepared anew.

#pragma once

#include <sqlite3.h>
#include <string_view>

namespace kestrin::statement_cache {

// Starts keeping statements of the connection (called when Connection opened it).
void keepStatementsOf(sqlite3* database);
// Finalizes the connection's kept statements and keeps none any more (called before it closes);
// a statement in use at that time is finalized when it is given back.
void finalizeStatementsOf(sqlite3* database);

// A kept statement of that text, reset with its bindings cleared, or a new one prepared (null when
// SQLite refuses the text). `kept` tells whether it goes back to the connection when done.
sqlite3_stmt* take(sqlite3* database, std::string_view sql, bool* kept);
// Gives a statement back: reset and its bindings cleared, kept for the next use, or finalized
// when its connection keeps no statements (any more) or holds enough of that text.
void giveBack(sqlite3_stmt* statement);

}  // namespace kestrin::statement_cache
