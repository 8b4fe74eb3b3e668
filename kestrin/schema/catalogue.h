// Look-ups over the generated catalogue: a table by name, by record class and by data-sharing
// number. Names and numbers that come from outside (change files, received numbers) are resolved
// here and nowhere else, so only declared tables and columns ever reach SQL.

#pragma once

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/table_def.h"

#include <QString>
#include <vector>

namespace kestrin::catalogue {

// The table of that name in one database; null for an unknown name.
const TableDef* tableNamed(DatabaseKind database, const QString& tableName);
inline const TableDef* tableNamed(DatabaseKind database, const char* tableName) {
    return tableNamed(database, QString::fromLatin1(tableName));
}
const TableDef* tableForClass(const QString& className);
// The table of a data-sharing number in one database; null for an unknown number.
const TableDef* tableNumbered(DatabaseKind database, qint64 number);
// The tables of one database in catalogue order.
std::vector<const TableDef*> tablesOf(DatabaseKind database);

}  // namespace kestrin::catalogue
