// Reads and writes of one blob column of one row, keyed by the row's UUID.

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrin {

class DatabaseObject;

// Whether a blob write enters the change log: a production's blob changes travel with data
// sharing, a master database's never do.
enum class BlobChangeLog { Logged, NotLogged };

// The blob the statement selects for the key (its one parameter), an empty buffer for a NULL
// blob; none when the database is missing, the statement can't be run or no row has the key, so a
// caller tells "no file stored" from "no such row".
std::optional<QByteArray> readBlobColumn(const DatabaseObject* owner, const char* selectSql,
                                         const QString& key);
// Writes the blob readBlobColumn gives to the path (beside it first, then renamed onto it; a NULL
// blob writes an empty file). False, writing nothing, when there is no row or a step failed.
bool writeBlobColumnToFile(const DatabaseObject* owner, const char* selectSql, const QString& key,
                           const QString& path);
// Writes the blob (null for none) through the statement "UPDATE ... SET column = ? WHERE key = ?",
// binding the caller's bytes without a copy, and, when asked and the file is published, logs a
// "B" change of the column once the row was written. False (logged as an error, with no change
// row) when the database is missing, the write fails or no row has the key.
bool writeBlobColumn(DatabaseObject* owner, const char* updateSql, const char* tableName,
                     const char* columnName, const QString& key,
                     const std::optional<QByteArray>& data, BlobChangeLog changeLog);

}  // namespace kestrin
