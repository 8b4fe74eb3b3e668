// The user's master preferences database: the connection, one record cache and statement slots
// per master table, the master change log, and the one-row tblMasterData with its publishing
// stamp. One at a time, owned by the application; main thread only.

#pragma once

#include "kestrin/core/database_object.h"

#include <QString>

namespace kestrin {

class MasterData final : public DatabaseObject {
public:
    // An object without a file; the schema's openMasterData finds, creates and opens the file.
    explicit MasterData(const QString& tarvoSystemUserUUID = QString());
    ~MasterData() override;

    // The stored location when there is one (the caller reads it from the user default named by
    // locationDefaultsKey), else "<Documents>/<bundle> Data/<bundle> MasterPreferences.db".
    static QString masterDatabaseFileLocation(const QString& storedLocation);
    static QString masterDatabaseFileName();
    // "TRPickListsFileLocation" + bundle name.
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

    // Opens the file (read and write, made when `create`) with the shared busy timeout; gives
    // false, logged, when it can't be opened. An open connection is closed first.
    bool openConnection(const QString& path, bool create = false);
    const QString& path() const { return m_path; }
    // Reads the published stamp and the last batch of tblMasterData.
    void loadMasterDataRow();
    // Writes publishedDate and lastDataSharingBatchIDDownloaded into tblMasterData; gives whether
    // the row holds them now.
    [[nodiscard]] bool save();
    // Opens the file at path() again after closeDatabase.
    void reopenDatabase();
    void finalizeAllClasses() { finalizeAllStatements(); }

    bool isPublished() const override { return !m_publishedDate.isEmpty(); }
    bool logTableChange(const QString& changeType, const QString& tableName,
                        const QString& recordID, const QString& columnName,
                        const QString& deleteGroupUUID) override;

private:
    QString m_currentUserTarvoSystemUUID;
    QString m_publishedDate;
    qint64 m_lastDataSharingBatchIDDownloaded = 0;
    qint64 m_sortOrder = 0;
    QString m_path;
};

}  // namespace kestrin
