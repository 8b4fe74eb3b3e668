/*
 * Writes the local result of a cancelled sharing into a unit of work that the caller commits. One
 * function clears the sharing status of a single participant; the other gives the production a new
 * UUID, first in its own row, then in memory, then in the other tables, and resets its publication
 * state on the way. A rollback handler restores the values in memory, which the database cannot
 * roll back.
 */
#include "kestrin/sharing/sharing_cancellation.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/online/data_sharing_withdrawal.h"
#include "kestrin/records/participant.h"
#include "kestrin/sharing/listed_tables.h"

namespace kestrin {

namespace {

constexpr char kProductionTable[] = "tblProduction";
constexpr char kProductionUUIDColumn[] = "ProductionUUID";

// Gives every row of `table` (a name of the production's table list) the new production UUID.
bool writeProductionUUID(sqlite3* database, const QString& table, const QString& productionUUID) {
    // SQL does not let a table name be bound as a parameter, so it becomes part of the statement
    // text; this is why it has to be a name from the table list. There is no WHERE, so every row
    // of the table is rewritten.
    Statement statement;
    if (!statement.prepare(
            database, QStringLiteral("UPDATE %1 SET ProductionUUID=?").arg(table).toStdString())) {
        return unpreparedWriteOutcome(database) == WriteOutcome::Written;
    }
    statement.bindText(1, productionUUID);
    return writeOutcome(database, statement.step()) == WriteOutcome::Written;
}

// The production row's own key: the row is found by the UUID it holds now.
bool writeProductionRowUUID(sqlite3* database, const QString& before, const QString& after) {
    Statement statement;
    if (!statement.prepare(database,
                           "UPDATE tblProduction SET ProductionUUID=? WHERE ProductionUUID=?")) {
        return unpreparedWriteOutcome(database) == WriteOutcome::Written;
    }
    statement.bindText(1, after);
    statement.bindText(2, before);
    return rowWriteOutcome(database, statement.step(), kProductionTable, before) ==
           WriteOutcome::Written;
}

}  // namespace

bool markRemovedFromSharing(Production& production, UnitOfWork& unit,
                            const QString& participantUUID) {
    const auto participant = getRecordForUUID<Participant>(production, participantUUID);
    if (!participant) {
        // Answers with the unit's state rather than plain true, so a unit that has already failed
        // is still reported.
        return unit.ok();
    }
    unit.touch(participant);
    participant->setDataSharingStatus(kDataSharingNone);
    if (!unit.save(participant)) {
        return false;
    }
    unit.emitAfterCommit(&CrewChanges::dataSharingStatusChanged, participant->participantUUID());
    return true;
}

bool resetCancelledSharing(Production& production, UnitOfWork& unit) {
    sqlite3* database = production.database();
    const QString before = production.productionUUID();
    const QString after = stringWithUUID();
    const qint64 batchBefore = production.lastDataSharingBatchIDDownloaded();
    const qint64 registeredBefore = production.fileCreatorRegisteredFlag();
    const bool dirtyBefore = production.isDirty();
    // The row takes the new UUID before memory does, so that the key in the file and the key in
    // memory agree when the reset below saves the row. A failure here returns with nothing in
    // memory changed, which is why no rollback handler is needed yet.
    if (!unit.check(unit.ok() && writeProductionRowUUID(database, before, after))) {
        return false;
    }
    production.setProductionUUID(after);
    production.setLastDataSharingBatchIDDownloaded(0);
    production.setFileCreatorRegisteredFlag(0);
    // Empties the log and saves the row unpublished: its empty date, batch 0, unregistered.
    const bool reset = resetForPublication(production, unit);
    // Registered after the reset's own, so that it runs last and leaves the dirty flag as it was.
    unit.onRollback([&production, before, batchBefore, registeredBefore, dirtyBefore] {
        production.setProductionUUID(before);
        production.setLastDataSharingBatchIDDownloaded(batchBefore);
        production.setFileCreatorRegisteredFlag(registeredBefore);
        production.setIsDirty(dirtyBefore);
    });
    if (!reset) {
        return false;
    }
    for (const QString& table : listedTablesWithColumn(database, kProductionUUIDColumn)) {
        // The production's own row already got the new UUID from the write by key above.
        if (table != QLatin1String(kProductionTable) &&
            !unit.check(writeProductionUUID(database, table, after))) {
            return false;
        }
    }
    return unit.ok();
}

}  // namespace kestrin
