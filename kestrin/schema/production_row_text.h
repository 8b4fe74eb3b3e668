// The data-sharing record text of the production row, which lives in the Production object's own
// properties rather than in a record: one column's value, and the row as a full record.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <optional>

namespace kestrin {

// The current value of one column of the production row in record-text form; nothing for a name
// that is not a column of tblProduction.
std::optional<QString> columnValueForProduction(const Production& production,
                                                const QString& columnName);
// The row as a full record, scrambled and followed by the scrambled record end.
QString initialProductionDataSharingRecords(const Production& production, const QString& token);

}  // namespace kestrin
