// The steps of the production file's version ladder as data: one row per statement, in step
// order, with the names and declarations the old program used. Steps whose work is more than a
// statement name a function of the ladder's code.

#pragma once

#include <sqlite3.h>
#include <span>
#include <utility>

namespace kestrin::upgrade {

enum class Op {
    Add,          // ALTER TABLE table ADD COLUMN name text, when the column is missing
    AddNullDate,  // the same; when it was added, the null date is set in every row
    Create,       // the catalogue's CREATE TABLE of `table` and its key index
    Sql,          // one statement
    SqlIfAdded,   // one statement, only when the last Add of the step added its column
    SqlPerKey,    // one statement run once per key, the key bound as its parameter
    Indexes,      // the catalogue's indexes declared as made by this step
    Custom,       // a function of the ladder's code
};

struct UpgradeOp {
    int step;
    Op kind;
    const char* table = nullptr;  // for Custom, the table it rebuilds (when it rebuilds one)
    const char* name = nullptr;
    const char* text = "";
    std::span<const char* const> keys = {};
    bool (*custom)(sqlite3*) = nullptr;
};

std::span<const UpgradeOp> ladder();

bool fillUnitCalendarDates(sqlite3* database);
bool verifyReportDepartmentsSetting(sqlite3* database);
bool recreateDeDupIndex(sqlite3* database);
bool createStripCharactersIndex(sqlite3* database);
bool rebuildStripDepartmentAdditionalCrew(sqlite3* database);
bool rebuildScheduledActor(sqlite3* database);
bool rebuildTable(sqlite3* database, const char* tableName,
                  std::span<const std::pair<const char*, const char*>> renames);

}  // namespace kestrin::upgrade
