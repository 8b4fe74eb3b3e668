#include "kestrin/sharing/master_change_apply.h"

#include "kestrin/core/master_data.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/schema/master_database_tables.h"
#include "kestrin/sharing/change_record_writer.h"
#include "kestrin/sharing/change_validation.h"
#include "kestrin/sharing/sharing_changes.h"

#include <sqlite3.h>

#include <optional>

namespace kestrin {

namespace {

constexpr char kMasterAttachmentTable[] = "tblMasterAttachment";
constexpr char kRecordMasterBatch[] = "UPDATE tblMasterData SET LastDataSharingBatchIDDownloaded=?";

// A table the file may change: one with a record class (not tblMasterData itself).
const TableDef* changeableMasterTable(qint64 tableNumber) {
    const TableDef* table = MasterDatabaseTables::tableDefForTableNumber(tableNumber);
    return table && table->hasRecordClass() && !table->classColumns.empty() ? table : nullptr;
}

// Why the record may not change a master table, whatever its blob; empty when it may.
QString masterTableRefusal(const ChangeRecord& record) {
    const TableDef* table = changeableMasterTable(record.tableNumber);
    if (!table) {
        return QStringLiteral("there is no master table number %1").arg(record.tableNumber);
    }
    return recordRefusalForTable(record, *table, kMasterAttachmentTable);
}

// Why the record may not be applied to a master database; empty when it may.
QString masterChangeRecordRefusal(const ChangeRecord& record, const ChangeBlobsByName& blobs) {
    const QString reason = masterTableRefusal(record);
    if (!reason.isEmpty() || !record.isBlobUpdate()) {
        return reason;
    }
    const QByteArray* bytes = blobs.value(record.value);
    if (!bytes) {
        return QStringLiteral("its blob %1 did not arrive").arg(record.value);
    }
    if (bytes->size() > kMaxChangeBlobBytes) {
        return QStringLiteral("its blob %1 is larger than %2 bytes")
            .arg(record.value)
            .arg(kMaxChangeBlobBytes);
    }
    return {};
}

// The line the log keeps for a record whose statement failed: "Error <SQLite's message>" when it
// did not prepare, "Update error <message>" for a column's update whose step failed with SQLite's
// generic error; none for the other steps that fail (an insert on a key there already) nor for a
// blob update, which fails without a word.
std::optional<QString> failedStatementLine(const ChangeRecord& record, bool unprepared, int code,
                                           const QString& message) {
    if (record.isBlobUpdate()) {
        return std::nullopt;
    }
    if (unprepared) {
        return QStringLiteral("Error %1").arg(message);
    }
    if (record.kind == ChangeKind::Update && code == SQLITE_ERROR) {
        return QStringLiteral("Update error %1").arg(message);
    }
    return std::nullopt;
}

}  // namespace

QString masterChangeRecordsRefusal(const std::vector<ChangeRecord>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const QString reason = masterTableRefusal(records[i]);
        if (!reason.isEmpty()) {
            return changeRecordRefusalText(static_cast<qsizetype>(i) + 1, reason);
        }
    }
    return {};
}

MasterChangeApplyResult applyMasterChangeFile(
    MasterData& openMaster, const ParsedChangeFile& file, qint64 batchNumber,
    const std::vector<ChangeFileBlob>& blobs,
    const std::function<void(qint64 number)>& processing) {
    MasterChangeApplyResult result;
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    const ChangeBlobsByName blobsByName = changeBlobsByName(blobs);
    MasterData master;
    if (!master.openConnection(openMaster.path())) {
        result.error = QStringLiteral("The master preferences file could not be opened.");
        return result;
    }
    sqlite3* database = master.database();
    {
        // Written with the connection's own synchronous mode: with it off, a power cut during the
        // commit could leave the master file corrupt. The one commit costs the one sync.
        UnitOfWork work(master);
        ChangeRecordWriter writer(database, blobsByName);
        qint64 number = 0;
        for (const ChangeRecord& record : file.records) {
            if (processing) {
                processing(number + 1);
            }
            ++number;
            QString refusal = masterChangeRecordRefusal(record, blobsByName);
            if (refusal.isEmpty()) {
                const TableDef& table = *changeableMasterTable(record.tableNumber);
                // A savepoint of its own: a record that fails undoes itself alone.
                Transaction one(database);
                bool changed = false;
                if (writer.apply(table, record, &changed) && one.commit()) {
                    if (changed) {
                        ++result.recordsApplied;
                        const QString name = QString::fromLatin1(table.name);
                        if (!result.changedTables.contains(name)) {
                            result.changedTables << name;
                        }
                    }
                    continue;
                }
                const QString message = sqliteMessage(database);
                const int code = sqlite3_errcode(database) & 0xff;
                one.rollback();
                if (const std::optional<QString> line =
                        failedStatementLine(record, writer.failedToPrepare(), code, message)) {
                    result.logged << *line;
                }
                continue;
            }
            // Refused before any statement was made of it: a table or column the master database
            // lacks (the statement would be made of a name that is none, or of the master data's
            // own row), or a value that is no value of its column's type (bound converted, it
            // would write 0 or nothing over the column's value), told as a statement that does
            // not prepare is; a blob update (one outside the attachments, of a name that is no
            // blob's, or whose blob did not arrive, which would write nothing over the file) is
            // skipped without a word, as one that fails.
            if (!record.isBlobUpdate()) {
                result.logged << QStringLiteral("Error %1").arg(refusal);
            }
        }
        Statement batch;
        const bool prepared = batch.prepare(database, kRecordMasterBatch);
        batch.bindInteger(1, batchNumber);
        // The one row of tblMasterData must take it, or the file would come again.
        work.check(prepared && writeOutcome(database, batch.step()) == WriteOutcome::Written &&
                   sqlite3_changes(database) == 1);
        if (!work.commit()) {
            MasterChangeApplyResult failed;
            failed.error = QStringLiteral(
                               "The master-data changes could not be written (%1). Nothing was "
                               "changed.")
                               .arg(sqliteMessage(database));
            return failed;
        }
        // The unit belongs to this connection's own object: the open database announces it.
        Q_EMIT openMaster.changes<SharingChanges>().masterDataChangesApplied();
    }
    master.closeDatabase();
    return result;
}

}  // namespace kestrin
