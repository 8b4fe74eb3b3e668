/*
 * Puts a check of the table definition in front of the two general data-sharing builders: a table
 * without a data-sharing number ends the call with nullopt before masterData is handed on, and for
 * other tables the arguments and the builder's result pass through unchanged.
 */
#include "kestrin/breakdown/master_data_sharing.h"

#include "kestrin/core/record_text.h"

namespace kestrin {

std::optional<QString> initialMasterDataSharingRecords(MasterData& masterData,
                                                       const TableDef& table,
                                                       const QString& token) {
    if (!tableHasDataSharingNumber(table)) {
        return std::nullopt;
    }
    return initialDataSharingRecords(masterData, table, token);
}

std::optional<QString> dataSharingInsertForMasterRecord(MasterData& masterData,
                                                        const TableDef& table, const QString& token,
                                                        const QString& key) {
    if (!tableHasDataSharingNumber(table)) {
        return std::nullopt;
    }
    return dataSharingInsertFor(masterData, table, token, key);
}

}  // namespace kestrin
