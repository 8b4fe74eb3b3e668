// The data-sharing record text of the production row, whose columns are the Production object's
// own properties: one column's stored value, and the row as a full record.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <optional>

namespace kestrin {

// The value of one column of the production's row as the file holds it, in record-text form;
// nothing for a name that is not a column of tblProduction or a file without the row.
std::optional<QString> columnValueForProduction(Production& production, const QString& columnName);
// The row as a full record made of the production's properties, scrambled and followed by the
// scrambled record end.
QString initialProductionDataSharingRecords(const Production& production, const QString& token);

}  // namespace kestrin
