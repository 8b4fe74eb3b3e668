#include "kestrin/core/master_data.h"

#include "kestrin/core/change_log.h"
#include "kestrin/core/logging.h"
#include "kestrin/core/master_settings.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"

#include <QDir>
#include <QFileInfo>

namespace kestrin {

namespace {

const QString kPublishedDatePattern = QStringLiteral("MM/dd/yyyy");

}  // namespace

MasterData::MasterData() : DatabaseObject(DatabaseKind::Master) {}

MasterData::~MasterData() {
    closeDatabase();
}

QString MasterData::locationDefaultsKey() {
    return QStringLiteral("TRPickListsFileLocation%1").arg(bundleName());
}

QString MasterData::masterDatabaseFileName() {
    return QStringLiteral("%1 MasterPreferences.db").arg(bundleName());
}

QString MasterData::masterDatabaseFileLocation() {
    const QString stored = UserDefaults::standard().stringForKey(locationDefaultsKey());
    if (!stored.isEmpty()) {
        return stored;
    }
    return QDir(documentsFolder())
        .filePath(QStringLiteral("%1 Data/%2").arg(bundleName(), masterDatabaseFileName()));
}

std::unique_ptr<MasterData> MasterData::open(const QString& tarvoSystemUserUUID,
                                             const LocalFolderQuestion& askForFolder,
                                             const CloudFolderTest& isCloudFolder) {
    auto masterData = std::make_unique<MasterData>();
    masterData->m_currentUserTarvoSystemUUID = tarvoSystemUserUUID;
    UserDefaults& defaults = UserDefaults::standard();
    QString location = masterDatabaseFileLocation();
    defaults.setString(locationDefaultsKey(), location);

    if (QFileInfo::exists(location)) {
        if (!masterData->openConnection(location)) {
            return nullptr;
        }
        masterData->runOpenSequence(false);
    } else {
        const QString folder = QFileInfo(location).absolutePath();
        if (isCloudFolder && isCloudFolder(folder)) {
            // Ask until the user names a local folder; cancelling gives up the open.
            while (true) {
                const std::optional<QString> chosen = askForFolder ? askForFolder() : std::nullopt;
                if (!chosen) {
                    return nullptr;
                }
                if (!isCloudFolder(*chosen)) {
                    location = QDir(*chosen).filePath(masterDatabaseFileName());
                    break;
                }
            }
        }
        defaults.setString(locationDefaultsKey(), location);
        QDir().mkpath(QFileInfo(location).absolutePath());
        // A file already in a chosen folder is the user's data: open it, never replace it.
        const bool newFile = !QFileInfo::exists(location);
        if (!masterData->openConnection(location)) {
            return nullptr;
        }
        masterData->runOpenSequence(newFile);
    }
    masterData->loadMasterDataRow();
    return masterData;
}

bool MasterData::openConnection(const QString& path) {
    sqlite3* connection = nullptr;
    const QByteArray file = path.toUtf8();
    if (sqlite3_open(file.constData(), &connection) != SQLITE_OK) {
        sqlite3_close(connection);
        return false;
    }
    sqlite3_busy_timeout(connection, 5000);
    setDatabase(connection);
    m_path = path;
    return true;
}

void MasterData::runOpenSequence(bool newFile) {
    verifyTablesInDatabase();
    const qint64 version =
        settingValueForKey(*this, QStringLiteral("tarvoMasterDatabaseVersion")).toLongLong();
    const qint64 upgraded = updateMasterDataDatabaseForCurrentVersion(version);
    if (newFile) {
        createDefaultRecords();
    }
    verifySettingKeys();
    setSettingValueForKey(*this, QString::number(upgraded),
                          QStringLiteral("tarvoMasterDatabaseVersion"));
    if (newFile) {
        setSettingValueForKey(*this, QStringLiteral("Y"),
                              QStringLiteral("tarvoKQRefreshedMasterDatabase"));
    }
}

void MasterData::loadMasterDataRow() {
    Statement statement;
    if (!statement.prepare(database(),
                           "SELECT PublishedUTCDateTime,LastDataSharingBatchIDDownloaded "
                           "FROM tblMasterData")) {
        return;
    }
    while (statement.step() == SQLITE_ROW) {
        m_loadedPublishedStamp = statement.columnText(0);
        m_publishedDate =
            dateStringForDisplayWithFormat(m_loadedPublishedStamp, kPublishedDatePattern)
                .value_or(QString());
        m_lastDataSharingBatchIDDownloaded = statement.columnInteger(1);
    }
}

void MasterData::save() {
    // The stamp is a UTC date-time; an unchanged published date keeps the stored stamp whole, so
    // a save never moves it by the local offset or drops its time of day.
    QString stamp;
    const std::optional<QString> loadedDate =
        dateStringForDisplayWithFormat(m_loadedPublishedStamp, kPublishedDatePattern);
    if (!m_publishedDate.isEmpty() && loadedDate && *loadedDate == m_publishedDate) {
        stamp = m_loadedPublishedStamp;
    } else {
        stamp = dateStringForSavingFromFormat(m_publishedDate, kPublishedDatePattern)
                    .value_or(kNullDate);
    }
    Statement statement;
    if (!statement.prepare(database(),
                           "UPDATE tblMasterData SET PublishedUTCDateTime=?, "
                           "LastDataSharingBatchIDDownloaded=?")) {
        return;
    }
    statement.bindText(1, stamp);
    statement.bindInteger(2, m_lastDataSharingBatchIDDownloaded);
    if (statement.step() == SQLITE_DONE) {
        m_loadedPublishedStamp = stamp;
    }
}

int MasterData::closeDatabase() {
    removeAllObjects();
    finalizeAllStatements();
    if (!database()) {
        return SQLITE_OK;
    }
    const int result = sqlite3_close(database());
    if (result == SQLITE_OK) {
        setDatabase(nullptr);
    } else {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: failed to close database with message '%1'.")
                   .arg(sqliteMessage(database()));
    }
    return result;
}

void MasterData::reopenDatabase() {
    const QString location = masterDatabaseFileLocation();
    sqlite3* connection = nullptr;
    const QByteArray file = location.toUtf8();
    if (sqlite3_open(file.constData(), &connection) != SQLITE_OK) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(connection));
        sqlite3_close(connection);
        return;
    }
    sqlite3_busy_timeout(connection, 5000);
    setDatabase(connection);
    m_path = location;
}

void MasterData::logTableChange(const QString& changeType, const QString& tableName,
                                const QString& recordID, const QString& columnName,
                                const QString& deleteGroupUUID) {
    writeChange(database(), ChangeLogKind::Master, changeType, tableName, recordID, columnName,
                deleteGroupUUID);
}

}  // namespace kestrin
