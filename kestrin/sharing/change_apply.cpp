#include "kestrin/sharing/change_apply.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/sharing/change_validation.h"
#include "kestrin/sharing/script_relink.h"

#include <QHash>
#include <memory>
#include <string>
#include <unordered_map>

namespace kestrin {

namespace {

constexpr char kRecordBatch[] =
    "UPDATE tblProduction SET LastDataSharingBatchIDDownloaded=? WHERE ProductionUUID=?";

using BlobsByName = QHash<QString, const QByteArray*>;

// Binds the value as its column type stores it; the validation has read it as that type.
void bindValue(Statement& statement, int parameter, ColumnType type, const QString& value) {
    switch (type) {
        case ColumnType::Integer:
            statement.bindInteger(parameter, value.toLongLong());
            return;
        case ColumnType::Real:
            statement.bindDouble(parameter, static_cast<float>(value.toDouble()));
            return;
        case ColumnType::Date:
        case ColumnType::Time:
        case ColumnType::DateTime:
            statement.bindText(
                parameter, dateStringForSavingFromFormat(value, propertyPatternForColumnType(type))
                               .value_or(QLatin1String(kNullDate)));
            return;
        default:
            statement.bindText(parameter, value);
            return;
    }
}

class RecordApplier {
public:
    RecordApplier(sqlite3* database, const BlobsByName& blobs)
        : m_database(database), m_blobs(blobs) {}

    // Writes the record; false when a statement failed. `changed` tells whether a row changed.
    bool apply(const TableDef& table, const ChangeRecord& record, bool* changed) {
        *changed = false;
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
        if (record.isBlobUpdate()) {
            return updateBlob(table, record, changed);
        }
        const ClassColumn& column = table.classColumns[record.columnNumber];
        Statement* statement = prepared(std::string("UPDATE ") + table.name + " SET " +
                                        column.name + "=? WHERE " + table.keyColumn() + "=?");
        if (!statement) {
            return false;
        }
        bindValue(*statement, 1, column.type, record.value);
        statement->bindText(2, record.recordUUID);
        return finish(*statement, changed);
    }

private:
    // The statement of the text, prepared on first use and kept for the file's later records;
    // null (logged) when it does not prepare.
    Statement* prepared(const std::string& sql) {
        std::unique_ptr<Statement>& statement = m_statements[sql];
        if (!statement) {
            statement = std::make_unique<Statement>();
            if (!statement->prepare(m_database, sql)) {
                m_statements.erase(sql);
                unpreparedWriteOutcome(m_database);  // logs it
                return nullptr;
            }
        }
        statement->reset();
        return statement.get();
    }

    bool finish(Statement& statement, bool* changed) {
        const int result = statement.step();
        statement.reset();
        if (writeOutcome(m_database, result) != WriteOutcome::Written) {
            return false;
        }
        *changed = sqlite3_changes(m_database) > 0;
        return true;
    }

    // A statement whose one parameter is the record's key.
    bool run(const std::string& sql, const ChangeRecord& record, bool* changed) {
        Statement* statement = prepared(sql);
        if (!statement) {
            return false;
        }
        statement->bindText(1, record.recordUUID);
        return finish(*statement, changed);
    }

    // A row already there is left as it is.
    bool insert(const TableDef& table, const ChangeRecord& record, bool* changed) {
        Statement* existing = prepared(table.selectKeyByKeySql);
        if (!existing) {
            return false;
        }
        existing->bindText(1, record.recordUUID);
        const int found = existing->step();
        existing->reset();
        if (found == SQLITE_ROW) {
            return true;
        }
        if (found != SQLITE_DONE) {
            return writeOutcome(m_database, found) == WriteOutcome::Written;
        }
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
        int parameter = 2;
        for (const RecordTextColumn& column : record.insertColumns) {
            bindValue(*statement, parameter++, table.classColumns[column.number].type,
                      column.value);
        }
        return finish(*statement, changed);
    }

