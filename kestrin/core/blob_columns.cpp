#include "kestrin/core/blob_columns.h"

#include "kestrin/core/database_object.h"
#include "kestrin/core/statement.h"

namespace kestrin {

std::optional<QByteArray> readBlobColumn(const DatabaseObject* owner, const char* selectSql,
                                         const QString& key) {
    Statement statement;
    if (!owner || !statement.prepare(owner->database(), selectSql)) {
        return std::nullopt;
    }
    statement.bindText(1, key);
    if (statement.step() != SQLITE_ROW || statement.columnIsNull(0)) {
        return std::nullopt;
    }
    return statement.columnBlob(0);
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
    if (data) {
        // The bytes outlive the step, so SQLite reads them in place.
        sqlite3_bind_blob64(statement.handle(), 1, data->constData(),
                            static_cast<sqlite3_uint64>(data->size()), SQLITE_STATIC);
    } else {
        statement.bindNull(1);
    }
    statement.bindText(2, key);
    if (rowWriteOutcome(owner->database(), statement.step(), tableName, key) !=
        WriteOutcome::Written) {
        return false;
    }
    if (changeLog == BlobChangeLog::Logged && owner->isPublished()) {
        owner->logTableChange(QStringLiteral("B"), QString::fromLatin1(tableName), key,
                              QString::fromLatin1(columnName), QString());
    }
    return true;
}

}  // namespace kestrin
