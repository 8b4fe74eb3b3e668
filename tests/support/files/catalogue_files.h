// Real SQLite files with the tables of the record catalogue, made straight from the catalogue (no
// schema code), and a whole-file snapshot to compare two states.

#pragma once

#include "kestrin/core/statement.h"
#include "kestrin/core/table_def.h"

#include <sqlite3.h>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tarvo::test {

using kestrin::DatabaseKind;

// Opens (creating) the file; null when SQLite refuses it.
sqlite3* openDatabase(const QString& path);
// Creates every table of one database kind that a file of that kind has (the continuity tables
// left out), with every column the verification and upgrades add, and their indexes.
void createTables(sqlite3* database, DatabaseKind kind);

// Binds the texts to the statement's parameters 1, 2, 3 ...
void bindTexts(kestrin::Statement& statement, const QStringList& values);

// The first column of the first row of a query with bound values; a null QVariant without a row.
QVariant queryValue(sqlite3* database, const QString& sql, const QVariantList& values = {});
// The first column of every row.
QStringList queryColumn(sqlite3* database, const QString& sql, const QVariantList& values = {});
// Every row of every table of the kind, as text in rowid order: equal snapshots mean an
// unchanged file.
QString snapshot(sqlite3* database, DatabaseKind kind);

}  // namespace tarvo::test
