// The change-log writer shared by the production file and the master database: records one
// insert, column update or delete, merged with the unsent rows so that the log holds at most one
// unsent update per record and column and nothing for a record whose insert is still unsent.
//
// A production's row passes through three states, told apart by ServerBatchID and BatchUUID:
//
//   state      ServerBatchID          BatchUUID    enters by
//   unsent     0                      ""           writeChange
//   in flight  kInFlightServerBatchID the batch's  takeChangeLogRows (written into a change file)
//   sent       the server's number    the batch's  stampChangeLogRows (the service took the file)
//
// writeChange merges only into unsent rows: a change made while its column's row is in flight
// gets a row of its own, which the next batch carries. Rows of a batch that failed go back to
// unsent (returnChangeLogRows), each change once.

#pragma once

#include <sqlite3.h>
#include <QString>
#include <optional>
#include <vector>

namespace kestrin {

enum class ChangeLogKind {
    Production,  // rows carry ServerBatchID; unsent means ServerBatchID 0; keeps delete groups
    Master,      // no batch columns; every row counts as unsent; no delete group
};

enum class ChangeLogResult {
    Merged,    // an existing unsent row absorbed the change (or removed the record's rows)
    RowAdded,  // a new row, or one the unique index refused as already there
    Failed,    // a statement failed, or the file is read-only
};

ChangeLogResult writeChange(sqlite3* database, ChangeLogKind kind, const QString& changeType,
                            const QString& tableName, const QString& recordID,
                            const QString& columnName, const QString& deleteGroupUUID);

// The ServerBatchID of a row written into a change file that the service has not yet taken. At most
// one batch is in flight per file (the unique index counts it as one batch).
inline constexpr qint64 kInFlightServerBatchID = -1;

// One row of a production's log, as a change file carries it.
struct ChangeLogRow {
    qint64 id = 0;  // DataChangeLogID: the order of the changes
    QString changeType;
    QString tableName;
    QString recordUUID;
    QString columnName;
    QString deleteGroupUUID;
    QString utcDateTime;  // "yyyy-MM-dd HH:mm:ss"

    bool operator==(const ChangeLogRow&) const = default;
};

// The unsent rows in log order, read only; nullopt (logged) when the read failed.
std::optional<std::vector<ChangeLogRow>> unsentChangeLogRows(sqlite3* database);
// Marks every unsent row in flight under `batchUUID` and gives them in log order; nullopt (logged)
// when a statement failed, with nothing marked. Rows still in flight (a job that ended without an
// answer) are returned unsent first, so they go in this batch. All or nothing.
std::optional<std::vector<ChangeLogRow>> takeChangeLogRows(sqlite3* database,
                                                           const QString& batchUUID);
// The rows in flight under `batchUUID` become sent with the server's batch number; rows logged
// since stay unsent. False (logged) when the update was not written.
bool stampChangeLogRows(sqlite3* database, const QString& batchUUID, qint64 serverBatchID);
// The rows in flight under `batchUUID` become unsent again, merged with what was logged since:
// a row whose change was logged again unsent gives way to the newer row, and a record whose
// returned insert meets an unsent delete leaves no row. All or nothing; false (logged) when a
// statement failed.
bool returnChangeLogRows(sqlite3* database, const QString& batchUUID);
// Every row in flight, of whichever batch, becomes unsent again, merged as returnChangeLogRows
// does: for a file no job holds, whose last job ended with its process.
bool returnAbandonedChangeLogRows(sqlite3* database);

// The batch in flight (written into a change file whose acknowledgement never came) with its rows
// in log order; an empty batch UUID when none is; nullopt (logged) when the read failed.
struct InFlightBatch {
    QString batchUUID;
    std::vector<ChangeLogRow> rows;
};
std::optional<InFlightBatch> inFlightChangeLogBatch(sqlite3* database);

// Deletes every row of the log (sharing has ended: nothing waits to be sent); false (logged) when
// the delete was not written.
bool clearChangeLog(sqlite3* database);

}  // namespace kestrin
