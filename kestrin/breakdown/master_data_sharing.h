// The data-sharing record builders of master tables whose name the master table list does not
// hold (tblMasterSpecialEquipment runs into the next name there): a record without its table
// number can't be read back, so they write nothing and log it.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/table_def.h"

#include <QString>
#include <optional>

namespace kestrin {

// Every row of the table as scrambled full records; nothing, logged, for a table without number.
std::optional<QString> initialMasterDataSharingRecords(MasterData& masterData,
                                                       const TableDef& table, const QString& token);
// The column part of the row with the key; nothing for a missing row, and nothing, logged, for a
// table without number.
std::optional<QString> dataSharingInsertForMasterRecord(MasterData& masterData,
                                                        const TableDef& table, const QString& token,
                                                        const QString& key);

}  // namespace kestrin
