// A real SQLite file in a temporary folder for record-level tests, with chosen tables created
// whole (every column of the file, not only those of the CREATE TABLE) straight from the catalogue.

#pragma once

#include "kestrin/core/table_def.h"
#include "support/temp_folder.h"

#include <sqlite3.h>
#include <QString>
#include <initializer_list>

namespace tarvo::test {

class TestDatabase {
public:
    explicit TestDatabase(const QString& fileName = QStringLiteral("test.db"));
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    sqlite3* handle() const { return m_database; }
    QString path() const { return m_path; }

    // Creates each table with all its file columns and its indexes.
    void createTables(std::initializer_list<const kestrin::TableDef*> tables);
    void createTable(const kestrin::TableDef& table);
    // Runs one statement; fails the test when SQLite refuses it.
    void execute(const QString& sql);
    // The first column of the first row of a query, as text ("" when no row).
    QString queryText(const QString& sql);
    qint64 queryInteger(const QString& sql);
    // Closes the connection; gives sqlite3_close's result.
    int close();

private:
    TempFolder m_folder;
    QString m_path;
    sqlite3* m_database = nullptr;
};

}  // namespace tarvo::test
