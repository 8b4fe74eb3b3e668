// Placeholder steps of the master open, replaced by the master schema code.

#include "kestrin/core/catalogue.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/statement.h"

namespace kestrin {

// Creates the catalogue's tables marked for the master open, each before its indexes, and raises a
// version number to at least 21; the other two steps do nothing.
void MasterData::verifyTablesInDatabase() {
    for (const TableDef* table : catalogue::tablesOf(DatabaseKind::Master)) {
        if (table->creation != TableCreation::MasterOpen) {
            continue;
        }
        executeStatement(database(), table->createSql);
        for (const IndexDef& index : table->indexes) {
            executeStatement(database(), index.sql);
        }
    }
}

qint64 MasterData::updateMasterDataDatabaseForCurrentVersion(qint64 version) {
    // A newer version is never lowered: 5 gives 21, while 30 comes back as 30.
    return version < 21 ? 21 : version;
}

void MasterData::verifySettingKeys() {}

void MasterData::createDefaultRecords() {}

}  // namespace kestrin
