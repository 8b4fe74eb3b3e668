// Records of master-data change files for tests: one column of a master table's row updated.

#pragma once

#include "kestrin/schema/master_database_tables.h"
#include "kestrin/sharing/change_record.h"

namespace tarvo::test {

// The update of column `column` (a number of the table's record class, or a blob pseudo-column)
// of the row `key` of the master table named `table`.
inline kestrin::ChangeRecord masterUpdate(const char* table, const QString& key, qint64 column,
                                          const QString& value) {
    kestrin::ChangeRecord record;
    record.kind = kestrin::ChangeKind::Update;
    record.tableNumber =
        kestrin::MasterDatabaseTables::tableNumberForTable(QString::fromLatin1(table));
    record.recordUUID = key;
    record.columnNumber = column;
    record.value = value;
    return record;
}

}  // namespace tarvo::test
