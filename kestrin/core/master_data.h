// The user's master preferences database: the connection, one record cache and statement slots
// per master table, the master change log, and the one-row tblMasterData with its publishing
// stamp. One at a time, owned by the application; main thread only.

#pragma once

#include "kestrin/core/database_object.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kestrin {

// How the open asks the user for a local folder when the default one lies in cloud storage.
// Gives the chosen folder, or nothing when the user cancelled (the open then gives up).
using LocalFolderQuestion = std::function<std::optional<QString>()>;
// Whether a folder lies in cloud-synchronised storage; this platform has none by default.
using CloudFolderTest = std::function<bool(const QString& folder)>;

class MasterData final : public DatabaseObject {
public:
    MasterData();
    ~MasterData() override;

    // `initWithTarvoSystemUserUUID:`: finds the file (creating and seeding it when missing),
    // opens it, brings schema and settings up to date and loads tblMasterData. Null when the file
    // can't be opened or created, or the user cancelled the folder question.
    static std::unique_ptr<MasterData> open(const QString& tarvoSystemUserUUID,
                                            const LocalFolderQuestion& askForFolder = {},
                                            const CloudFolderTest& isCloudFolder = {});

    // The stored location ("TRPickListsFileLocation%@" in the user defaults), else
    // "<Documents>/%@ Data/%@ MasterPreferences.db".
    static QString masterDatabaseFileLocation();
    static QString masterDatabaseFileName();
    static QString locationDefaultsKey();

    const QString& currentUserTarvoSystemUUID() const { return m_currentUserTarvoSystemUUID; }
    void setCurrentUserTarvoSystemUUID(const QString& uuid) { m_currentUserTarvoSystemUUID = uuid; }
    const QString& publishedDate() const { return m_publishedDate; }
    void setPublishedDate(const QString& date) { m_publishedDate = date; }
    qint64 lastDataSharingBatchIDDownloaded() const { return m_lastDataSharingBatchIDDownloaded; }
    void setLastDataSharingBatchIDDownloaded(qint64 value) {
        m_lastDataSharingBatchIDDownloaded = value;
    }
    qint64 sortOrder() const { return m_sortOrder; }
    void setSortOrder(qint64 value) { m_sortOrder = value; }

    // Writes publishedDate and lastDataSharingBatchIDDownloaded into tblMasterData.
    void save();
    // Opens the file at masterDatabaseFileLocation again after closeDatabase.
    void reopenDatabase();
    // `finalizeAllClasses`.
    void finalizeAllClasses() { finalizeAllStatements(); }

    bool isPublished() const override { return !m_publishedDate.isEmpty(); }
    void logTableChange(const QString& changeType, const QString& tableName,
                        const QString& recordID, const QString& columnName,
                        const QString& deleteGroupUUID) override;

    // The steps of the open, each implemented by the schema code (the master schema, its
    // upgrade ladder, the setting keys and the built-in records).
    void verifyTablesInDatabase();
    qint64 updateMasterDataDatabaseForCurrentVersion(qint64 version);
    void verifySettingKeys();
    void createDefaultRecords();

private:
    // The name under which a new file is built until it is complete.
    static QString partialFileLocation(const QString& location);
    bool openConnection(const QString& path);
    bool createNewFile(const QString& location);
    // Runs the open's steps in one transaction; gives whether they were committed.
    bool runOpenSequence(bool newFile);
    void runOpenSteps(bool newFile);
    void loadMasterDataRow();

    QString m_currentUserTarvoSystemUUID;
    QString m_publishedDate;
    QString m_loadedPublishedStamp;  // the stored stamp as read, so a save keeps its UTC time
    qint64 m_lastDataSharingBatchIDDownloaded = 0;
    qint64 m_sortOrder = 0;
    QString m_path;
};

}  // namespace kestrin
