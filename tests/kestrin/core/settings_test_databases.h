// Test support for the settings and set-up tests: real SQLite files with the tables of the record
// catalogue, a whole-file snapshot to compare two states, and a capture of database error logs.

#pragma once

#include "kestrin/core/table_def.h"

#include <sqlite3.h>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace kestrin::settings_test {

// Opens (creating) the file; null when SQLite refuses it.
sqlite3* openDatabase(const QString& path);
// Creates every table of one database kind that a file of that kind has (the continuity tables
// left out), with every column the verification and upgrades add, and their indexes.
void createTables(sqlite3* database, DatabaseKind kind);

// The first column of the first row of a query with bound values; a null QVariant without a row.
QVariant queryValue(sqlite3* database, const QString& sql, const QVariantList& values = {});
// The first column of every row.
QStringList queryColumn(sqlite3* database, const QString& sql, const QVariantList& values = {});
// Every row of every table of the kind, as text in rowid order: equal snapshots mean an
// unchanged file.
QString snapshot(sqlite3* database, DatabaseKind kind);

// Collects the messages of the "tarvo.kestrin.database" category while it lives.
class DatabaseErrorCapture {
public:
    DatabaseErrorCapture();
    ~DatabaseErrorCapture();
    DatabaseErrorCapture(const DatabaseErrorCapture&) = delete;
    DatabaseErrorCapture& operator=(const DatabaseErrorCapture&) = delete;
    QStringList messages() const;
};

}  // namespace kestrin::settings_test
