// Counts of the live rows of any catalogue table that name a key in one column, for the delete
// guards: a guard must tell "no row" from "could not ask", so that a failing check keeps the
// record in use instead of letting its delete orphan rows that still name it.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/table_def.h"

#include <QString>
#include <optional>

namespace kestrin {

// The number of rows of `table` with DeletedFlag 0 whose class column `column` (the record
// class's column number) equals the value; nothing when SQLite refuses the count. Table and
// column names come from the catalogue only; the value is bound.
std::optional<qint64> liveRowsNaming(DatabaseObject& owner, const TableDef& table, int column,
                                     const QString& value);

// Whether a live row names the value, answering "yes" when the count can't be taken.
bool liveRowsNameOrUnknown(DatabaseObject& owner, const TableDef& table, int column,
                           const QString& value);

}  // namespace kestrin
