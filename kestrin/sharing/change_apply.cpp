/*
 * Applies a parsed change file to a production file over a connection of its own. Refusals are
 * settled first, while nothing has been written; then the records, the relinking of script parts
 * and the batch number go into one UnitOfWork. Each later step runs only while the unit is still
 * ok, and the commit at the end settles them together.
 */
#include "kestrin/sharing/change_apply.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/sharing/change_record_writer.h"
#include "kestrin/sharing/change_validation.h"
#include "kestrin/sharing/script_relink.h"

#include <memory>

namespace kestrin {

namespace {

constexpr char kRecordBatch[] =
    "UPDATE tblProduction SET LastDataSharingBatchIDDownloaded=? WHERE ProductionUUID=?";

}  // namespace

ChangeApplyResult applyChangeFile(const QString& productionPath, const ParsedChangeFile& file,
                                  qint64 batchNumber, const std::vector<ChangeFileBlob>& blobs,
                                  const std::function<void(qint64 number)>& processing) {
    ChangeApplyResult result;
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    // Declared before the production and the unit of work that use its handle, so it is destroyed
    // after both.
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
    const ChangeBlobsByName blobsByName = changeBlobsByName(blobs);
    result.error = changeRecordsRefusal(file.records, production->productionUUID());
    // Blobs are checked only once the records have passed, so the message of the first refusal is
    // not overwritten.
    if (result.error.isEmpty()) {
        result.error = changeBlobsRefusal(file, blobsByName);
    }
    if (!result.error.isEmpty()) {
        return result;
    }

    // Has to be read before the apply: afterwards an inserted revision may itself be the latest of
    // its episode, and the relink needs the one that came before it.
    const std::vector<EpisodeLatestRevision> revisionsBefore =
        latestRevisionsOfArrivingEpisodes(*production, file.records);
    UnitOfWork work(*production);
    ChangeRecordWriter writer(connection.handle(), blobsByName);
    const ChangeRecordWriter::Changes changes = writer.applyAll(
        work, file.records,
        [](qint64 number) -> const TableDef& {
            return *SchedulingDatabaseTables::tableDefForTableNumber(number);
        },
        [&result](const ChangeRecord& record) {
            // The |= keeps the flag set once one insert has raised it, whatever records follow.
            result.scriptRevisionArrived |= record.kind == ChangeKind::Insert &&
                                            record.tableNumber == ScriptRevision::tableDef().number;
        },
        processing);
    result.recordsApplied = changes.records;
    result.changedTables = changes.tables;
    if (work.ok() && result.scriptRevisionArrived) {
        // Records read before the apply no longer hold what the rows do.
        production->removeAllObjects();
        work.check(relinkScriptPartsOfNewRevisions(*production, revisionsBefore, work));
    }
    // The batch number shares the unit with the records, so the file cannot claim a batch whose
    // records were rolled back, nor hold the records without the number.
    if (work.ok()) {
        Statement batch;
        const bool prepared = batch.prepare(connection.handle(), kRecordBatch);
        batch.bindInteger(1, batchNumber);
        batch.bindText(2, production->productionUUID());
        // The step runs only on a prepared statement. Any outcome but Written fails the unit, and
        // with it the records already applied.
        work.check(prepared &&
                   rowWriteOutcome(connection.handle(), batch.step(), "tblProduction",
                                   production->productionUUID()) == WriteOutcome::Written);
    }
    if (!work.commit()) {
        // A fresh result carries only the error, so the counts and table names gathered above are
        // not reported for changes that did not stay.
        ChangeApplyResult failed;
        failed.error = QStringLiteral("The changes could not be written (%1). Nothing was changed.")
                           .arg(sqliteMessage(connection.handle()));
        return failed;
    }
    return result;
}

}  // namespace kestrin
