/*
 * Keeps tblDataChangeLog through SQL run on the caller's connection, holding no state of its own
 * between calls. writeChange looks for an unsent row that can absorb a change and otherwise
 * appends one through addRow. A batch starts with takeChangeLogRows, which marks and reads the
 * rows, and ends with stampChangeLogRows once it has a server number or returnChangeLogRows when
 * it failed. Taking and returning share returnInFlightRows, which needs an open transaction. The
 * batch functions name ServerBatchID, so they suit a production's log; writeChange and
 * clearChangeLog also fit a master's.
 */
#include "kestrin/core/change_log.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/logging.h"

#include <QDateTime>
#include <QList>
#include <QVariant>

namespace kestrin {

namespace {

// Whole seconds, so several changes can share a time; the readers here order rows by
// DataChangeLogID instead.
QString utcNow() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The format must hold a %1, where SQLite's message for the connection goes.
void logError(sqlite3* database, const char* format) {
    qCWarning(lcKestrinDatabase).noquote()
        << QString::fromLatin1(format).arg(sqliteMessage(database));
}

// Prepares a statement of the writer, kept by the connection since every logged change runs them;
// a failure is logged as "problem" and the caller goes on with the unprepared statement, which does
// nothing.
Statement prepareOrComplain(sqlite3* database, const char* sql) {
    Statement statement;
    if (!statement.prepareKept(database, sql)) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("problem");
    }
    return statement;
}

// Whether the record's insert still waits to be sent. Any result but a row counts as no, errors
// included, so after a failed lookup the change is logged rather than merged away.
bool unsentInsertExists(sqlite3* database, ChangeLogKind kind, const QString& tableName,
                        const QString& recordID) {
    Statement statement = prepareOrComplain(
        database, kind == ChangeLogKind::Production
                      ? "SELECT DataChangeLogID FROM tblDataChangeLog WHERE ChangeType='I' AND "
                        "TableName=? AND RecordUUID=? AND ServerBatchID=0"
                      : "SELECT DataChangeLogID FROM tblDataChangeLog WHERE ChangeType='I' AND "
                        "TableName=? AND RecordUUID=?");
    statement.bindText(1, tableName);
    statement.bindText(2, recordID);
    return statement.step() == SQLITE_ROW;
}

// The DataChangeLogID of the unsent update of this column, or 0 for none. Blob changes are found
// too, since writeChange stores them as "U".
qint64 unsentUpdateID(sqlite3* database, ChangeLogKind kind, const QString& tableName,
                      const QString& recordID, const QString& columnName) {
    Statement statement = prepareOrComplain(
        database, kind == ChangeLogKind::Production
                      ? "SELECT DataChangeLogID FROM tblDataChangeLog WHERE ChangeType='U' AND "
                        "TableName=? AND RecordUUID=? AND ColumnName=? AND ServerBatchID=0"
                      : "SELECT DataChangeLogID FROM tblDataChangeLog WHERE ChangeType='U' AND "
                        "TableName=? AND RecordUUID=? AND ColumnName=?");
    statement.bindText(1, tableName);
    statement.bindText(2, recordID);
    statement.bindText(3, columnName);
    return statement.step() == SQLITE_ROW ? statement.columnInteger(0) : 0;
}

// Appends a row without looking for one to merge with; writeChange has done that, and the table's
// unique index catches what is left, such as a second delete of the same record while the first is
// unsent.
ChangeLogResult addRow(sqlite3* database, ChangeLogKind kind, const QString& changeType,
                       const QString& tableName, const QString& recordID, const QString& columnName,
                       const QString& deleteGroupUUID) {
    const bool production = kind == ChangeLogKind::Production;
    Statement statement = prepareOrComplain(
        database, production ? "INSERT INTO tblDataChangeLog (ChangeType,TableName,RecordUUID,"
                               "ColumnName,DeleteGroupUUID,UTFDateTime,ServerBatchID) VALUES "
                               "(?,?,?,?,?,?,0)"
                             : "INSERT INTO tblDataChangeLog (ChangeType,TableName,RecordUUID,"
                               "ColumnName,DeleteGroupUUID,UTFDateTime) VALUES (?,?,?,?,?,?)");
    statement.bindText(1, changeType);
    statement.bindText(2, tableName);
    statement.bindText(3, recordID);
    statement.bindText(4, columnName);
    statement.bindText(5, production ? deleteGroupUUID : QString());
    statement.bindText(6, utcNow());
    const int result = statement.step();
    // A read-only file fails without a log line here, unlike the other failures below.
    if (result == SQLITE_READONLY) {
        return ChangeLogResult::Failed;
    }
    // Only the unique index's refusal means that an identical unsent row is already there, so the
    // change is logged and the record's write stands (the master database logs the refusal); a
    // trigger's or a check's refusal is a failure like any other.
    if (result == SQLITE_CONSTRAINT &&
        sqlite3_extended_errcode(database) == SQLITE_CONSTRAINT_UNIQUE) {
        if (!production) {
            logError(database, "Error: %1");
        }
        return ChangeLogResult::RowAdded;
    }
    if (result != SQLITE_DONE) {
        logError(database, "Error: %1");
        return ChangeLogResult::Failed;
    }
    return ChangeLogResult::RowAdded;
}

// One write with its values bound from parameter 1 on; false (logged) when it was not written.
bool writeWithValues(sqlite3* database, const char* sql, const QVariantList& values) {
    Statement statement;
    if (!statement.prepare(database, sql)) {
        unpreparedWriteOutcome(database);
        return false;
    }
    bindValues(statement, values);
    return writeOutcome(database, statement.step()) == WriteOutcome::Written;
}

// Which in-flight rows go back: those of one batch, or every one (before a new batch is taken).
enum class ReturnedBatches { This, All };

// Puts the chosen in-flight rows back to unsent (parameter 1 the batch, 2 the in-flight number, 3
// whether every batch goes back), merged with the rows logged since; runs inside the caller's
// transaction.
bool returnInFlightRows(sqlite3* database, const QString& batchUUID, ReturnedBatches which) {
    // Outside a transaction each of the three statements would commit by itself, and a failure
    // between them would leave the batch half returned.
    Q_ASSERT_X(!sqlite3_get_autocommit(database), "returnInFlightRows",
               "the rows go back inside the caller's transaction");
    // A returned row whose change was logged again since gives way to the newer row.
    constexpr const char* kDropTwins =
        "DELETE FROM tblDataChangeLog WHERE ServerBatchID=?2 AND (?3 OR BatchUUID=?1) AND EXISTS "
        "(SELECT 1 FROM tblDataChangeLog AS later WHERE later.ServerBatchID=0 AND later.TableName "
        "IS tblDataChangeLog.TableName AND later.RecordUUID IS tblDataChangeLog.RecordUUID AND "
        "later.ColumnName IS tblDataChangeLog.ColumnName AND later.ChangeType IS "
        "tblDataChangeLog.ChangeType)";
    // Runs after the twins are gone, or a returned row would become a second unsent row for the
    // same change. With an update in flight as row 5 and the same column logged again as row 9,
    // row 5 is deleted and row 9 stays. The comparisons use IS because, unlike =, it also matches
    // two NULLs.
    constexpr const char* kUnmark =
        "UPDATE tblDataChangeLog SET ServerBatchID=0, BatchUUID='' WHERE ServerBatchID=?2 AND (?3 "
        "OR BatchUUID=?1)";
    // Created and deleted while unsent: the other users never see it (as writeChange does). The
    // delete, the rarer change, is looked for first.
    constexpr const char* kDropCreatedAndDeleted =
        "DELETE FROM tblDataChangeLog WHERE ServerBatchID=0 AND EXISTS (SELECT 1 FROM "
        "tblDataChangeLog AS d WHERE d.ServerBatchID=0 AND d.ChangeType='D' AND d.TableName IS "
        "tblDataChangeLog.TableName AND d.RecordUUID IS tblDataChangeLog.RecordUUID) AND EXISTS "
        "(SELECT 1 FROM tblDataChangeLog AS i WHERE i.ServerBatchID=0 AND i.ChangeType='I' AND "
        "i.TableName IS tblDataChangeLog.TableName AND i.RecordUUID IS "
        "tblDataChangeLog.RecordUUID)";
    // The third value binds as true for All, which makes the BatchUUID test irrelevant. The order
    // matters: the last statement sees unsent rows only, so an insert in flight as row 5 and a
    // delete logged since as row 9 meet there once row 5 is unmarked, and both go. It takes no
    // values and covers the whole unsent log, not just this batch.
    const QVariantList batch{batchUUID, kInFlightServerBatchID, which == ReturnedBatches::All};
    return writeWithValues(database, kDropTwins, batch) &&
           writeWithValues(database, kUnmark, batch) &&
           writeWithValues(database, kDropCreatedAndDeleted, {});
}

}  // namespace

