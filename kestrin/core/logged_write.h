// One row write of a record or of the production row together with its change-log rows. A file
// that is published logs every write, and the row and its log rows must be kept together or not at
// all: otherwise a change is saved and never shared. So a published write runs in a transaction of
// its own (a savepoint inside a caller's); a change-log row that cannot be written takes the row
// write back with it. An unpublished file logs nothing, and its one statement needs no transaction.
//
// Used on the thread of the database object, for the length of one write.

#pragma once

#include "kestrin/core/transaction.h"

#include <QString>
#include <optional>

namespace kestrin {

class DatabaseObject;

class LoggedWrite {
public:
    explicit LoggedWrite(DatabaseObject& owner);
    LoggedWrite(const LoggedWrite&) = delete;
    LoggedWrite& operator=(const LoggedWrite&) = delete;

    // False when a published file's transaction could not begin (another connection holds the
    // file past the busy timeout): the write must not start, since its log could not follow it.
    bool canStart() const { return m_canStart; }
    // Whether the write runs outside any caller's transaction: then nobody else puts the records
    // back after a failure, and the write does it itself.
    bool isAlone() const { return m_alone; }
    bool isPublished() const { return m_published; }

    // Logs one change when the file is published; false once a log row was not written.
    bool log(const QString& changeType, const QString& tableName, const QString& recordID,
             const QString& columnName, const QString& deleteGroupUUID);
    // Keeps the row write and its log rows when `written` and every log row was written;
    // otherwise takes them back. Gives whether the write was kept.
    bool finish(bool written);

private:
    DatabaseObject& m_owner;
    bool m_alone;
    bool m_published;
    std::optional<Transaction> m_transaction;
    bool m_canStart = true;
    bool m_logged = true;
};

}  // namespace kestrin
