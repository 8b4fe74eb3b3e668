// The master tables' numbers of data sharing: a fixed list of 41 names whose positions number the
// tables in master-data records, with the look-ups between names, numbers and column numbers. The
// list keeps its two odd entries: 24 names a table no file has, and 35 runs two table names into
// one text, so neither of those two tables has a number. A class without instances.

#pragma once

#include "kestrin/core/table_def.h"

#include <QString>
#include <QStringList>

namespace kestrin {

class MasterDatabaseTables {
public:
    MasterDatabaseTables() = delete;

    // `tablesList`: the 41 names in number order.
    static const QStringList& tablesList();
    // The position of the name (exact, case-sensitive); kColumnNotFound when it is no entry.
    static qint64 tableNumberForTable(const QString& tableName);
    // The entry at that position; the empty text (logged) outside 0..40.
    static QString tableNameForTableNumber(qint64 tableNumber);
    // The catalogue table of a received number: null (logged) for a number outside the list and
    // for an entry that names no table of the file (24, 35). Only what this gives reaches SQL.
    static const TableDef* tableDefForTableNumber(qint64 tableNumber);
    // The column's number in the record class of a listed
    // table; kColumnNotFound for a table without a class or a column the class doesn't list.
    static qint64 columnNumberForTable(const QString& tableName, const QString& columnName);
    // The column name of a received table and column number; the empty text (logged) when either
    // is unknown.
    static QString columnNameForTable(qint64 tableNumber, qint64 columnNumber);
};

}  // namespace kestrin
