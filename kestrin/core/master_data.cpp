/*
 * Ties the master file's connection to its one-row stamp table. openConnection hands an opened
 * handle to the base class and remembers the path; loadMasterDataRow then fills the publishing
 * date and batch number, which save writes back. The date also steers logging, since isPublished
 * is true while it is not empty, so it has to be loaded before records are written.
 */
#include "kestrin/core/master_data.h"

#include "kestrin/core/change_log.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/logging.h"
#include "kestrin/platform/standard_folders.h"

#include <QDir>

namespace kestrin {

MasterData::MasterData(const QString& tarvoSystemUserUUID)
    : DatabaseObject(DatabaseKind::Master), m_currentUserTarvoSystemUUID(tarvoSystemUserUUID) {}

MasterData::~MasterData() {
    closeDatabase();
}

QString MasterData::locationDefaultsKey() {
    return QStringLiteral("TRPickListsFileLocation%1").arg(bundleName());
}

QString MasterData::masterDatabaseFileName() {
    return QStringLiteral("%1 MasterPreferences.db").arg(bundleName());
}

QString MasterData::masterDatabaseFileLocation(const QString& storedLocation) {
    if (!storedLocation.isEmpty()) {
        return storedLocation;
    }
    // The two-argument arg() fills both places in one pass, so a percent sign in the bundle name
    // is not taken for a placeholder.
    return QDir(documentsFolder())
        .filePath(QStringLiteral("%1 Data/%2").arg(bundleName(), masterDatabaseFileName()));
}

bool MasterData::openConnection(const QString& path, bool create) {
    closeDatabase();
    Connection connection;
    QString error;
    if (!connection.open(path,
                         create ? Connection::Mode::ReadWriteCreate : Connection::Mode::ReadWrite,
                         &error)) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error: %1").arg(error);
        return false;
    }
    setDatabase(connection.release());
    // Set only after a successful open: a failed one leaves the object closed but the earlier path
    // in place, so reopenDatabase can try it again.
    m_path = path;
    return true;
}

void MasterData::loadMasterDataRow() {
    Statement statement;
    if (!statement.prepare(database(),
                           "SELECT PublishedUTCDateTime,LastDataSharingBatchIDDownloaded "
                           "FROM tblMasterData")) {
        return;
    }
    // Without a row both fields keep their values. A stored date that can't be converted becomes
    // empty, which isPublished reads as unpublished.
    while (statement.step() == SQLITE_ROW) {
        m_publishedDate =
            dateStringForDisplayWithFormat(statement.columnText(0), QLatin1String(kDatePattern))
                .value_or(QString());
        m_lastDataSharingBatchIDDownloaded = statement.columnInteger(1);
    }
}

bool MasterData::save() {
    // The stamp keeps the UTC day alone: the day's digits are written as they are, at 00:00:00.
    const QString stamp =
        dateStringForSavingFromFormat(m_publishedDate, QLatin1String(kDatePattern))
            .value_or(kNullDate);
    Statement statement;
    // No WHERE clause is needed, as the table holds one row.
    if (!statement.prepare(database(),
                           "UPDATE tblMasterData SET PublishedUTCDateTime=?, "
                           "LastDataSharingBatchIDDownloaded=?")) {
        unpreparedWriteOutcome(database());
        return false;
    }
    statement.bindText(1, stamp);
    statement.bindInteger(2, m_lastDataSharingBatchIDDownloaded);
    if (writeOutcome(database(), statement.step()) != WriteOutcome::Written) {
        return false;
    }
    return true;
}

void MasterData::reopenDatabase() {
    const QString path = m_path;
    openConnection(path);
}

bool MasterData::logTableChange(const QString& changeType, const QString& tableName,
                                const QString& recordID, const QString& columnName,
                                const QString& deleteGroupUUID) {
    // Any result but Failed counts as success, including one that added no row.
    return writeChange(database(), ChangeLogKind::Master, changeType, tableName, recordID,
                       columnName, deleteGroupUUID) != ChangeLogResult::Failed;
}

}  // namespace kestrin
