// The tables of the production's fixed table list that a whole-file write of sharing goes over
// (the purge of a first publish, the new UUID of a cancellation), chosen by a column the file
// holds: their names come from the list, never from outside, so they may stand in SQL text.

#pragma once

#include <sqlite3.h>
#include <QStringList>

namespace kestrin {

// Each listed table once, in list order, that exists in the file with `column`.
QStringList listedTablesWithColumn(sqlite3* database, const char* column);

}  // namespace kestrin
