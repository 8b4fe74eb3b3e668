/*
 * Checks that the blobs a change file needs are at hand, then turns its records into bound SQL
 * statements and runs them in order. applyAll hands each record to apply, which picks the
 * statement by kind; prepared supplies it from a cache keyed by the SQL text, and finish steps it
 * and reports whether a row was hit. Table and column names come from the TableDef, while values
 * travel as parameters. Column numbers index classColumns unchecked here, so recordRefusalForTable
 * must have accepted a record before it is applied.
 */
#include "kestrin/sharing/change_record_writer.h"

#include "kestrin/core/record.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/sharing/change_validation.h"

#include <sqlite3.h>

namespace kestrin {

namespace {

// Binds the value as its column type stores it; the validation has read it as that type.
void bindValue(Statement& statement, int parameter, ColumnType type, const QString& value) {
    switch (type) {
        case ColumnType::Integer:
            statement.bindInteger(parameter, value.toLongLong());
            return;
        case ColumnType::Real:
            // The cast leaves the value with float precision, so "0.1" is stored as about
            // 0.10000000149.
            statement.bindDouble(parameter, static_cast<float>(value.toDouble()));
            return;
        case ColumnType::Date:
        case ColumnType::Time:
        case ColumnType::DateTime:
            // Uses the same conversion that valueFitsType tested, so a validated value has a saved
            // form and the null date stays a fallback.
            statement.bindText(
                parameter, savedTextOfChangeValue(value, type).value_or(QLatin1String(kNullDate)));
            return;
        default:
            statement.bindText(parameter, value);
            return;
    }
}

}  // namespace

// The map points into the vector's elements and copies no bytes, so the vector must outlive the
// map unchanged. When two blobs share a name, the later one replaces the earlier.
ChangeBlobsByName changeBlobsByName(const std::vector<ChangeFileBlob>& blobs) {
    ChangeBlobsByName byName;
    for (const ChangeFileBlob& blob : blobs) {
        byName.insert(blob.name, &blob.bytes);
    }
    return byName;
}

QString changeBlobsRefusal(const ParsedChangeFile& file, const ChangeBlobsByName& blobs) {
    for (const QString& name : file.blobNames()) {
        // A name the map lacks yields a null pointer, whereas a blob that arrived empty yields a
        // pointer to an empty array and passes.
        const QByteArray* bytes = blobs.value(name);
        if (!bytes) {
            return QStringLiteral(
                       "The blob %1 of the change file did not arrive. Nothing was "
                       "changed.")
                .arg(name);
        }
        if (bytes->size() > kMaxChangeBlobBytes) {
            return QStringLiteral(
                       "The blob %1 of the change file is larger than %2 bytes. "
                       "Nothing was changed.")
                .arg(name)
                .arg(kMaxChangeBlobBytes);
        }
    }
    return {};
}

// Keeps a reference to the blob map, which must therefore live as long as the writer.
ChangeRecordWriter::ChangeRecordWriter(sqlite3* database, const ChangeBlobsByName& blobs)
    : m_database(database), m_blobs(blobs) {}

// Defined here because destroying the cached statements needs the full Statement type, which the
// header only declares.
ChangeRecordWriter::~ChangeRecordWriter() = default;

bool ChangeRecordWriter::apply(const TableDef& table, const ChangeRecord& record, bool* changed) {
    *changed = false;
    // Cleared for each record, so that failedToPrepare speaks of the latest apply alone.
    m_unprepared = false;
    switch (record.kind) {
        case ChangeKind::Insert:
            return insert(table, record, changed);
        case ChangeKind::Delete:
            return run(std::string("UPDATE ") + table.name + " SET DeletedFlag = 1 WHERE " +
                           table.keyColumn() + "=?",
                       record, changed);
        case ChangeKind::Restore:
            return run(std::string("UPDATE ") + table.name + " SET DeletedFlag = 0 WHERE " +
                           table.keyColumn() + "=?",
                       record, changed);
        case ChangeKind::Update:
            break;
    }
    // Must come before the lookup below: the pseudo-columns are -999 and -998, which would index
    // outside classColumns.
    if (record.isBlobUpdate()) {
        return updateBlob(table, record, changed);
    }
    const ClassColumn& column = table.classColumns[record.columnNumber];
    Statement* statement = prepared(std::string("UPDATE ") + table.name + " SET " + column.name +
                                    "=? WHERE " + table.keyColumn() + "=?");
    if (!statement) {
        return false;
    }
    bindValue(*statement, 1, column.type, record.value);
    statement->bindText(2, record.recordUUID);
    return finish(*statement, changed);
}

// The returned counts cover the records written before a failure too, so a caller learns from the
// unit of work, not from them, whether all went through.
ChangeRecordWriter::Changes ChangeRecordWriter::applyAll(
    UnitOfWork& work, const std::vector<ChangeRecord>& records,
    const std::function<const TableDef&(qint64 tableNumber)>& tableFor,
    const std::function<void(const ChangeRecord&)>& changed,
    const std::function<void(qint64 number)>& reading) {
    Changes changes;
    qint64 number = 0;
    for (const ChangeRecord& record : records) {
        if (reading) {
            reading(++number);
        }
        const TableDef& table = tableFor(record.tableNumber);
        bool rowChanged = false;
        if (!work.check(apply(table, record, &rowChanged))) {
            break;
        }
        if (rowChanged) {
            ++changes.records;
            const QString name = QString::fromLatin1(table.name);
            if (!changes.tables.contains(name)) {
                changes.tables << name;
            }
            if (changed) {
                changed(record);
            }
        }
    }
    return changes;
}

// Null (logged) when the text does not prepare.
Statement* ChangeRecordWriter::prepared(const std::string& sql) {
    // The entry owns its Statement through a pointer, so a returned Statement stays valid when
    // later entries make the map grow.
    std::unique_ptr<Statement>& statement = m_statements[sql];
    if (!statement) {
        statement = std::make_unique<Statement>();
        if (!statement->prepare(m_database, sql)) {
            // Drops the empty entry just created, so a later record with the same SQL tries to
            // prepare it again. The reference above is dead from here on.
            m_statements.erase(sql);
            m_unprepared = true;
            unpreparedWriteOutcome(m_database);  // logs it
            return nullptr;
        }
    }
    // A cached statement may still carry the previous record's values, so callers bind every
    // parameter anew before stepping.
    statement->reset();
    return statement.get();
}

// SQLite counts the rows an UPDATE matches, even if the new value equals the old one. Deleting a
// row that is already soft-deleted thus reports a change, while a key that matches no row succeeds
// with changed false.
bool ChangeRecordWriter::finish(Statement& statement, bool* changed) {
    const int result = statement.step();
    statement.reset();
    if (writeOutcome(m_database, result) != WriteOutcome::Written) {
        return false;
    }
    *changed = sqlite3_changes(m_database) > 0;
    return true;
}

// A statement whose one parameter is the record's key.
bool ChangeRecordWriter::run(const std::string& sql, const ChangeRecord& record, bool* changed) {
    Statement* statement = prepared(sql);
    if (!statement) {
        return false;
    }
    statement->bindText(1, record.recordUUID);
    return finish(*statement, changed);
}

// A row already there is left as it is.
bool ChangeRecordWriter::insert(const TableDef& table, const ChangeRecord& record, bool* changed) {
    Statement* existing = prepared(table.selectKeyByKeySql);
    if (!existing) {
        return false;
    }
    existing->bindText(1, record.recordUUID);
    const int found = existing->step();
    // Ends the lookup before anything is written, so that no read stays open on the table.
    existing->reset();
    if (found == SQLITE_ROW) {
        return true;
    }
    if (found != SQLITE_DONE) {
        return writeOutcome(m_database, found) == WriteOutcome::Written;
    }
    // The column list follows the record's own order, so inserts naming the same columns in the
    // same order share one cached statement. With columns 1 and 3 the text has three placeholders:
    // the key, then the two values. A record without columns inserts the key alone.
    std::string columns = table.keyColumn();
    std::string parameters = "?";
    for (const RecordTextColumn& column : record.insertColumns) {
        columns += std::string(",") + table.classColumns[column.number].name;
        parameters += ",?";
    }
    Statement* statement = prepared(std::string("INSERT INTO ") + table.name + " (" + columns +
                                    ") VALUES (" + parameters + ")");
    if (!statement) {
        return false;
    }
    statement->bindText(1, record.recordUUID);
    // Parameter 1 is the key, so the values start at 2. This loop must walk insertColumns in the
    // same order as the one that built the text, or values would land in the wrong columns.
    int parameter = 2;
    for (const RecordTextColumn& column : record.insertColumns) {
        bindValue(*statement, parameter++, table.classColumns[column.number].type, column.value);
    }
    return finish(*statement, changed);
}

// An empty blob is stored as none.
bool ChangeRecordWriter::updateBlob(const TableDef& table, const ChangeRecord& record,
                                    bool* changed) {
    // apply sends only the two blob pseudo-columns here, so whatever is not the file column is the
    // thumbnail.
    const bool file = record.columnNumber == kFileBlobColumnNumber;
    Statement* statement =
        prepared(std::string("UPDATE ") + table.name + " SET " +
                 (file ? "FileObject" : "Thumbnail") + "=? WHERE " + table.keyColumn() + "=?");
    if (!statement) {
        return false;
    }
    const QByteArray* bytes = m_blobs.value(record.value);
    // A name absent from the map also ends as NULL and would clear the stored blob, which is why
    // changeBlobsRefusal has to run before the records are applied.
    if (bytes && !bytes->isEmpty()) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the cached statement never depends
        // on the lifetime of the caller's bytes.
        sqlite3_bind_blob64(statement->handle(), 1, bytes->constData(),
                            static_cast<sqlite3_uint64>(bytes->size()), SQLITE_TRANSIENT);
    } else {
        statement->bindNull(1);
    }
    statement->bindText(2, record.recordUUID);
    return finish(*statement, changed);
}

}  // namespace kestrin
