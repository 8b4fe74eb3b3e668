/*
 * Looks up column metadata by linear scans and bounds-checked indexing, where a column's number is
 * its index in classColumns and a miss gives a sentinel value.
 */
#include "kestrin/core/table_def.h"

namespace kestrin {

qint64 TableDef::columnNumberForColumnName(std::string_view column) const {
    for (size_t i = 0; i < classColumns.size(); ++i) {
        if (column == classColumns[i].name) {
            return static_cast<qint64>(i);
        }
    }
    // Being the largest qint64, this fails the upper bound check in the number lookups below,
    // which then give a null name or ColumnType::None.
    return kColumnNotFound;
}

qint64 TableDef::columnNumberForColumnName(const QString& column) const {
    const QByteArray latin = column.toLatin1();
    // Characters outside Latin-1 don't survive the conversion, so without this round trip an
    // altered name could match a wrong column.
    if (QString::fromLatin1(latin) != column) {
        return kColumnNotFound;
    }
    return columnNumberForColumnName(std::string_view(latin.constData(), latin.size()));
}

QString TableDef::columnNameForColumnNumber(qint64 columnNumber) const {
    if (columnNumber < 0 || columnNumber >= static_cast<qint64>(classColumns.size())) {
        return QString();
    }
    return QString::fromLatin1(classColumns[columnNumber].name);
}

ColumnType TableDef::dataTypeForColumnNumber(qint64 columnNumber) const {
    if (columnNumber < 0 || columnNumber >= static_cast<qint64>(classColumns.size())) {
        return ColumnType::None;
    }
    return classColumns[columnNumber].type;
}

// Searches fileColumns, not classColumns; the result points into the span's own storage.
const ColumnDef* TableDef::fileColumn(std::string_view column) const {
    for (const ColumnDef& def : fileColumns) {
        if (column == def.name) {
            return &def;
        }
    }
    return nullptr;
}

}  // namespace kestrin
