/*
 * Reads and writes one blob column of a row found by its text key, with SQL supplied by the
 * caller. Reading to a file goes through the in-memory read, then an atomic file write. A write
 * binds the bytes or NULL and, if asked to log, runs the update between the start and finish of a
 * LoggedWrite.
 */
#include "kestrin/core/blob_columns.h"

#include "kestrin/core/database_object.h"
#include "kestrin/core/logged_write.h"
#include "kestrin/core/private_temporary_folder.h"
#include "kestrin/core/statement.h"

namespace kestrin {

// No value means a null owner, a failed prepare or no row; a row whose column is NULL gives an
// empty array, the same as a zero-length blob.
std::optional<QByteArray> readBlobColumn(const DatabaseObject* owner, const char* selectSql,
                                         const QString& key) {
    Statement statement;
    if (!owner || !statement.prepare(owner->database(), selectSql)) {
        return std::nullopt;
    }
    statement.bindText(1, key);
    if (statement.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return statement.columnIsNull(0) ? QByteArray() : statement.columnBlob(0);
}

bool writeBlobColumnToFile(const DatabaseObject* owner, const char* selectSql, const QString& key,
                           const QString& path) {
    const std::optional<QByteArray> bytes = readBlobColumn(owner, selectSql, key);
    // A failed read leaves the path untouched, while a NULL column still writes an empty file.
    return bytes && writeFileAtomically(path, *bytes);
}

bool writeBlobColumn(DatabaseObject* owner, const char* updateSql, const char* tableName,
                     const char* columnName, const QString& key,
                     const std::optional<QByteArray>& data, BlobChangeLog changeLog) {
    if (!owner) {
        return false;
    }
    Statement statement;
    if (!statement.prepare(owner->database(), updateSql)) {
        unpreparedWriteOutcome(owner->database());  // logs it
        return false;
    }
    std::optional<LoggedWrite> write;
    if (changeLog == BlobChangeLog::Logged) {
        write.emplace(*owner);
        if (!write->canStart()) {
            return false;
        }
    }
    // An empty array is stored as a zero-length blob, since constData() is not null even then;
    // only an absent value stores NULL.
    if (data) {
        // The bytes outlive the step, so SQLite reads them in place.
        sqlite3_bind_blob64(statement.handle(), 1, data->constData(),
                            static_cast<sqlite3_uint64>(data->size()), SQLITE_STATIC);
    } else {
        statement.bindNull(1);
    }
    statement.bindText(2, key);
    const bool written = rowWriteOutcome(owner->database(), statement.step(), tableName, key) ==
                         WriteOutcome::Written;
    if (!write) {
        return written;
    }
    statement.reset();  // a kept savepoint is released only once no statement is running
    if (written) {
        write->log(QStringLiteral("B"), QString::fromLatin1(tableName), key,
                   QString::fromLatin1(columnName), QString());
    }
    return write->finish(written);
}

}  // namespace kestrin
