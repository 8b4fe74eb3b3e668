// Record helpers shared by the seeding and copying operations of the schema code: scoped retains
// over any catalogue table, the copy of a master row into its production twin, the
// insert of a row that keeps its key (reviving a soft-deleted row of that key), and the copy of an
// attachment's file and thumbnail blobs between two files.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/record.h"
#include "kestrin/core/repository.h"

#include <QString>
#include <vector>

namespace kestrin::schema {

// Records of any table, retained for as long as the list lives.
using RetainedGeneric = RetainedRecords<Record>;

// The live records of the query's keys.
RetainedGeneric retainGeneric(DatabaseObject& owner, const TableDef& table, const Query& query);
// Every live record of the table, in table order.
RetainedGeneric retainAllGeneric(DatabaseObject& owner, const TableDef& table);
// The live records whose `column` equals the value.
RetainedGeneric retainWhere(DatabaseObject& owner, const TableDef& table, const char* column,
                            const QVariant& value);

// Sets a column by name from text, converted to the column's type; an unknown column is ignored.
void setColumnValue(Record& record, const char* column, const QString& value);
QString textOfColumn(const Record& record, const char* column);
qint64 integerOfColumn(const Record& record, const char* column);
bool hasColumn(const TableDef& table, const char* column);

// A master row into its production twin: the key and every content column, matched by name or by
// the master's "Master" prefix (MasterDepartmentUUID into DepartmentUUID). Owner columns and
// DeletedFlag are not copied. A participant title goes through its own copy, which leaves
// OskelarIncludeInReportHeaderFlag as the target has it.
void copyFromMasterRecord(Record& target, const Record& master);
// A production row into a record of the same table bound to another file: every stored column.
void copyAllColumns(Record& target, const Record& source);

// Inserts the record under its own key. A soft-deleted row of that key is revived with the
// record's values instead (so a fixed key never fails on its primary key); a live one is left as
// it is. Gives whether the row is live afterwards.
bool insertKeepingKey(DatabaseObject& owner, Record& record);
// Whether the table has a live row of that key.
bool liveRowExists(DatabaseObject& owner, const TableDef& table, const QString& key);

// Copies the file and thumbnail blobs of a row into a row of another (or the same) file.
void copyBlobs(DatabaseObject& from, const TableDef& fromTable, const QString& fromKey,
               DatabaseObject& to, const TableDef& toTable, const QString& toKey);

}  // namespace kestrin::schema
