// A SQLite connection owned by one object: opened defensively and with the busy timeout every
// connection of the system uses, closed in the destructor. Every connection of the program to a
// production or master file is one of these. A connection belongs to the thread that opened it (a
// background job opens its own); debug builds check that no other thread uses it.

#pragma once

#include <sqlite3.h>
#include <QString>

class QThread;

namespace kestrin {

class Connection {
public:
    // ReadWriteUriNames: read-write, and a name that ATTACH gives in the form "file:...?..." is
    // read as a URI (its percent escapes and its mode parameter), whatever SQLite's build default.
    enum class Mode { ReadOnly, ReadWrite, ReadWriteCreate, ReadWriteUriNames };
    // How long a statement waits for another connection's lock before it gives SQLITE_BUSY.
    static constexpr int kBusyTimeoutMilliseconds = 5000;

    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;

    // Opens the file in SQLite's defensive mode with the file's schema untrusted (see
    // connection.cpp); gives false with SQLite's message in `error` (when given) and keeps no
    // connection when it can't be opened so. An open connection is closed first.
    bool open(const QString& path, Mode mode, QString* error = nullptr);
    // Closes the connection. Gives SQLITE_OK when it closed (or none was open); a refused close
    // (statements still prepared) is logged with the statements and the connection stays open.
    int close();

    bool isOpen() const { return m_handle != nullptr; }
    sqlite3* handle() const;
    // Whether the file was opened (or had to be opened) without write access.
    bool isReadOnly() const;
    // Hands the connection over to a caller that closes it itself (a database object, through
    // closeHandle).
    sqlite3* release();

    // Closes a handle as close() does; gives SQLITE_OK, or the refusal (logged, still open).
    static int closeHandle(sqlite3* handle);

private:
    sqlite3* m_handle = nullptr;
    QThread* m_ownerThread = nullptr;
};

// The path of the connection's main database file; empty for a database in memory or none.
QString databaseFilePath(sqlite3* database);
// SQLite's words for a result code ("disk I/O error").
QString sqliteResultMessage(int resultCode);

}  // namespace kestrin
