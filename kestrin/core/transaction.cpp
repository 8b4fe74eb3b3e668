#include "kestrin/core/transaction.h"

#include "kestrin/core/soft_delete_undo.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/write_failure.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// One name for every savepoint: nested ones are released and rolled back innermost first, which
// is the order in which scoped objects go away.
constexpr char kSavepointName[] = "kestrin_transaction";

// How a statement that fails is told: logged and kept as the action's cause (a BEGIN, SAVEPOINT,
// COMMIT or RELEASE), only logged (a ROLLBACK, which follows the failure that caused it; SQLite may
// have rolled back by itself), or neither.
enum class Failure { Cause, LogOnly, Quiet };

// The statements are kept by the connection: every action runs them.
bool run(sqlite3* database, const char* sql, Failure failure = Failure::Cause) {
    const int result = executeKeptStatement(database, sql);
    if (result == SQLITE_DONE) {
        return true;
    }
    if (failure != Failure::Quiet && result != SQLITE_READONLY) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(database));
        if (failure == Failure::Cause) {
            noteWriteFailure(database);
        }
    }
    return false;
}

std::string savepointStatement(const char* verb) {
    return std::string(verb) + kSavepointName;
}

}  // namespace

Transaction::Transaction(sqlite3* database) : m_database(database) {
    if (!m_database) {
        return;
    }
    if (sqlite3_db_readonly(m_database, "main") == 1) {
        return;  // nothing can be written; the writes inside are skipped one by one
    }
    if (sqlite3_get_autocommit(m_database)) {
        soft_delete_undo::clear(m_database);  // left by work outside these objects
        forgetWriteFailure();                 // a new action
        if (run(m_database, "BEGIN IMMEDIATE")) {
            m_state = State::Outermost;
        }
    } else if (run(m_database, savepointStatement("SAVEPOINT ").c_str())) {
        m_state = State::Savepoint;
    }
    m_softDeleteMark = soft_delete_undo::mark(m_database);
}

Transaction::~Transaction() {
    rollback();
}

bool Transaction::commit() {
    switch (m_state) {
        case State::Closed:
            return false;
        case State::Outermost:
            m_state = State::Closed;
            if (run(m_database, "COMMIT")) {
                soft_delete_undo::clear(m_database);
                return true;
            }
            run(m_database, "ROLLBACK", Failure::Quiet);
            soft_delete_undo::undoSince(m_database, m_softDeleteMark);
            return false;
        case State::Savepoint:
            m_state = State::Closed;
            return run(m_database, savepointStatement("RELEASE ").c_str());
    }
    return false;
}

void Transaction::rollback() {
    switch (m_state) {
        case State::Closed:
            return;
        case State::Outermost:
            run(m_database, "ROLLBACK", Failure::LogOnly);
            break;
        case State::Savepoint:
            run(m_database, savepointStatement("ROLLBACK TO ").c_str(), Failure::LogOnly);
            run(m_database, savepointStatement("RELEASE ").c_str(), Failure::LogOnly);
            break;
    }
    m_state = State::Closed;
    soft_delete_undo::undoSince(m_database, m_softDeleteMark);
}

}  // namespace kestrin
