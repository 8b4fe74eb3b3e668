// Small helpers of the schema code: questions about what a file holds (tables, columns, indexes),
// running one schema statement with its result. Names asked about are bound, or are the catalogue's
// own names, never outside text.

#pragma once

#include "kestrin/core/table_def.h"

#include <sqlite3.h>
#include <QString>
#include <optional>
#include <string_view>

namespace kestrin::schema {

bool tableExists(sqlite3* database, const char* table);
bool columnExists(sqlite3* database, const char* table, const char* column);
bool indexExists(sqlite3* database, const char* index);
// Whether the table (a catalogue name) holds any row; nothing when it can't be read.
std::optional<bool> tableHasRows(sqlite3* database, const char* table);

// Runs one statement; gives whether it finished. A failure is logged as "Error: %s" when asked.
bool run(sqlite3* database, std::string_view sql, bool logFailure = true);

// A production table of the catalogue by name; every name the schema code uses is declared, so
// a missing one is a programming error and aborts.
const TableDef& productionTable(const char* name);
// The index of that name declared with any production table; null when none.
const IndexDef* productionIndex(const char* name);

// "ALTER TABLE <table> ADD COLUMN <column> <declaration>" for a column the file lacks. Gives
// whether the column is there afterwards; `added` tells whether this call added it.
bool addColumnIfMissing(sqlite3* database, const char* table, const char* column,
                        std::string_view declaration, bool* added = nullptr);

// Creates a missing table in its current layout: every column of the catalogue in file order, so
// that the columns later steps would add to a new, empty table are there from the start (the file
// ends the same, without a schema rewrite per added column). Gives whether the table exists.
bool createTableInCurrentLayout(sqlite3* database, const TableDef& table);

}  // namespace kestrin::schema