// Opens no transaction, so the lookup and the write after it are one unit only inside a
// transaction of the caller's. The kind must match the file: the Production statements name
// ServerBatchID, which a master's log lacks.
ChangeLogResult writeChange(sqlite3* database, ChangeLogKind kind, const QString& changeType,
                            const QString& tableName, const QString& recordID,
                            const QString& columnName, const QString& deleteGroupUUID) {
    if (changeType == QLatin1String("D")) {
        if (unsentInsertExists(database, kind, tableName, recordID)) {
            // Created and deleted between two publishes: the other users never see it.
            // Only unsent rows: those in flight or sent belong to a file already written.
            Statement remove = prepareOrComplain(
                database, kind == ChangeLogKind::Production
                              ? "DELETE FROM tblDataChangeLog WHERE TableName=? AND RecordUUID=? "
                                "AND ServerBatchID=0"
                              : "DELETE FROM tblDataChangeLog WHERE TableName=? AND RecordUUID=?");
            // There is no ChangeType condition, because a blob change of a new record has a row of
            // its own beside the insert and must go with it.
            remove.bindText(1, tableName);
            remove.bindText(2, recordID);
            if (remove.step() != SQLITE_DONE) {
                logError(database, "ERROR: %1");
                return ChangeLogResult::Failed;
            }
            return ChangeLogResult::Merged;
        }
        // The insert is in flight, sent or was never logged, so the delete has to be sent. Unsent
        // updates of the record stay in the log ahead of it.
        return addRow(database, kind, changeType, tableName, recordID, columnName, deleteGroupUUID);
    }
    // A "B" change follows the path of an update with two differences: an unsent insert doesn't
    // absorb it, and its new row is stored as "U", the type unsentUpdateID searches for.
    const bool update = changeType == QLatin1String("U");
    if (update || changeType == QLatin1String("B")) {
        // An unsent insert carries the record's values as they are when it is sent.
        if (update && unsentInsertExists(database, kind, tableName, recordID)) {
            return ChangeLogResult::Merged;
        }
        const qint64 existing = unsentUpdateID(database, kind, tableName, recordID, columnName);
        // The row keeps its id, and so its place in the log; only its time moves. Row 7 logged at
        // 10:00:00 and changed again at 10:05:00 is still row 7, now with the later time.
        if (existing > 0) {
            Statement refresh = prepareOrComplain(
                database, "UPDATE tblDataChangeLog SET UTFDateTime=? WHERE DataChangeLogID=?");
            refresh.bindText(1, utcNow());
            refresh.bindInteger(2, existing);
            if (refresh.step() != SQLITE_DONE) {
                logError(database, "ERROR: %1");
                return ChangeLogResult::Failed;
            }
            return ChangeLogResult::Merged;
        }
        return addRow(database, kind, QStringLiteral("U"), tableName, recordID, columnName,
                      deleteGroupUUID);
    }
    // Any other type, an insert included, is appended without a search for a row to merge with.
    return addRow(database, kind, changeType, tableName, recordID, columnName, deleteGroupUUID);
}

