#include "kestrin/core/change_log.h"

#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"

#include <QDateTime>

namespace kestrin {

namespace {

QString utcNow() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void logError(sqlite3* database, const char* format) {
    qCWarning(lcKestrinDatabase).noquote()
        << QString::fromLatin1(format).arg(sqliteMessage(database));
}

// Prepares a statement of the writer; a failure is logged as "problem" and the caller goes on with
// the unprepared statement, which does nothing.
Statement prepareOrComplain(sqlite3* database, const char* sql) {
    Statement statement;
    if (!statement.prepare(database, sql)) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("problem");
    }
    return statement;
}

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
    if (result == SQLITE_READONLY) {
        return ChangeLogResult::Failed;
    }
    if (result == SQLITE_CONSTRAINT && production) {
        return ChangeLogResult::RowAdded;  // an identical unsent row is already there
    }
    if (result != SQLITE_DONE) {
        logError(database, "Error: %1");
        return ChangeLogResult::Failed;
    }
    return ChangeLogResult::RowAdded;
}

}  // namespace

ChangeLogResult writeChange(sqlite3* database, ChangeLogKind kind, const QString& changeType,
                            const QString& tableName, const QString& recordID,
                            const QString& columnName, const QString& deleteGroupUUID) {
    if (changeType == QLatin1String("D")) {
        if (unsentInsertExists(database, kind, tableName, recordID)) {
            // Created and deleted between two publishes: the other users never see it.
            Statement remove = prepareOrComplain(
                database, "DELETE FROM tblDataChangeLog WHERE TableName=? AND RecordUUID=?");
            remove.bindText(1, tableName);
            remove.bindText(2, recordID);
            if (remove.step() != SQLITE_DONE) {
                logError(database, "ERROR: %1");
                return ChangeLogResult::Failed;
            }
            return ChangeLogResult::Merged;
        }
        return addRow(database, kind, changeType, tableName, recordID, columnName, deleteGroupUUID);
    }
    const bool update = changeType == QLatin1String("U");
    if (update || changeType == QLatin1String("B")) {
        // An unsent insert carries the record's values as they are when it is sent.
        if (update && unsentInsertExists(database, kind, tableName, recordID)) {
            return ChangeLogResult::Merged;
        }
        const qint64 existing = unsentUpdateID(database, kind, tableName, recordID, columnName);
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
    return addRow(database, kind, changeType, tableName, recordID, columnName, deleteGroupUUID);
}

bool clearChangeLog(sqlite3* database) {
    return writeOutcome(database, executeStatement(database, "DELETE FROM tblDataChangeLog")) ==
           WriteOutcome::Written;
}

}  // namespace kestrin
