// The open production file: the database object that holds the connection, the record caches and
// statement slots of every production table, the change-log writer, the current user, and the
// file's single tblProduction row, whose columns are this object's own properties.
//
// Main thread (or one background job's own thread); owned by its document. Records of this file
// point back to it, so the owner empties the caches and finalizes the statements (close()) before
// the production goes away.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/repository.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace kestrin {

class Participant;
class UnitParticipantRole;

// The ProductionType of a film and of a series.
inline constexpr qint64 kFilmProductionType = 1;
inline constexpr qint64 kSeriesProductionType = 2;

class Production final : public DatabaseObject {
public:
    Production();
    ~Production() override;

    // Reads the file's production row (the first one). The set-up for use that an open
    // production also needs is the schema's (setupProductionForUse), run by the file's opener.
    static std::unique_ptr<Production> openWithDatabase(sqlite3* database);
    // The same, reading the row with that key.
    static std::unique_ptr<Production> openWithProductionUUID(const QString& productionUUID,
                                                              sqlite3* database);
    // No row read: for a file whose row is about to be inserted.
    static std::unique_ptr<Production> placeholderWithDatabase(sqlite3* database);

    // The production row.
    const QString& productionUUID() const { return m_productionUUID; }
    const QString& title() const { return m_title; }
    const QString& subtitle() const { return m_subtitle; }
    const QString& publishedDate() const { return m_publishedDate; }
    const QString& productionCompanyLocationUUID() const { return m_productionCompanyLocationUUID; }
    qint64 fileCreatorRegisteredFlag() const { return m_fileCreatorRegisteredFlag; }
    qint64 lastDataSharingBatchIDDownloaded() const { return m_lastDataSharingBatchIDDownloaded; }
    qint64 scriptedSceneCount() const { return m_scriptedSceneCount; }
    qint64 scriptedEighths() const { return m_scriptedEighths; }
    qint64 productionType() const { return m_productionType; }

    void setProductionUUID(const QString& value);
    void setTitle(const QString& value);
    void setSubtitle(const QString& value);
    // Takes "MM/dd/yyyy" or the empty text; refuses anything else (logged, old value kept).
    bool setPublishedDate(const QString& value);
    void setProductionCompanyLocationUUID(const QString& value);
    void setFileCreatorRegisteredFlag(qint64 value);
    // Marks the row dirty on every call, also with the same value.
    void setLastDataSharingBatchIDDownloaded(qint64 value);
    void setScriptedSceneCount(qint64 value);
    void setScriptedEighths(qint64 value);
    void setProductionType(qint64 value);

    bool titleIsDirty() const { return m_dirty.title; }
    bool subtitleIsDirty() const { return m_dirty.subtitle; }
    bool publishedDateIsDirty() const { return m_dirty.publishedDate; }
    bool productionCompanyLocationUUIDIsDirty() const { return m_dirty.companyLocation; }
    bool fileCreatorRegisteredFlagIsDirty() const { return m_dirty.fileCreatorRegistered; }
    bool lastDataSharingBatchIDDownloadedIsDirty() const { return m_dirty.lastBatch; }
    bool scriptedSceneCountIsDirty() const { return m_dirty.scriptedSceneCount; }
    bool scriptedEighthsIsDirty() const { return m_dirty.scriptedEighths; }
    bool productionTypeIsDirty() const { return m_dirty.productionType; }

    // The row's writes follow the records' rule (writeOutcome): each gives whether the row now
    // holds the change; one that did not happen keeps the change in memory, dirty.
    // Writes every column of the row; logs "U" for the columns that differ from their loaded
    // values when the production is published and the write was done.
    [[nodiscard]] bool save();
    // A failed insert takes a generated key back.
    [[nodiscard]] bool insertIntoDatabase(sqlite3* database, bool generateID);
    [[nodiscard]] bool deleteFromDatabase();

    bool isPublished() const override { return !m_publishedDate.isEmpty(); }
    // The change-log writer of the production file, with its merge rules.
    bool logTableChange(const QString& changeType, const QString& tableName,
                        const QString& recordID, const QString& columnName,
                        const QString& deleteGroupUUID) override;
    bool changesForUpload() const { return m_changesForUpload; }
    void setChangesForUpload(bool value) { m_changesForUpload = value; }

    std::shared_ptr<Participant> currentUser() const { return m_currentUser; }
    void setCurrentUser(const std::shared_ptr<Participant>& user) { m_currentUser = user; }
    const RecordList<UnitParticipantRole>& currentUserRoles() const { return m_currentUserRoles; }
    void setCurrentUserRoles(const RecordList<UnitParticipantRole>& roles) {
        m_currentUserRoles = roles;
    }

    // The act names of the current scenes, filled by set-up in scene order; windows read it and
    // append the acts they add, so every window of the production offers them. Kept through
    // removeAllObjects: it holds texts, not records.
    QStringList& acts() { return m_acts; }
    const QStringList& acts() const { return m_acts; }

    // Empties the caches and clears the current user and its roles; the acts stay.
    void removeAllObjects() override;
    // Every slot, the row's own included.
    void finalizeAllStatements() override;

private:
    bool loadRow(const QString* productionUUID);

    struct DirtyFlags {
        bool title = false;
        bool subtitle = false;
        bool publishedDate = false;
        bool companyLocation = false;
        bool fileCreatorRegistered = false;
        bool lastBatch = false;
        bool scriptedSceneCount = false;
        bool scriptedEighths = false;
        bool productionType = false;
    };
    struct LoadedValues {
        QString title;
        QString subtitle;
        QString publishedDate;
        QString productionCompanyLocationUUID;
        qint64 fileCreatorRegisteredFlag = 0;
        qint64 scriptedSceneCount = 0;
        qint64 scriptedEighths = 0;
        qint64 productionType = 0;
    };
    void clearRowDirtyFlags();
    // The values the row holds now: a save logs the columns that differ from them.
    void rememberStoredValues();

    QString m_productionUUID;
    QString m_title;
    QString m_subtitle;
    QString m_publishedDate;
    QString m_productionCompanyLocationUUID;
    qint64 m_fileCreatorRegisteredFlag = 0;
    qint64 m_lastDataSharingBatchIDDownloaded = 0;
    qint64 m_scriptedSceneCount = 0;
    qint64 m_scriptedEighths = 0;
    qint64 m_productionType = 0;
    DirtyFlags m_dirty;
    LoadedValues m_loaded;

    Statement m_initStatement;
    Statement m_insertStatement;
    Statement m_saveStatement;
    Statement m_deleteStatement;

    std::shared_ptr<Participant> m_currentUser;
    RecordList<UnitParticipantRole> m_currentUserRoles;
    QStringList m_acts;
    bool m_changesForUpload = false;
};

}  // namespace kestrin
