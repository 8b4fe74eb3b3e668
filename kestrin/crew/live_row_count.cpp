/*
 * Turns a table definition and a column number into one COUNT statement and gives its result, or
 * no value when a step fails. The yes-or-no form builds on that count and reads a missing value as
 * a row in use.
 */
#include "kestrin/crew/live_row_count.h"

#include "kestrin/core/statement.h"

#include <QByteArray>

namespace kestrin {

std::optional<qint64> liveRowsNaming(DatabaseObject& owner, const TableDef& table, int column,
                                     const QString& value) {
    if (column < 0 || column >= static_cast<int>(table.classColumns.size()) ||
        !table.classColumns[column].isStored()) {
        return std::nullopt;
    }
    // SQL placeholders can stand for values but not for identifiers, so the names are joined into
    // the text.
    const QByteArray sql = QByteArrayLiteral("SELECT COUNT(*) FROM ") + table.name + " WHERE " +
                           table.classColumns[column].name + " = ? AND DeletedFlag = 0";
    Statement statement;
    if (!statement.prepare(owner.database(), std::string_view(sql.constData(), sql.size()))) {
        return std::nullopt;
    }
    statement.bindText(1, value);
    if (statement.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return statement.columnInteger(0);
}

bool liveRowsNameOrUnknown(DatabaseObject& owner, const TableDef& table, int column,
                           const QString& value) {
    // A count of 0 gives false and 3 gives true; no count becomes 1, hence true.
    return liveRowsNaming(owner, table, column, value).value_or(1) > 0;
}

}  // namespace kestrin
