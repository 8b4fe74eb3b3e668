// All-or-nothing work on one connection. The outermost transaction of a connection begins with
// BEGIN IMMEDIATE, so a writer takes the file's write lock at once (waiting out the busy timeout)
// instead of failing half-way on another connection's lock; inside a caller's transaction it is a
// savepoint, so the caller's rollback undoes it too. Whatever was not committed is rolled back when
// the object goes away. Failures are logged as "Error: <SQLite message>"; an outermost transaction
// forgets the last action's failure cause and a failed begin or commit is kept as this one's
// (write_failure.h). A rollback also marks live again the objects whose soft deletes it undid.

#pragma once

#include <sqlite3.h>

#include <cstddef>

namespace kestrin {

class Transaction {
public:
    explicit Transaction(sqlite3* database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Whether the transaction began (false on a read-only file or a failed begin, logged but for
    // the read-only case). Work done without one still writes row by row.
    bool isOpen() const { return m_state != State::Closed; }
    // Keeps the work; gives whether it was kept. A commit that fails rolls back.
    bool commit();
    // Undoes the work now.
    void rollback();

private:
    enum class State { Closed, Outermost, Savepoint };
    sqlite3* m_database;
    State m_state = State::Closed;
    std::size_t m_softDeleteMark = 0;
};

}  // namespace kestrin
