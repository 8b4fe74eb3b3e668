#include "kestrin/schema/master_open.h"

#include "kestrin/core/database_file_check.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/logging.h"
#include "kestrin/schema/foreign_schema_objects.h"
#include "kestrin/schema/master_schema_operations.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrin {

namespace {

// The name under which a new file is built until it is complete.
QString partialFileLocation(const QString& location) {
    return location + QStringLiteral(".partial");
}

void runOpenSteps(MasterData& masterData, bool newFile) {
    master_schema::verifyTablesInDatabase(masterData);
    const QString versionKey = QString::fromLatin1(TRMasterDatabaseVersion);
    const qint64 version = settingValueForKey(masterData, versionKey).toLongLong();
    const qint64 upgraded =
        master_schema::updateMasterDataDatabaseForCurrentVersion(masterData, version);
    if (newFile && !master_schema::createDefaultRecords(masterData)) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral(
            "Error: the built-in records of the new master file were not all "
            "written");
    }
    master_schema::verifySettingKeys(masterData);
    // The ladder stores each step's version as it goes; this only fills a row that the setting
    // keys have just made. A stored version is never lowered.
    if (settingValueForKey(masterData, versionKey).toLongLong() < upgraded) {
        setSettingValueForKey(masterData, QString::number(upgraded), versionKey);
    }
    if (newFile) {
        setSettingValueForKey(masterData, QStringLiteral("Y"),
                              QString::fromLatin1(TRKQRefreshedMasterDatabase));
    }
}

// Runs the open's steps in one transaction: its many small writes commit together, and an open
// that stops half-way leaves the file as it was. Gives whether they were committed.
bool runOpenSequence(MasterData& masterData, bool newFile) {
    Transaction transaction(masterData.database());
    if (!transaction.isOpen()) {
        return false;
    }
    runOpenSteps(masterData, newFile);
    return transaction.commit();
}

bool createNewFile(MasterData& masterData, const QString& location) {
    // The new file is built and seeded under a name of its own and takes its real name only when
    // complete, so a creation that stops half-way never leaves a file that opens as a master file.
    const QString partial = partialFileLocation(location);
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));
    if (!masterData.openConnection(partial, true)) {
        QFile::remove(partial);
        return false;
    }
    const bool complete = runOpenSequence(masterData, true);
    if (masterData.closeDatabase() != SQLITE_OK) {
        return false;  // logged; the connection stays with this object, which is discarded
    }
    if (!complete) {
        QFile::remove(partial);
        return false;
    }
    // A rename never replaces a file: one that appeared at the location meanwhile is the user's.
    if (!QFile::rename(partial, location)) {
        QFile::remove(partial);
        if (!QFileInfo::exists(location) || !masterData.openConnection(location)) {
            return false;
        }
        runOpenSequence(masterData, false);
        return true;
    }
    return masterData.openConnection(location);
}

// Moves a damaged file (with its journal) to a free name beside it; gives the new path, or
// nothing when it can't be moved.
std::optional<QString> keepDamagedFileAside(const QString& location) {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside = QStringLiteral("%1.damaged-%2").arg(location, stamp);
    for (int attempt = 2; QFileInfo::exists(aside); ++attempt) {
        aside = QStringLiteral("%1.damaged-%2-%3").arg(location, stamp).arg(attempt);
    }
    if (!QFile::rename(location, aside)) {
        return std::nullopt;
    }
    const QString journal = location + QStringLiteral("-journal");
    if (QFileInfo::exists(journal)) {
        QFile::rename(journal, aside + QStringLiteral("-journal"));
    }
    return aside;
}

