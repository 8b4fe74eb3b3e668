// Schema operations of the master database that the open's steps share: the catalogue's master
// tables by name, creating a table with its indexes, the continuity tables, the repairs of the
// lists that must never be empty, and storing a built-in row under its fixed key.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/table_def.h"

#include <QString>
#include <memory>

namespace kestrin::master_schema {

// The steps of opening a master file, in the order the open runs them.
// Creates the missing tables and adds the missing columns (additive only).
void verifyTablesInDatabase(MasterData& masterData);
// The upgrade ladder from `version`; gives the version reached (never lower than a newer file's).
qint64 updateMasterDataDatabaseForCurrentVersion(MasterData& masterData, qint64 version);
// The built-in records of a new file; gives whether every one was written.
[[nodiscard]] bool createDefaultRecords(MasterData& masterData);
// The setting keys, their built-in holders and shot looks, each made when missing.
void verifySettingKeys(MasterData& masterData);

// A master table of the catalogue by name; every name the schema code uses is declared, so a
// missing one is a programming error and aborts.
const TableDef& masterTable(const char* name);

// Creates the table ("if not exists") with its indexes. A refused statement is logged as
// "Error: %s".
void createTable(sqlite3* database, const TableDef& table);

// `checkDefaultRecordsInMasterCostType` and its two companions: refill the list when its table
// holds no row at all (soft-deleted rows count).
void checkDefaultRecordsInMasterCostType(MasterData& masterData);
void checkDefaultRecordsInMasterDispositionType(MasterData& masterData);
void checkDefaultRecordsInMasterNoteColorCode(MasterData& masterData);

}  // namespace kestrin::master_schema
