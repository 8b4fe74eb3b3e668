// Helpers of the schema tests: a connection to a real file, and questions about its schema and
// rows answered with plain SQL, independent of the code under test.

#pragma once

#include <sqlite3.h>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace tarvo::test {

class ProductionFile;

class Connection {
public:
    explicit Connection(const QString& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* get() const { return m_database; }
    operator sqlite3*() const { return m_database; }
    int close();

private:
    sqlite3* m_database = nullptr;
};

// The SQL of a fixture file under tests/data/schema (an old file's layout and rows).
std::string schemaFixture(const char* name);
// The lines one under another, for a test's failure message.
std::string joinedLines(const QStringList& lines);

// Runs statements; fails the test on an error.
void exec(sqlite3* database, const std::string& sql);
// The first column of the first row as text ("" without a row).
QString scalar(sqlite3* database, const std::string& sql);
qint64 count(sqlite3* database, const std::string& sql);
QStringList tableNames(sqlite3* database);
QStringList indexNames(sqlite3* database);
QStringList columnNames(sqlite3* database, const QString& table);
// The indexes that CREATE INDEX made on the table (PRAGMA index_list), by name.
QStringList indexNamesOfTable(sqlite3* database, const QString& table);
// Rows of every table.
std::map<QString, qint64> rowCounts(sqlite3* database);
// The whole schema text (sqlite_master), for before/after comparisons.
QString schemaText(sqlite3* database);

// Makes the file one that the version ladder left at `version`: the tables and columns of the
// steps from the one `version` starts at are taken out again (a column's indexes with it).
void makeVersion(ProductionFile& production, qint64 version);

}  // namespace tarvo::test
