// A prepared SQLite statement owned by one object: prepare, bind, step, read, reset, finalize.
// Every value travels as a bound parameter; texts are bound and read as UTF-16 so QString keeps
// its contents unchanged. Not thread-safe: a statement belongs to its connection's thread.

#pragma once

#include <sqlite3.h>
#include <QList>
#include <QString>
#include <QVariant>
#include <string_view>
#include <vector>

namespace kestrin {

// SQLite's last error message on a connection, or "no connection".
QString sqliteMessage(sqlite3* database);
// Logs that message as "Error: <message>", as every failed statement of the framework is logged.
void logSqliteError(sqlite3* database);

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* database, std::string_view sql) { prepare(database, sql); }
    ~Statement() { finalize(); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept
        : m_handle(other.m_handle),
          m_kept(other.m_kept),
          m_lastTexts(std::move(other.m_lastTexts)) {
        other.m_handle = nullptr;
        other.m_kept = false;
        other.m_lastTexts.clear();
    }
    Statement& operator=(Statement&& other) noexcept;

    // Prepares the text; gives false (and keeps no statement) when SQLite refuses it.
    bool prepare(sqlite3* database, std::string_view sql);
    // The same with a statement the connection keeps for the next use (statement_cache.h): one
    // run again and again is prepared once per connection. Done with, it goes back reset.
    bool prepareKept(sqlite3* database, std::string_view sql);
    bool isPrepared() const { return m_handle != nullptr; }
    sqlite3_stmt* handle() const { return m_handle; }

    // Parameters count from 1, as SQLite's.
    void bindText(int parameter, const QString& value);
    void bindInteger(int parameter, qint64 value);
    void bindDouble(int parameter, double value);
    void bindNull(int parameter);

    // Steps once; an unprepared statement gives SQLITE_MISUSE without touching SQLite.
    int step();
    void reset();
    // Finalizes the statement, or gives a kept one back to its connection.
    void finalize();

    int columnCount() const;
    bool columnIsNull(int column) const;
    // NULL reads as the empty text. A column holding the same text as in the row before gives
    // that row's text again (shared, not decoded anew), as the rows of a query often repeat keys.
    QString columnText(int column) const;
    // The text's bytes as the file stores them (UTF-8), valid until the next step or reset.
    QByteArrayView columnUtf8(int column) const;
    qint64 columnInteger(int column) const;
    double columnDouble(int column) const;
    QByteArray columnBlob(int column) const;

private:
    sqlite3_stmt* m_handle = nullptr;
    bool m_kept = false;
    // The last text read of each column since the statement was last reset.
    mutable std::vector<QString> m_lastTexts;
};

// Binds the values from parameter 1 on: integers and booleans as integers, floating point as
// doubles, a null value of no text type as NULL, everything else as text.
void bindValues(Statement& statement, const QVariantList& values);

// Runs one statement with no parameters and no result rows; gives SQLite's result code.
int executeStatement(sqlite3* database, std::string_view sql);
// The same with a kept statement, for one that runs again and again (a transaction's).
int executeKeptStatement(sqlite3* database, std::string_view sql);

// What a write came to. Every write of a record or row goes through writeOutcome, so that one
// rule holds for all: a write to a read-only file is skipped without a log and its change stays
// in memory, dirty; a failure is logged "Error: <SQLite message>", kept as the action's cause
// (write_failure.h), and the change stays dirty too.
enum class WriteOutcome { Written, ReadOnly, Failed };
// The outcome of a write statement's step (SQLITE_DONE is written).
WriteOutcome writeOutcome(sqlite3* database, int stepResult);
// The outcome of a write whose statement could not be prepared (logged).
WriteOutcome unpreparedWriteOutcome(sqlite3* database);
// The outcome of a write meant to change the one existing row with `key` (an UPDATE or a soft
// delete): done without a changed row is a failure too, logged with the table and key, since the
// row is gone or its key's index no longer finds it.
WriteOutcome rowWriteOutcome(sqlite3* database, int stepResult, std::string_view table,
                             const QString& key);

}  // namespace kestrin