    bool updateBlob(const TableDef& table, const ChangeRecord& record, bool* changed) {
        const bool file = record.columnNumber == kFileBlobColumnNumber;
        Statement* found =
            prepared(std::string("UPDATE ") + table.name + " SET " +
                     (file ? "FileObject" : "Thumbnail") + "=? WHERE " + table.keyColumn() + "=?");
        if (!found) {
            return false;
        }
        Statement& statement = *found;
        const QByteArray* bytes = m_blobs.value(record.value);
        if (bytes && !bytes->isEmpty()) {
            sqlite3_bind_blob64(statement.handle(), 1, bytes->constData(),
                                static_cast<sqlite3_uint64>(bytes->size()), SQLITE_TRANSIENT);
        } else {
            statement.bindNull(1);
        }
        statement.bindText(2, record.recordUUID);
        return finish(statement, changed);
    }

    sqlite3* m_database;
    const BlobsByName& m_blobs;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_statements;
};

// Why the blobs cannot serve the file's blob updates; empty when they can.
QString blobRefusal(const ParsedChangeFile& file, const BlobsByName& blobs) {
    for (const QString& name : file.blobNames()) {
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

}  // namespace

ChangeApplyResult applyChangeFile(const QString& productionPath, const ParsedChangeFile& file,
                                  qint64 batchNumber, const std::vector<ChangeFileBlob>& blobs) {
    ChangeApplyResult result;
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    Connection connection;
    QString openError;
    if (!connection.open(productionPath, Connection::Mode::ReadWrite, &openError)) {
        result.error = QStringLiteral("The production file could not be opened: %1").arg(openError);
        return result;
    }
    const std::unique_ptr<Production> production =
        Production::openWithDatabase(connection.handle());
    if (production->productionUUID().isEmpty()) {
        result.error = QStringLiteral("The file holds no production.");
        return result;
    }
    BlobsByName blobsByName;
    for (const ChangeFileBlob& blob : blobs) {
        blobsByName.insert(blob.name, &blob.bytes);
    }
    result.error = changeRecordsRefusal(file.records, production->productionUUID());
    if (result.error.isEmpty()) {
        result.error = blobRefusal(file, blobsByName);
    }
    if (!result.error.isEmpty()) {
        return result;
    }

    const std::vector<EpisodeLatestRevision> revisionsBefore =
        latestRevisionsOfArrivingEpisodes(*production, file.records);
    UnitOfWork work(*production);
    RecordApplier applier(connection.handle(), blobsByName);
    for (const ChangeRecord& record : file.records) {
        const TableDef& table =
            *SchedulingDatabaseTables::tableDefForTableNumber(record.tableNumber);
        bool changed = false;
        if (!work.check(applier.apply(table, record, &changed))) {
            break;
        }
        if (changed) {
            ++result.recordsApplied;
            const QString name = QString::fromLatin1(table.name);
            if (!result.changedTables.contains(name)) {
                result.changedTables << name;
            }
            result.scriptRevisionArrived |= record.kind == ChangeKind::Insert &&
                                            record.tableNumber == ScriptRevision::tableDef().number;
        }
    }
    if (work.ok() && result.scriptRevisionArrived) {
        // Records read before the apply no longer hold what the rows do.
        production->removeAllObjects();
        work.check(relinkScriptPartsOfNewRevisions(*production, revisionsBefore, work));
    }
    if (work.ok()) {
        Statement batch;
        const bool prepared = batch.prepare(connection.handle(), kRecordBatch);
        batch.bindInteger(1, batchNumber);
        batch.bindText(2, production->productionUUID());
        work.check(prepared &&
                   rowWriteOutcome(connection.handle(), batch.step(), "tblProduction",
                                   production->productionUUID()) == WriteOutcome::Written);
    }
    if (!work.commit()) {
        ChangeApplyResult failed;
        failed.error = QStringLiteral("The changes could not be written (%1). Nothing was changed.")
                           .arg(sqliteMessage(connection.handle()));
        return failed;
    }
    return result;
}

}  // namespace kestrin
