// One integer column of many rows of a table written by one bound statement over the rows' keys,
// for an operation that renumbers thousands of rows at once, in place of a record save per row.
// The file, its change log and the cached records end as saves of those records would leave them.

#pragma once

#include "kestrin/core/table_def.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>
#include <vector>

namespace kestrin {

// A row's key and the value its column takes.
struct KeyedInteger {
    QString key;
    qint64 value = 0;
};

// In the unit, each row of `rows` (the rows whose value changes, each key once) takes its value
// in the integer column, all in one UPDATE over a JSON object of keys and values. When the owner
// is published each row is logged as a "U" change of the column, in the order given. A cached
// record of a key takes the value as its stored one and is touched in the unit, so that a
// rollback reads it again. A key without a row fails the write (logged), as a save that finds no
// row does. Whether the unit is still whole.
bool writeIntegerColumnOfRows(UnitOfWork& work, const TableDef& table, int column,
                              const std::vector<KeyedInteger>& rows);

}  // namespace kestrin
