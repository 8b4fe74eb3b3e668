#include "kestrin/core/connection.h"

#include "kestrin/core/soft_delete_undo.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/statement_cache.h"
#include "kestrin/platform/logging.h"

#include <QFile>
#include <QThread>

namespace kestrin {

namespace {

// The savepoints of a transaction keep the pages they change in a sub-journal, which SQLite
// writes to a temporary file once it outgrows 64 KiB: a cascade's soft deletes wrote every page
// they changed to disk as they went. Up to 120 KiB stays in memory; a larger one goes to its file.
// SQLite keeps the memory as one block of that size and copies it to the file in one write, and
// its file writes take less than 128 KiB at a time: a larger block (1 MiB, 16 MiB) made every
// sub-journal that outgrew it fail with "database or disk is full", and every savepoint allocate
// the whole block. Set before the program's first connection, as SQLite takes it only then.
constexpr int kSubJournalMemoryBytes = 120 * 1024;
[[maybe_unused]] const int g_subJournalSpill =
    sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kSubJournalMemoryBytes);

}  // namespace

Connection::~Connection() {
    close();
}

Connection::Connection(Connection&& other) noexcept
    : m_handle(other.m_handle), m_ownerThread(other.m_ownerThread) {
    other.m_handle = nullptr;
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        close();
        m_handle = other.m_handle;
        m_ownerThread = other.m_ownerThread;
        other.m_handle = nullptr;
    }
    return *this;
}

bool Connection::open(const QString& path, Mode mode, QString* error) {
    close();
    int flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::ReadWrite) {
        flags = SQLITE_OPEN_READWRITE;
    } else if (mode == Mode::ReadWriteCreate) {
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else if (mode == Mode::ReadWriteUriNames) {
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI;
    }
    // One thread uses a connection, so SQLite need not lock it around every call (each column
    // read of a row took and dropped its mutex).
    flags |= SQLITE_OPEN_NOMUTEX;
    sqlite3* handle = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &handle, flags, nullptr) != SQLITE_OK) {
        if (error) {
            *error = sqliteMessage(handle);
        }
        sqlite3_close(handle);
        return false;
    }
    // A file's own schema may hold SQL that runs on the program's reads and writes. Defensive
    // mode keeps ordinary statements from changing the schema behind SQLite (writable_schema,
    // schema_version, journal_mode=OFF); with the schema untrusted, a function with side effects
    // never runs from a trigger, view, index or column of the file.
    if (sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK ||
        sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK) {
        if (error) {
            *error = sqliteMessage(handle);
        }
        sqlite3_close(handle);
        return false;
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMilliseconds);
    statement_cache::keepStatementsOf(handle);
    m_handle = handle;
    m_ownerThread = QThread::currentThread();
    return true;
}

int Connection::close() {
    const int result = closeHandle(m_handle);
    if (result == SQLITE_OK) {
        m_handle = nullptr;
    }
    return result;
}

int Connection::closeHandle(sqlite3* handle) {
    if (!handle) {
        return SQLITE_OK;
    }
    statement_cache::finalizeStatementsOf(handle);
    // A connection opened later may take this one's address: it must not find this one's undo.
    soft_delete_undo::clear(handle);
    const int result = sqlite3_close(handle);
    if (result == SQLITE_OK) {
        return result;
    }
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: failed to close database with message '%1'.")
               .arg(sqliteMessage(handle));
    for (sqlite3_stmt* open = sqlite3_next_stmt(handle, nullptr); open;
         open = sqlite3_next_stmt(handle, open)) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Statement still prepared: %1")
                                                      .arg(QString::fromUtf8(sqlite3_sql(open)));
    }
    return result;
}

sqlite3* Connection::handle() const {
    Q_ASSERT_X(!m_handle || m_ownerThread == QThread::currentThread(), "Connection::handle",
               "a connection is used only on the thread that opened it");
    return m_handle;
}

bool Connection::isReadOnly() const {
    return m_handle && sqlite3_db_readonly(m_handle, "main") == 1;
}

sqlite3* Connection::release() {
    sqlite3* handle = m_handle;
    m_handle = nullptr;
    return handle;
}

QString databaseFilePath(sqlite3* database) {
    const char* name = database ? sqlite3_db_filename(database, "main") : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

QString sqliteResultMessage(int resultCode) {
    return QString::fromUtf8(sqlite3_errstr(resultCode));
}

}  // namespace kestrin
