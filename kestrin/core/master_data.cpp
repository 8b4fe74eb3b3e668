#include "kestrin/core/master_data.h"

#include "kestrin/core/change_log.h"
#include "kestrin/core/logging.h"
#include "kestrin/core/master_settings.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/schema/master_setting_keys.h"

#include <QDir>
#include <QFile>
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
        if (QFileInfo::exists(location)) {
            if (!masterData->openConnection(location)) {
                return nullptr;
            }
            masterData->runOpenSequence(false);
        } else if (!masterData->createNewFile(location)) {
            return nullptr;
        }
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

QString MasterData::partialFileLocation(const QString& location) {
    return location + QStringLiteral(".partial");
}

bool MasterData::createNewFile(const QString& location) {
    // The new file is built and seeded under a name of its own and takes its real name only when
    // complete, so a creation that stops half-way never leaves a file that opens as a master file.
    const QString partial = partialFileLocation(location);
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));
    if (!openConnection(partial)) {
        QFile::remove(partial);
        return false;
    }
    const bool complete = runOpenSequence(true);
    if (closeDatabase() != SQLITE_OK) {
        return false;  // logged; the connection stays with this object, which is discarded
    }
    if (!complete) {
        QFile::remove(partial);
        return false;
    }
    // A rename never replaces a file: one that appeared at the location meanwhile is the user's.
    if (!QFile::rename(partial, location)) {
        QFile::remove(partial);
        if (!QFileInfo::exists(location) || !openConnection(location)) {
            return false;
        }
        runOpenSequence(false);
        return true;
    }
    return openConnection(location);
}

bool MasterData::runOpenSequence(bool newFile) {
    // One transaction: the open's many small writes commit together, and an open that stops
    // half-way leaves the file as it was.
    if (executeStatement(database(), "BEGIN") != SQLITE_DONE) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(database()));
        return false;
    }
    runOpenSteps(newFile);
    if (executeStatement(database(), "COMMIT") != SQLITE_DONE) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(database()));
        executeStatement(database(), "ROLLBACK");
        return false;
    }
    return true;
}

void MasterData::runOpenSteps(bool newFile) {
    verifyTablesInDatabase();
    const QString versionKey = QString::fromLatin1(TRMasterDatabaseVersion);
    const qint64 version = settingValueForKey(*this, versionKey).toLongLong();
    const qint64 upgraded = updateMasterDataDatabaseForCurrentVersion(version);
    if (newFile) {
        createDefaultRecords();
    }
    verifySettingKeys();
    // The ladder stores each step's version as it goes; this only fills a row that the setting
    // keys have just made. A stored version is never lowered.
    if (settingValueForKey(*this, versionKey).toLongLong() < upgraded) {
        setSettingValueForKey(*this, QString::number(upgraded), versionKey);
    }
    if (newFile) {
        setSettingValueForKey(*this, QStringLiteral("Y"),
                              QString::fromLatin1(TRKQRefreshedMasterDatabase));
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