namespace {

// The rows of one batch UUID (?1) and server batch number (?2), in log order; nullopt (logged)
// when the read failed.
std::optional<std::vector<ChangeLogRow>> changeLogRowsOfBatch(sqlite3* database,
                                                              const QString& batchUUID,
                                                              qint64 serverBatchID) {
    Statement select;
    if (!select.prepare(database,
                        "SELECT DataChangeLogID,ChangeType,TableName,RecordUUID,ColumnName,"
                        "DeleteGroupUUID,UTFDateTime FROM tblDataChangeLog WHERE ServerBatchID=?2 "
                        "AND BatchUUID=?1 ORDER BY DataChangeLogID")) {
        logError(database, "Error: %1");
        return std::nullopt;
    }
    select.bindText(1, batchUUID);
    select.bindInteger(2, serverBatchID);
    std::vector<ChangeLogRow> rows;
    int result = SQLITE_ROW;
    while ((result = select.step()) == SQLITE_ROW) {
        // The values fill ChangeLogRow by position, so the select's column order must follow the
        // struct's field order. Six of the seven are text, so the compiler wouldn't notice a swap.
        rows.push_back({select.columnInteger(0), select.columnText(1), select.columnText(2),
                        select.columnText(3), select.columnText(4), select.columnText(5),
                        select.columnText(6)});
    }
    // The loop also ends on an error; the rows read so far are then dropped, so that a partial
    // batch can't pass for a whole one.
    if (result != SQLITE_DONE) {
        logError(database, "Error: %1");
        return std::nullopt;
    }
    return rows;
}

}  // namespace

