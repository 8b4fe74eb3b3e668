/*
 * Moves change-log rows between unsent, in flight and stamped by running the log's own write
 * functions inside a unit of work and passing each result to `unit.check`, so that one failure
 * dooms the whole unit. A publish starts with takeBatchToSend and ends with its batch stamped,
 * returned or kept in flight. The functions that stamp or return rows finish in noteWaitingRows,
 * which makes `changesForUpload` agree with the log.
 */
#include "kestrin/sharing/publish_batch.h"

#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kUnsentRowCount("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID = 0");
const FinderText kInFlightRowCount("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID = ?");

// Sets `changesForUpload` from the file once the unit's writes are done; a rollback puts the flag
// back.
bool noteWaitingRows(Production& production, UnitOfWork& unit) {
    // The rollback is registered before the flag changes, with the earlier value captured by copy,
    // so a failure later in the unit still finds the value to restore. The count runs on the same
    // connection and so sees the unit's uncommitted writes.
    const bool before = production.changesForUpload();
    unit.onRollback([&production, before] { production.setChangesForUpload(before); });
    production.setChangesForUpload(countIsPositive(production, kUnsentRowCount, {}));
    return unit.ok();
}

}  // namespace

std::optional<std::vector<ChangeLogRow>> takeRowsForBatch(Production& production, UnitOfWork& unit,
                                                          const QString& batchUUID) {
    if (!unit.ok()) {
        return std::nullopt;
    }
    auto rows = takeChangeLogRows(production.database(), batchUUID);
    if (!unit.check(rows.has_value())) {
        return std::nullopt;
    }
    return rows;
}

std::optional<BatchToSend> takeBatchToSend(Production& production, UnitOfWork& unit,
                                           const QString& newBatchUUID) {
    if (!unit.ok()) {
        return std::nullopt;
    }
    std::optional<InFlightBatch> inFlight = inFlightChangeLogBatch(production.database());
    if (!unit.check(inFlight.has_value())) {
        return std::nullopt;
    }
    // A batch already in flight goes first and nothing is written for it: unsent rows wait, and
    // `newBatchUUID` stays unused.
    if (!inFlight->batchUUID.isEmpty()) {
        return BatchToSend{inFlight->batchUUID, std::move(inFlight->rows), true};
    }
    std::optional<std::vector<ChangeLogRow>> rows =
        takeRowsForBatch(production, unit, newBatchUUID);
    if (!rows) {
        return std::nullopt;
    }
    return BatchToSend{newBatchUUID, std::move(*rows), false};
}

void keepBatchInFlight(Production& production) {
    production.setChangesForUpload(true);
}

bool stampBatch(Production& production, UnitOfWork& unit, const QString& batchUUID,
                qint64 serverBatchID) {
    return unit.check(unit.ok() &&
                      stampChangeLogRows(production.database(), batchUUID, serverBatchID)) &&
           noteWaitingRows(production, unit);
}

bool returnRowsUnsent(Production& production, UnitOfWork& unit, const QString& batchUUID) {
    return unit.check(unit.ok() && returnChangeLogRows(production.database(), batchUUID)) &&
           noteWaitingRows(production, unit);
}

bool returnRowsLeftInFlight(Production& production) {
    // With no row in flight no unit is opened, nothing is written and the flag is left as it was.
    if (!countIsPositive(production, kInFlightRowCount, {kInFlightServerBatchID})) {
        return true;
    }
    UnitOfWork unit(production);
    return unit.check(returnAbandonedChangeLogRows(production.database())) &&
           noteWaitingRows(production, unit) && unit.commit();
}

}  // namespace kestrin
