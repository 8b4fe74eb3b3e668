/*
 * Turns the change-log rows that may not have reached the service into a readable list and a set
 * of blob files. The rows are read first, then made into change records, then into tab-separated
 * lines, and only after that is the folder made, so a failure to read leaves nothing on disk. A
 * failure comes back as the result's error with a count of 0. The separate count uses the same row
 * reader but counts log rows, while the writer counts lines, so the two numbers can differ.
 */
#include "kestrin/sharing/kept_unsent_changes.h"

#include "kestrin/core/change_log.h"
#include "kestrin/core/table_def.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/sharing/upload_changes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace kestrin {

namespace {

// A value on one line of the list: its tabs and line ends written as escapes.
QString oneLine(const QString& value) {
    QString line = value;
    // Backslashes are doubled first: done last, this would also double those the other escapes
    // add. A real tab ends as one backslash and a t, a typed backslash and t as two backslashes
    // and a t, so the two stay apart.
    line.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    line.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    line.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return line;
}

QString changeWord(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::Insert:
            return QStringLiteral("added");
        case ChangeKind::Update:
            return QStringLiteral("changed");
        case ChangeKind::Delete:
            return QStringLiteral("deleted");
        case ChangeKind::Restore:
            return QStringLiteral("restored");
    }
    return {};
}

QStringList linesOf(const ChangeRecord& record) {
    // The table may be unknown; the line then has an empty table name, and an ordinary column is
    // given by its number.
    const TableDef* table = SchedulingDatabaseTables::tableDefForTableNumber(record.tableNumber);
    const QString tableName = table ? QString::fromLatin1(table->name) : QString();
    const auto line = [&](const QString& column, const QString& value) {
        return QStringList{
            record.utcDateTime, changeWord(record.kind), tableName, record.recordUUID, column,
            oneLine(value)}
            .join(QLatin1Char('\t'));
    };
    switch (record.kind) {
        case ChangeKind::Insert: {
            // The row's columns that hold something: an empty one says nothing of the change.
            QStringList lines;
            for (const RecordTextColumn& column : record.insertColumns) {
                if (column.value.isEmpty()) {
                    continue;
                }
                lines.append(line(table ? table->columnNameForColumnNumber(column.number)
                                        : QString::number(column.number),
                                  column.value));
            }
            // An insert with nothing but empty columns still gives one line, without column or
            // value, so that the new row is not missing from the list.
            return lines.isEmpty() ? QStringList{line({}, {})} : lines;
        }
        case ChangeKind::Update:
            // The value of a blob update is the blob's name, not its bytes, which ties the line to
            // the file beside the list.
            if (record.isBlobUpdate()) {
                return {line(record.columnNumber == kFileBlobColumnNumber
                                 ? QStringLiteral("FileObject")
                                 : QStringLiteral("Thumbnail"),
                             record.value)};
            }
            return {line(table ? table->columnNameForColumnNumber(record.columnNumber)
                               : QString::number(record.columnNumber),
                         record.value)};
        case ChangeKind::Delete:
        case ChangeKind::Restore:
            return {line({}, {})};
    }
    return {};
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile puts the bytes under the final name only at commit, so a short write leaves no
    // half-written file there.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The rows not known to be sent: those of a batch in flight, then the unsent ones.
std::optional<std::vector<ChangeLogRow>> rowsNotKnownSent(sqlite3* database) {
    const std::optional<InFlightBatch> inFlight = inFlightChangeLogBatch(database);
    const std::optional<std::vector<ChangeLogRow>> unsent = unsentChangeLogRows(database);
    // If either read fails there is no answer at all, since half the rows would pass for the
    // whole.
    if (!inFlight || !unsent) {
        return std::nullopt;
    }
    std::vector<ChangeLogRow> rows = inFlight->rows;
    rows.insert(rows.end(), unsent->begin(), unsent->end());
    return rows;
}

}  // namespace

std::optional<qint64> changesNotKnownSent(Production& production) {
    const std::optional<std::vector<ChangeLogRow>> rows = rowsNotKnownSent(production.database());
    // An empty log gives 0 and an unreadable one gives nothing, so test the optional before using
    // the number.
    return rows ? std::optional<qint64>(static_cast<qint64>(rows->size())) : std::nullopt;
}

KeptUnsentChanges keepUnsentChanges(Production& production, const QString& folder,
                                    const QString& productionName) {
    KeptUnsentChanges kept;
    const std::optional<std::vector<ChangeLogRow>> read = rowsNotKnownSent(production.database());
    if (!read) {
        kept.error = QStringLiteral("the change log could not be read");
        return kept;
    }
    const std::vector<ChangeLogRow>& rows = *read;
    if (rows.empty()) {
        return kept;
    }
    const UploadChanges changes = uploadChangesForRows(production, rows);
    if (!changes.ok()) {
        kept.error = changes.error;
        return kept;
    }
    // The name is escaped too, as a line end in it would split the heading.
    QStringList lines{
        QStringLiteral("Changes to \u201c%1\u201d not sent before its data sharing ended, oldest "
                       "first.")
            .arg(oneLine(productionName)),
        QStringList{QStringLiteral("Time (UTC)"), QStringLiteral("Change"), QStringLiteral("Table"),
                    QStringLiteral("Record"), QStringLiteral("Column"), QStringLiteral("Value")}
            .join(QLatin1Char('\t'))};
    for (const ChangeRecord& record : changes.records) {
        const QStringList recordLines = linesOf(record);
        lines.append(recordLines);
        // Lines are counted, not records: an insert with three filled columns adds 3, a delete
        // adds 1.
        kept.changes += recordLines.size();
    }
    // A folder that exists already is refused, so the recursive removal below does not take older
    // files with it.
    if (QFileInfo::exists(folder) || !QDir().mkpath(folder)) {
        kept.changes = 0;
        kept.error = QStringLiteral("the folder could not be made");
        return kept;
    }
    QDir place(folder);
    bool written = writeWhole(place.filePath(QString::fromLatin1(kUnsentChangesListName)),
                              (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // The blobs' names are keys made for them here, never outside text.
    for (const ChangeFileBlob& blob : changes.blobs) {
        // After the first failed write the remaining blobs are skipped.
        written = written && writeWhole(place.filePath(blob.name), blob.bytes);
    }
    if (!written) {
        // A list without all its blobs would look complete, so the whole folder is removed and the
        // count goes back to 0.
        place.removeRecursively();
        kept.changes = 0;
        kept.error = QStringLiteral("the changes could not be written");
    }
    return kept;
}

}  // namespace kestrin
