// The check of a received change file against the production it is to change, before anything of
// it is written. A change file comes from outside: every table and column it names must be one
// the catalogue declares for that table's record class, and every value must read as its
// column's type, so that applying it can only write rows of this file's own tables.

#pragma once

#include "kestrin/core/table_def.h"
#include "kestrin/sharing/change_record.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kestrin {

// The saved text of a received date, time or date-time value in its property form; a date-time
// sent as a date alone ("MM/dd/yyyy", as a copy that keeps the column a date sends it) is that
// day's midnight. Nothing when the value doesn't read as the type.
std::optional<QString> savedTextOfChangeValue(const QString& value, ColumnType type);

// "Record <n> of the change file cannot be applied: <reason>. Nothing was changed."
QString changeRecordRefusalText(qsizetype recordNumber, const QString& reason);

// Why the record may not change a row of the table, whatever the database: its key, the columns
// of the table's record class, the values' types, a deleted flag for deletes and restores, and
// blob updates only on `blobTable`, named by UUIDs. Empty when it may.
QString recordRefusalForTable(const ChangeRecord& record, const TableDef& table,
                              const char* blobTable);

// The columns of the production row that a copy logs, and so the only ones another copy may
// change.
const QStringList& sharedProductionColumns();

// Why the record may not be applied to the production with that key; empty when it may.
// `recordNumber` (from 1) names it in the message.
QString changeRecordRefusal(const ChangeRecord& record, qsizetype recordNumber,
                            const QString& productionUUID);

// The first refusal of the records, or empty when every one may be applied.
QString changeRecordsRefusal(const std::vector<ChangeRecord>& records,
                             const QString& productionUUID);

}  // namespace kestrin
