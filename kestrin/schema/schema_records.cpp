// Generic record work of the schema code, written once over the catalogue so that seeding and
// copying handle every table alike. Table and column names come from the catalogue only.

#include "kestrin/schema/schema_records.h"

#include "kestrin/core/statement.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/platform/logging.h"

#include <string>

namespace kestrin::schema {

// The callback gets one record per key from retainKeys, raises its user count by one and adds it
// to the list. The list is then moved into the returned holder, so the raised counts belong to
// that holder and the caller has to keep it for as long as it uses the records.
RetainedGeneric retainGeneric(DatabaseObject& owner, const TableDef& table, const Query& query) {
    RecordList<Record> list;
    repository_detail::retainKeys(owner, table, query, [&](const RecordPtr& record) {
        // A query can name the same key more than once, through a join for example. Keys A, B, A
        // give a list of two records, each with its count raised once. The scan covers the whole
        // list for each record, so the work grows with the square of the result.
        for (const RecordPtr& held : list) {
            if (held->key() == record->key()) {
                return;
            }
        }
        record->setUserCount(record->userCount() + 1);
        list.push_back(record);
    });
    return RetainedGeneric(owner, std::move(list));
}

RetainedGeneric retainAllGeneric(DatabaseObject& owner, const TableDef& table) {
    return retainGeneric(owner, table, Query::catalogueText(table.selectKeysSql));
}

RetainedGeneric retainWhere(DatabaseObject& owner, const TableDef& table, const char* column,
                            const QVariant& value) {
    // An unknown column gives an empty list, so callers can ask for a column that only some tables
    // have.
    if (!hasColumn(table, column)) {
        return RetainedGeneric(owner);
    }
    // The condition is appended to the table's own key query, so that text must end where a WHERE
    // clause can follow. Only the value is bound; the column becomes part of the SQL and must be a
    // catalogue name.
    return retainGeneric(owner, table,
                         Query::built(QStringLiteral("%1 WHERE %2=?")
                                          .arg(QString::fromLatin1(table.selectKeysSql),
                                               QString::fromLatin1(column)),
                                      {value}));
}

bool hasColumn(const TableDef& table, const char* column) {
    return table.columnNumberForColumnName(std::string_view(column)) != kColumnNotFound;
}

// The column's declared type decides how the text is read. Text that is not a number becomes 0:
// for an integer column "12" stores 12, while "abc", "2.5" and the empty text all store 0.
void setColumnValue(Record& record, const char* column, const QString& value) {
    const qint64 number = record.table().columnNumberForColumnName(std::string_view(column));
    if (number == kColumnNotFound) {
        return;
    }
    const int at = static_cast<int>(number);
    switch (record.table().classColumns[at].type) {
        case ColumnType::Integer:
            record.setIntegerAt(at, value.toLongLong());
            break;
        case ColumnType::Real:
            record.setRealAt(at, value.toDouble());
            break;
        default:
            record.setTextAt(at, value);
            break;
    }
}

// An unknown column reads as the null string, so a caller that must tell it from an empty value
// asks hasColumn first.
QString textOfColumn(const Record& record, const char* column) {
    const qint64 number = record.table().columnNumberForColumnName(std::string_view(column));
    return number == kColumnNotFound ? QString() : record.textAt(static_cast<int>(number));
}

// An unknown column reads as 0, the same as a stored 0.
qint64 integerOfColumn(const Record& record, const char* column) {
    const qint64 number = record.table().columnNumberForColumnName(std::string_view(column));
    return number == kColumnNotFound ? 0 : record.integerAt(static_cast<int>(number));
}

namespace {

// The target's column type picks the accessor pair for both sides, so the source column must be
// readable as that type. The two positions are separate and need not be equal.
void copyColumn(Record& target, int targetColumn, const Record& source, int sourceColumn) {
    switch (target.table().classColumns[targetColumn].type) {
        case ColumnType::Integer:
            target.setIntegerAt(targetColumn, source.integerAt(sourceColumn));
            break;
        case ColumnType::Real:
            target.setRealAt(targetColumn, source.realAt(sourceColumn));
            break;
        default:
            target.setTextAt(targetColumn, source.textAt(sourceColumn));
            break;
    }
}

}  // namespace

void copyFromMasterRecord(Record& target, const Record& master) {
    // A title's own copy leaves its report-header flag as the new record has it.
    auto* title = dynamic_cast<DepartmentParticipantTitle*>(&target);
    const auto* masterTitle = dynamic_cast<const MasterDepartmentParticipantTitle*>(&master);
    // Both casts must succeed for the title copy; a title paired with another kind of record takes
    // the general twin copy below.
    if (title && masterTitle) {
        copyFromMasterDepartmentParticipantTitle(*title, *masterTitle);
        return;
    }
    target.copyFromTwin(master);
}

// Both records are addressed by the same positions, so they must be of the same table. The loop
// starts at 1 because setKey has already carried the key, and columns that are not stored keep the
// target's values.
void copyAllColumns(Record& target, const Record& source) {
    target.setKey(source.key());
    for (int column = 1; column < static_cast<int>(target.table().classColumns.size()); ++column) {
        if (target.table().classColumns[column].isStored()) {
            copyColumn(target, column, source, column);
        }
    }
}

namespace {

// -1 without a row, else the row's DeletedFlag.
qint64 deletedFlagOfRow(DatabaseObject& owner, const TableDef& table, const QString& key) {
    const std::string sql =
        std::string("SELECT DeletedFlag FROM ") + table.name + " WHERE " + table.keyColumn() + "=?";
    Statement statement;
    // A statement that can't be prepared counts as no row, so the callers see -1 in both cases.
    if (!statement.prepare(owner.database(), sql)) {
        return -1;
    }
    statement.bindText(1, key);
    return statement.step() == SQLITE_ROW ? statement.columnInteger(0) : -1;
}

}  // namespace

bool liveRowExists(DatabaseObject& owner, const TableDef& table, const QString& key) {
    // Only a flag of exactly 0 is live: -1 for no row and 1 for a soft-deleted row both give
    // false.
    return deletedFlagOfRow(owner, table, key) == 0;
}

// The stored flag picks one of three paths: 0 leaves the row alone, -1 inserts, and another value
// revives the row. A table without DeletedFlag has nothing to revive, so it goes straight to the
// insert, whose result is returned.
bool insertKeepingKey(DatabaseObject& owner, Record& record) {
    const TableDef& table = record.table();
    const qint64 deleted =
        hasColumn(table, "DeletedFlag") ? deletedFlagOfRow(owner, table, record.key()) : -1;
    if (deleted == 0) {
        return true;
    }
    if (deleted < 0) {
        return record.insertIntoDatabase(owner, false);
    }
    // A soft-deleted row of the key: revive it with the new values.
    RecordPtr existing = table.create();
    // The stored row is loaded first so that the save works on that row. The flag is cleared last
    // because copyAllColumns also brings over the record's own value for it.
    existing->loadFromPrimaryKey(record.key(), owner);
    copyAllColumns(*existing, record);
    existing->setIntegerAt(1, 0);
    return existing->save();
}

// The columns are found by blob type, so the two tables may name them differently. The target row
// must exist beforehand, since the write is an UPDATE and an UPDATE that matches no row changes
// nothing.
void copyBlobs(DatabaseObject& from, const TableDef& fromTable, const QString& fromKey,
               DatabaseObject& to, const TableDef& toTable, const QString& toKey) {
    const auto blobColumn = [](const TableDef& table, ColumnType type) -> const char* {
        for (const ColumnDef& column : table.fileColumns) {
            if (column.type == type) {
                return column.name;
            }
        }
        return nullptr;
    };
    // File and thumbnail are copied independently: each continue below gives up one blob and
    // leaves the other its chance.
    for (ColumnType type : {ColumnType::FileBlob, ColumnType::ThumbnailBlob}) {
        const char* source = blobColumn(fromTable, type);
        const char* target = blobColumn(toTable, type);
        if (!source || !target) {
            continue;
        }
        Statement read;
        if (!read.prepare(from.database(), std::string("SELECT ") + source + " FROM " +
                                               fromTable.name + " WHERE " + fromTable.keyColumn() +
                                               "=?")) {
            continue;
        }
        read.bindText(1, fromKey);
        // A missing row or a NULL blob leaves the target's blob as it was; it is not cleared.
        if (read.step() != SQLITE_ROW || read.columnIsNull(0)) {
            continue;
        }
        const QByteArray data = read.columnBlob(0);
        Statement write;
        if (!write.prepare(to.database(), std::string("UPDATE ") + toTable.name + " SET " + target +
                                              "=? WHERE " + toTable.keyColumn() + "=?")) {
            qCWarning(lcKestrinDatabase).noquote()
                << QStringLiteral("Error: %1").arg(sqliteMessage(to.database()));
            continue;
        }
        // SQLITE_TRANSIENT makes SQLite take its own copy during the call, so the statement does
        // not depend on the lifetime of the byte array.
        sqlite3_bind_blob(write.handle(), 1, data.constData(), static_cast<int>(data.size()),
                          SQLITE_TRANSIENT);
        write.bindText(2, toKey);
        const int result = write.step();
        // A read-only target refuses the write with SQLITE_READONLY, which is passed over without
        // a log line; other failures are logged.
        if (result != SQLITE_DONE && result != SQLITE_READONLY) {
            qCWarning(lcKestrinDatabase).noquote()
                << QStringLiteral("Error: %1").arg(sqliteMessage(to.database()));
        }
    }
}

}  // namespace kestrin::schema
