// The change-log writer shared by the production file and the master database: records one
// insert, column update or delete, merged with the unsent rows so that the log holds at most one
// unsent update per record and column and nothing for a record whose insert is still unsent.

#pragma once

#include <sqlite3.h>
#include <QString>

namespace kestrin {

// Posted when a change of a published production was logged: the sharing indicators look again.
inline constexpr char TRDataChangeLoggedNotification[] = "tarvoDataChangeLoggedNotification";

enum class ChangeLogKind {
    Production,  // rows carry ServerBatchID; unsent means ServerBatchID 0; keeps delete groups
    Master,      // no batch columns; every row counts as unsent; no delete group
};

enum class ChangeLogResult {
    Merged,    // an existing unsent row absorbed the change (or removed the record's rows)
    RowAdded,  // a new row, or one the unique index refused as already there (production only)
    Failed,    // a statement failed, or the file is read-only
};

ChangeLogResult writeChange(sqlite3* database, ChangeLogKind kind, const QString& changeType,
                            const QString& tableName, const QString& recordID,
                            const QString& columnName, const QString& deleteGroupUUID);

// Deletes every row of the log (sharing has ended: nothing waits to be sent); false (logged) when
// the delete was not written.
bool clearChangeLog(sqlite3* database);

}  // namespace kestrin
