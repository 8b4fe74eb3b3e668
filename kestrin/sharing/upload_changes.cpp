/*
 * Turns change-log rows into the records and blobs of an upload. Each row is resolved to a change
 * kind and a table, and the values it sends are then read from the database under one read
 * snapshot. The rows come from the caller or, for a file given by path, from that file's unsent
 * log rows; both ways end in uploadChangesForRows. A row that cannot be resolved yields no record,
 * but its ID is still listed.
 */
#include "kestrin/sharing/upload_changes.h"

#include "kestrin/core/blob_columns.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/production.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/logging.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include <QHash>
#include <memory>
#include <optional>

namespace kestrin {

namespace {

constexpr char kSelectFileBlob[] = "SELECT FileObject FROM tblAttachment WHERE AttachmentUUID=?";
constexpr char kSelectThumbnail[] = "SELECT Thumbnail FROM tblAttachment WHERE AttachmentUUID=?";

std::optional<ChangeKind> kindOfLogRow(const QString& changeType) {
    if (changeType == QLatin1String("I")) {
        return ChangeKind::Insert;
    }
    // A `B` row is sent as an ordinary update. A type outside these four gives no kind, and the
    // row then yields no record.
    if (changeType == QLatin1String("U") || changeType == QLatin1String("B")) {
        return ChangeKind::Update;
    }
    if (changeType == QLatin1String("D")) {
        return ChangeKind::Delete;
    }
    return std::nullopt;
}

// The record of one row, with the blob it sends; nothing when the row has nothing to send.
// What the rows of one file share: the reader's statements and the numbers of the tables met.
struct RowContext {
    DatabaseObject& production;
    RecordTextReader reader;
    QHash<QString, qint64> tableNumbers;

    // Looks each name up once per context. A name without a table is remembered too, so
    // kColumnNotFound is also answered from the hash the next time.
    qint64 tableNumber(const QString& tableName) {
        const auto found = tableNumbers.constFind(tableName);
        if (found != tableNumbers.constEnd()) {
            return *found;
        }
        return tableNumbers[tableName] = SchedulingDatabaseTables::tableNumberForTable(tableName);
    }
};

std::optional<ChangeRecord> recordForRow(RowContext& context, const ChangeLogRow& row,
                                         std::vector<ChangeFileBlob>& blobs) {
    DatabaseObject& production = context.production;
    const std::optional<ChangeKind> kind = kindOfLogRow(row.changeType);
    const qint64 tableNumber = context.tableNumber(row.tableName);
    const TableDef* table = kind && tableNumber != kColumnNotFound
                                ? SchedulingDatabaseTables::tableDefForTableNumber(tableNumber)
                                : nullptr;
    if (!table) {
        return std::nullopt;
    }
    ChangeRecord record;
    record.kind = *kind;
    record.utcDateTime =
        dateStringForDisplayWithFormat(row.utcDateTime, QLatin1String(kDateTimePattern))
            .value_or(QString());
    record.tableNumber = tableNumber;
    record.recordUUID = row.recordUUID;
    switch (record.kind) {
        case ChangeKind::Delete:
            record.deleteGroupUUID = row.deleteGroupUUID;
            return record;
        case ChangeKind::Insert: {
            auto columns = context.reader.insertColumns(*table, row.recordUUID);
            if (!columns) {
                return std::nullopt;
            }
            record.insertColumns = std::move(*columns);
            return record;
        }
        case ChangeKind::Update:
        // Both kinds go on to the single column that the row names; kindOfLogRow itself does not
        // produce Restore.
        case ChangeKind::Restore:
            break;
    }
    const qint64 column = table->columnNumberForColumnName(row.columnName);
    if (column == kColumnNotFound) {
        return std::nullopt;
    }
    const ColumnType type = table->dataTypeForColumnNumber(column);
    if (type == ColumnType::FileBlob || type == ColumnType::ThumbnailBlob) {
        const bool file = type == ColumnType::FileBlob;
        // A blob column is sent under a fixed number instead of its number in the table. Its value
        // is a fresh UUID that is also stored with the bytes in `blobs`, which ties the record to
        // its blob.
        record.columnNumber = file ? kFileBlobColumnNumber : kThumbnailBlobColumnNumber;
        record.value = stringWithUUID();
        // A row without the blob sends an empty one: the receiver then holds none either.
        blobs.push_back(
            {record.value,
             readBlobColumn(&production, file ? kSelectFileBlob : kSelectThumbnail, row.recordUUID)
                 .value_or(QByteArray())});
        return record;
    }
    // The log row gives only the column's name; the value is the one the record holds now. Two
    // update rows for the same column of a record therefore send the same value twice.
    const std::optional<QString> value =
        context.reader.columnValue(*table, row.columnName, row.recordUUID);
    if (!value) {
        return std::nullopt;
    }
    record.columnNumber = column;
    record.value = *value;
    return record;
}

}  // namespace

UploadChanges uploadChangesForRows(DatabaseObject& production,
                                   const std::vector<ChangeLogRow>& rows) {
    UploadChanges changes;
    // Every row's values under one lock of the file, instead of one a statement.
    const ReadSnapshot snapshot(production.database());
    RowContext context{production, RecordTextReader(production), {}};
    for (const ChangeLogRow& row : rows) {
        // Added before the row is resolved: three rows of which one yields no record give 3 IDs
        // and 2 records, so the two lists cannot be matched by index.
        changes.rowIDs.push_back(row.id);
        if (std::optional<ChangeRecord> record = recordForRow(context, row, changes.blobs)) {
            changes.records.push_back(std::move(*record));
        }
    }
    return changes;
}

UploadChanges uploadChangesFromFile(const QString& productionPath) {
    Connection connection;
    QString error;
    if (!connection.open(productionPath, Connection::Mode::ReadOnly, &error)) {
        UploadChanges changes;
        changes.error = QStringLiteral("The production file could not be opened: %1").arg(error);
        return changes;
    }
    // The production works on the connection's handle, so the connection is declared first and is
    // destroyed last.
    const std::unique_ptr<Production> production =
        Production::openWithDatabase(connection.handle());
    // The rows and the values they send, as one state of the file.
    const ReadSnapshot snapshot(connection.handle());
    // uploadChangesForRows takes a snapshot of its own, but only after this read of the log; the
    // outer one is what keeps the log and the values together.
    const std::optional<std::vector<ChangeLogRow>> rows = unsentChangeLogRows(connection.handle());
    if (!rows) {
        UploadChanges changes;
        changes.error = QStringLiteral("The change log could not be read.");
        return changes;
    }
    return uploadChangesForRows(*production, *rows);
}

}  // namespace kestrin
