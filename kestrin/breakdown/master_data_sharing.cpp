#include "kestrin/breakdown/master_data_sharing.h"

#include "kestrin/core/record_text.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

bool hasTableNumber(const TableDef& table) {
    if (table.number >= 0) {
        return true;
    }
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: %1 has no number in the master table list; no record written")
               .arg(QString::fromLatin1(table.name));
    return false;
}

}  // namespace

std::optional<QString> initialMasterDataSharingRecords(MasterData& masterData,
                                                       const TableDef& table,
                                                       const QString& token) {
    if (!hasTableNumber(table)) {
        return std::nullopt;
    }
    return initialDataSharingRecords(masterData, table, token);
}

std::optional<QString> dataSharingInsertForMasterRecord(MasterData& masterData,
                                                        const TableDef& table, const QString& token,
                                                        const QString& key) {
    if (!hasTableNumber(table)) {
        return std::nullopt;
    }
    return dataSharingInsertFor(masterData, table, token, key);
}

}  // namespace kestrin
