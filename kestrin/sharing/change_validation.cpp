/*
 * Decides, without touching a database, whether received records may be applied, and words the
 * reason when one may not; an empty string means accepted. changeRecordsRefusal goes through the
 * records up to the first refusal. For each, changeRecordRefusal finds the table, applies the
 * narrower rule for the production row, then leaves key, kind, columns and values to
 * recordRefusalForTable. ChangeRecordWriter relies on these checks for its column lookups and
 * shares savedTextOfChangeValue, so dates are tested and stored through one conversion.
 */
#include "kestrin/sharing/change_validation.h"

#include "kestrin/core/record.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/sharing/change_file.h"

#include <QSet>
#include <QUuid>
#include <cmath>

namespace kestrin {

namespace {

constexpr qint64 kProductionTableNumber = 0;
constexpr char kAttachmentTable[] = "tblAttachment";

// A UUID with hyphens and no braces has 32 digits and 4 hyphens, 36 characters. The length test
// turns away the braced form, which QUuid also reads, and the null test catches both unreadable
// text and the all-zero UUID.
bool isBlobName(const QString& text) {
    return text.size() == 36 && !QUuid::fromString(text).isNull();
}

// Whether the text reads as a value of the column type, as the applier binds it.
bool valueFitsType(const QString& value, ColumnType type) {
    switch (type) {
        case ColumnType::Text:
            return true;
        // Empty text does not read as a number, so it is refused here and for Real.
        case ColumnType::Integer: {
            bool ok = false;
            value.toLongLong(&ok);
            return ok;
        }
        case ColumnType::Real: {
            bool ok = false;
            const double number = value.toDouble(&ok);
            return ok && std::isfinite(number);
        }
        case ColumnType::Date:
        case ColumnType::Time:
        case ColumnType::DateTime:
            return savedTextOfChangeValue(value, type).has_value();
        // A column type not listed above is refused, although bindValue would bind it as text.
        default:
            return false;
    }
}

// Why one column may not take the value; empty when it may.
QString columnRefusal(const TableDef& table, qint64 column, const QString& value) {
    // The range is tested first because isStored indexes the vector. With 10 class columns,
    // numbers 1 to 9 can pass; 0 is refused, and so are the negative blob pseudo-columns when an
    // insert names them.
    if (column < 1 || column >= static_cast<qint64>(table.classColumns.size()) ||
        !table.classColumns[column].isStored()) {
        return QStringLiteral("%1 has no column number %2")
            .arg(QLatin1String(table.name))
            .arg(column);
    }
    const ClassColumn& definition = table.classColumns[column];
    if (!valueFitsType(value, definition.type)) {
        return QStringLiteral("the value of %1.%2 is not of its type")
            .arg(QLatin1String(table.name), QLatin1String(definition.name));
    }
    return {};
}

// Passing here does not yet accept the record: an allowed column still has its value checked by
// recordRefusalForTable.
QString productionRowRefusal(const ChangeRecord& record, const TableDef& table,
                             const QString& productionUUID) {
    if (record.tableNumber == kProductionTableNumber) {
        if (record.kind != ChangeKind::Update || record.recordUUID != productionUUID ||
            record.isBlobUpdate() ||
            !sharedProductionColumns().contains(
                table.columnNameForColumnNumber(record.columnNumber))) {
            return QStringLiteral(
                "the production row takes only the updates of its shared columns");
        }
    }
    return {};
}

}  // namespace

std::optional<QString> savedTextOfChangeValue(const QString& value, ColumnType type) {
    std::optional<QString> saved =
        dateStringForSavingFromFormat(value, propertyPatternForColumnType(type));
    // A DateTime may also arrive as a date alone, so the date pattern is tried second. Date and
    // Time values must match their own pattern.
    if (!saved && type == ColumnType::DateTime) {
        saved = dateStringForSavingFromFormat(value, QString::fromLatin1(kDatePattern));
    }
    return saved;
}

QString changeRecordRefusalText(qsizetype recordNumber, const QString& reason) {
    // The reason is filled in last, so a percent sign followed by a digit inside it is not taken
    // for a placeholder.
    return QStringLiteral(
               "Record %1 of the change file cannot be applied: %2. Nothing was changed.")
        .arg(recordNumber)
        .arg(reason);
}

QString recordRefusalForTable(const ChangeRecord& record, const TableDef& table,
                              const char* blobTable) {
    // Only the length of the key is limited, to 1 through 100 characters; it need not read as a
    // UUID.
    if (record.recordUUID.isEmpty() || record.recordUUID.size() > kMaxChangeKeyLength) {
        return QStringLiteral("its record key is empty or too long");
    }
    switch (record.kind) {
        case ChangeKind::Delete:
        case ChangeKind::Restore:
            // The writer carries out both kinds by setting DeletedFlag, so a table without that
            // column cannot take them.
            return table.fileColumn("DeletedFlag")
                       ? QString()
                       : QStringLiteral("%1 has no deleted flag").arg(QLatin1String(table.name));
        case ChangeKind::Insert: {
            QSet<qint64> seen;
            for (const RecordTextColumn& column : record.insertColumns) {
                // The writer lists the columns as given, so a repeated number would name one
                // column twice in the INSERT. An insert without columns passes.
                if (seen.contains(column.number)) {
                    return QStringLiteral("its insert names column %1 twice").arg(column.number);
                }
                seen.insert(column.number);
                const QString reason = columnRefusal(table, column.number, column.value);
                if (!reason.isEmpty()) {
                    return reason;
                }
            }
            return {};
        }
        case ChangeKind::Update:
            break;
    }
    if (record.isBlobUpdate()) {
        // Compares the names' characters, not the pointers. A null blobTable matches no table
        // name, so it refuses all blob updates.
        if (qstrcmp(table.name, blobTable) != 0) {
            return QStringLiteral("%1 holds no blobs").arg(QLatin1String(table.name));
        }
        return isBlobName(record.value) ? QString() : QStringLiteral("its blob name is not a UUID");
    }
    return columnRefusal(table, record.columnNumber, record.value);
}

const QStringList& sharedProductionColumns() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList columns = {
        QStringLiteral("Title"),
        QStringLiteral("Subtitle"),
        QStringLiteral("ProductionCompanyLocationUUID"),
        QStringLiteral("FileCreatorRegisteredFlag"),
        QStringLiteral("ScriptedSceneCount"),
        QStringLiteral("ScriptedEighths"),
        QStringLiteral("ProductionType"),
    };
    return columns;
}

QString changeRecordRefusal(const ChangeRecord& record, qsizetype recordNumber,
                            const QString& productionUUID) {
    const TableDef* table = SchedulingDatabaseTables::tableDefForTableNumber(record.tableNumber);
    if (!table) {
        return changeRecordRefusalText(
            recordNumber, QStringLiteral("there is no table number %1").arg(record.tableNumber));
    }
    // Runs first so that a forbidden change to the production row gets this reason rather than one
    // about its columns or value.
    QString reason = productionRowRefusal(record, *table, productionUUID);
    if (reason.isEmpty()) {
        reason = recordRefusalForTable(record, *table, kAttachmentTable);
    }
    return reason.isEmpty() ? QString() : changeRecordRefusalText(recordNumber, reason);
}

// Meant to finish before the first write, since its message says that nothing was changed. An
// empty list is accepted.
QString changeRecordsRefusal(const std::vector<ChangeRecord>& records,
                             const QString& productionUUID) {
    for (size_t i = 0; i < records.size(); ++i) {
        QString reason =
            changeRecordRefusal(records[i], static_cast<qsizetype>(i) + 1, productionUUID);
        if (!reason.isEmpty()) {
            return reason;
        }
    }
    return {};
}

}  // namespace kestrin