// Opens an existing file after its check. False when it can't be used; a damaged file, or one whose
// schema holds SQL of its own, is moved aside unchanged (and `moved` set), leaving the location
// free for a new file.
bool openExistingFile(MasterData& masterData, const QString& location, const QString& checkedStamp,
                      MasterOpenReport& report, bool& moved) {
    QString detail;
    // Written to at once by the open sequence: checked in full first, whatever its size, unless
    // it is still the file that passed the check on an earlier open.
    const bool checkedBefore =
        !checkedStamp.isEmpty() && databaseFileStamp(location) == checkedStamp;
    DatabaseFileState state = checkedBefore
                                  ? DatabaseFileState::Sound
                                  : checkDatabaseFile(location, &detail, IntegrityCheck::Full);
    // Looked at on every open, checked stamp or not: the open's first writes would run it.
    const QStringList foreign =
        state == DatabaseFileState::Sound ? foreignSchemaObjectsOfFile(location) : QStringList();
    if (!foreign.isEmpty()) {
        state = DatabaseFileState::Damaged;
        detail =
            QStringLiteral("it holds SQL of its own: %1").arg(foreign.join(QStringLiteral("; ")));
        report.holdsForeignSchema = true;
    }
    if (state == DatabaseFileState::Sound) {
        if (!masterData.openConnection(location)) {
            return false;
        }
        if (runOpenSequence(masterData, false)) {
            report.checkedStamp = databaseFileStamp(location);
        }
        return true;
    }
    if (state != DatabaseFileState::Damaged) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral("The master preferences file \"%1\" can't be read: %2")
                   .arg(location, detail);
        return false;
    }
    const std::optional<QString> aside = keepDamagedFileAside(location);
    if (!aside) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral(
                   "The master preferences file \"%1\" is damaged (%2) and can't be "
                   "moved aside; it is left as it is")
                   .arg(location, detail);
        return false;
    }
    qCWarning(lcKestrin).noquote()
        << QStringLiteral(
               "The master preferences file \"%1\" is damaged (%2); it was kept as "
               "\"%3\" and a new one is made")
               .arg(location, detail, *aside);
    report.damagedFileKeptAs = *aside;
    report.damage = detail;
    moved = true;
    return true;
}

}  // namespace

std::unique_ptr<MasterData> openMasterData(const QString& tarvoSystemUserUUID,
                                           const MasterFileLocation& fileLocation,
                                           const LocalFolderQuestion& askForFolder,
                                           const CloudFolderTest& isCloudFolder,
                                           MasterOpenReport* report) {
    MasterOpenReport found;
    auto masterData = std::make_unique<MasterData>(tarvoSystemUserUUID);
    const auto remember = [&](const QString& location) {
        if (fileLocation.remember) {
            fileLocation.remember(location);
        }
    };
    QString location = MasterData::masterDatabaseFileLocation(fileLocation.stored);
    remember(location);

    // An existing file is the user's data: opened, never replaced, unless it is damaged.
    auto openExisting = [&](const QString& at) {
        bool movedAside = false;
        if (!openExistingFile(*masterData, at, fileLocation.checkedStamp, found, movedAside)) {
            return false;
        }
        return !movedAside || createNewFile(*masterData, at);
    };
    if (QFileInfo::exists(location)) {
        if (!openExisting(location)) {
            return nullptr;
        }
    } else {
        const QString folder = QFileInfo(location).absolutePath();
        if (isCloudFolder && isCloudFolder(folder)) {
            if (!askForFolder) {
                return nullptr;  // nobody to ask for a local folder
            }
            // Ask until the user names a local folder: a cancelled question is asked again.
            while (true) {
                const std::optional<QString> chosen = askForFolder();
                if (chosen && !isCloudFolder(*chosen)) {
                    location = QDir(*chosen).filePath(MasterData::masterDatabaseFileName());
                    break;
                }
            }
        }
        remember(location);
        QDir().mkpath(QFileInfo(location).absolutePath());
        if (QFileInfo::exists(location)) {
            if (!openExisting(location)) {
                return nullptr;
            }
        } else if (!createNewFile(*masterData, location)) {
            return nullptr;
        }
    }
    masterData->loadMasterDataRow();
    if (report) {
        *report = found;
    }
    return masterData;
}

}  // namespace kestrin
