#include "kestrin/sharing/master_change_apply.h"

#include "kestrin/core/master_data.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/schema/master_database_tables.h"
#include "kestrin/sharing/change_record_writer.h"
#include "kestrin/sharing/change_validation.h"
#include "kestrin/sharing/sharing_changes.h"

#include <sqlite3.h>

namespace kestrin {

namespace {

constexpr char kMasterAttachmentTable[] = "tblMasterAttachment";
constexpr char kRecordMasterBatch[] = "UPDATE tblMasterData SET LastDataSharingBatchIDDownloaded=?";

// A table the file may change: one with a record class (not tblMasterData itself).
const TableDef* changeableMasterTable(qint64 tableNumber) {
    const TableDef* table = MasterDatabaseTables::tableDefForTableNumber(tableNumber);
    return table && table->hasRecordClass() && !table->classColumns.empty() ? table : nullptr;
}

}  // namespace

QString masterChangeRecordsRefusal(const std::vector<ChangeRecord>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const ChangeRecord& record = records[i];
        const qsizetype number = static_cast<qsizetype>(i) + 1;
        const TableDef* table = changeableMasterTable(record.tableNumber);
        if (!table) {
            return changeRecordRefusalText(
                number,
                QStringLiteral("there is no master table number %1").arg(record.tableNumber));
        }
        const QString reason = recordRefusalForTable(record, *table, kMasterAttachmentTable);
        if (!reason.isEmpty()) {
            return changeRecordRefusalText(number, reason);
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
    result.error = masterChangeRecordsRefusal(file.records);
    if (result.error.isEmpty()) {
        result.error = changeBlobsRefusal(file, blobsByName);
    }
    if (!result.error.isEmpty()) {
        return result;
    }
    MasterData master;
    if (!master.openConnection(openMaster.path())) {
        result.error = QStringLiteral("The master preferences file could not be opened.");
        return result;
    }
    sqlite3* database = master.database();
    {
        UnitOfWork work(master);
        ChangeRecordWriter writer(database, blobsByName);
        const ChangeRecordWriter::Changes changes = writer.applyAll(
            work, file.records,
            [](qint64 number) -> const TableDef& { return *changeableMasterTable(number); }, {},
            processing);
        result.recordsApplied = changes.records;
        result.changedTables = changes.tables;
        if (work.ok()) {
            Statement batch;
            const bool prepared = batch.prepare(database, kRecordMasterBatch);
            batch.bindInteger(1, batchNumber);
            // The one row of tblMasterData must take it, or the file would come again.
            work.check(prepared && writeOutcome(database, batch.step()) == WriteOutcome::Written &&
                       sqlite3_changes(database) == 1);
        }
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