std::optional<std::vector<ChangeLogRow>> unsentChangeLogRows(sqlite3* database) {
    // Unsent rows are read as the batch with server number 0.
    return changeLogRowsOfBatch(database, QStringLiteral(""), 0);
}

std::optional<std::vector<ChangeLogRow>> takeChangeLogRows(sqlite3* database,
                                                           const QString& batchUUID) {
    Transaction transaction(database);
    // Rows left in flight go back first, so that they are merged with newer ones and then marked
    // again with them. If row 4 is left from an earlier batch and row 9 is unsent, both end in
    // flight under the new batchUUID.
    if (!transaction.isOpen() || !returnInFlightRows(database, batchUUID, ReturnedBatches::All) ||
        !writeWithValues(database,
                         "UPDATE tblDataChangeLog SET BatchUUID=?1, ServerBatchID=?2 WHERE "
                         "ServerBatchID=0",
                         {batchUUID, kInFlightServerBatchID})) {
        return std::nullopt;
    }
    // Read inside the same transaction, so the list is exactly the rows just marked.
    std::optional<std::vector<ChangeLogRow>> rows =
        changeLogRowsOfBatch(database, batchUUID, kInFlightServerBatchID);
    if (!rows) {
        return std::nullopt;
    }
    // The rows are handed out only once the marks are committed; otherwise a change file could
    // carry rows that the log still counts as unsent.
    if (!transaction.commit()) {
        return std::nullopt;
    }
    return rows;
}

// The server's number must be neither 0 nor -1, which would make the rows read as unsent or still
// in flight. With 42, the batch's rows go from -1 to 42 and keep their BatchUUID, while rows at 0
// are untouched. Rows already returned to unsent no longer match.
bool stampChangeLogRows(sqlite3* database, const QString& batchUUID, qint64 serverBatchID) {
    return writeWithValues(database,
                           "UPDATE tblDataChangeLog SET ServerBatchID=?2 WHERE ServerBatchID=?3 "
                           "AND BatchUUID=?1",
                           {batchUUID, serverBatchID, kInFlightServerBatchID});
}

bool returnChangeLogRows(sqlite3* database, const QString& batchUUID) {
    Transaction transaction(database);
    return transaction.isOpen() && returnInFlightRows(database, batchUUID, ReturnedBatches::This) &&
           transaction.commit();
}

// Must not run while a job still waits for its answer: its rows would lose their batch, and
// stampChangeLogRows would then find none to stamp. The null batch UUID plays no part, as All
// skips that test.
bool returnAbandonedChangeLogRows(sqlite3* database) {
    Transaction transaction(database);
    return transaction.isOpen() && returnInFlightRows(database, QString(), ReturnedBatches::All) &&
           transaction.commit();
}

std::optional<InFlightBatch> inFlightChangeLogBatch(sqlite3* database) {
    Statement select;
    if (!select.prepare(database,
                        "SELECT BatchUUID FROM tblDataChangeLog WHERE ServerBatchID=?1 ORDER BY "
                        "DataChangeLogID LIMIT 1")) {
        logError(database, "Error: %1");
        return std::nullopt;
    }
    select.bindInteger(1, kInFlightServerBatchID);
    const int result = select.step();
    // No row in flight is an answer, not a failure, so it gives an empty batch and leaves nullopt
    // for errors.
    if (result == SQLITE_DONE) {
        return InFlightBatch{};
    }
    if (result != SQLITE_ROW) {
        logError(database, "Error: %1");
        return std::nullopt;
    }
    // One row is enough to name the batch, as at most one is in flight; its rows are then read by
    // that UUID.
    InFlightBatch batch{select.columnText(0), {}};
    std::optional<std::vector<ChangeLogRow>> rows =
        changeLogRowsOfBatch(database, batch.batchUUID, kInFlightServerBatchID);
    if (!rows) {
        return std::nullopt;
    }
    batch.rows = std::move(*rows);
    return batch;
}

// Rows in flight and sent go as well as unsent ones, so a batch still waiting for its answer can
// no longer be stamped or returned.
bool clearChangeLog(sqlite3* database) {
    return writeOutcome(database, executeStatement(database, "DELETE FROM tblDataChangeLog")) ==
           WriteOutcome::Written;
}

}  // namespace kestrin
