// Counts of a table's live rows (DeletedFlag 0), worked out from the catalogue, one kept
// statement per table and owner.

#pragma once

#include "kestrin/core/database_object.h"

#include <optional>

namespace kestrin {

// How many live rows the table holds; none when the count can't be taken.
std::optional<qint64> liveRowCount(DatabaseObject& owner, const TableDef& table);

// Whether the table holds a live row; no, with the table's retain failure logged (nothing for a
// continuity table the file lacks), when the count can't be taken.
bool anyLiveRows(DatabaseObject& owner, const TableDef& table);

}  // namespace kestrin
