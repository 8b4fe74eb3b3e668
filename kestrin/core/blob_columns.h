// Reads and writes of one blob column of one row, keyed by the row's UUID.

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrin {

class DatabaseObject;

// The blob the statement selects for the key (its one parameter); none when the database is
// missing, the row is missing or the blob is null.
std::optional<QByteArray> readBlobColumn(const DatabaseObject* owner, const char* selectSql,
                                         const QString& key);
// Writes the blob (null for none) through the statement "UPDATE ... SET column = ? WHERE key = ?"
// and logs the change as a blob change of the table when the file is published. False (logged)
// when the database is missing, the write fails or no row has the key.
bool writeBlobColumn(DatabaseObject* owner, const char* updateSql, const char* tableName,
                     const char* columnName, const QString& key,
                     const std::optional<QByteArray>& data);

}  // namespace kestrin
