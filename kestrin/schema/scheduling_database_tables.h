// The production file's schema operations: creating the tables of a new file, the version ladder
// that brings older files up to date, the table and column numbers of data sharing, the records a
// new production starts with, the refresh from the master database and the copies between two
// production files. A class without instances; every operation takes the connection or the
// database objects it works on and runs on the caller's thread.

#pragma once

#include "kestrin/core/table_def.h"

#include <sqlite3.h>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kestrin {

class MasterData;
class Production;
class StripBoardDay;

// What the version ladder did to a file.
enum class SchemaUpdateResult {
    Current,          // the file was at the current version already
    Updated,          // every step ran; the file is now current
    StepFailed,       // a step failed and was undone; the version stays below it (logged)
    NewerThanProgram  // the file is newer than this program: left as it is (logged)
};

// The creator of a new production file, as the Tarvo System knows them.
struct CreatorIdentity {
    QString tarvoSystemUserUUID;  // empty: no online user
    QString firstName;
    QString lastName;
    QString emailAddress;
    // The user's temporary UUID (made when they declined an online account), which binds the
    // creator's participant when there is no online user.
    QString temporaryUserUUID;
};

class SchedulingDatabaseTables {
public:
    SchedulingDatabaseTables() = delete;

    // Steps 99 to 107 are this program's own: files it has written since hold those versions,
    // and a lower number would have it take them for a newer program's files, left unverified
    // and unrepaired. The indexes the steps add are the ones the catalogue lists.
    static constexpr qint64 kCurrentDatabaseVersion = 107;
    static constexpr const char* kVersionSettingKey = "tarvoProductionDatabaseVersion";

    // --- Tables of a production file ---------------------------------------------------------

    // Creates every table, column and index of the verification that the file lacks, with the
    // one-time data of each newly added column, and the two call-sheet note tables that no other
    // statement creates. Idempotent; runs on new files and on every open of an existing one.
    static void verifyTablesInDatabase(sqlite3* database);
    // The continuity tables with their key indexes.
    static void createInitialOskelarTables(sqlite3* database);

    // Runs the ladder from the stored version. Each step
    // runs in its own savepoint together with the version it leads to, so a step's data
    // statements run once; a failed step is undone, stops the ladder and is retried at the next
    // open. A file newer than this program keeps its version. Once current, columns and tables
    // of the catalogue that the file still lacks are added.
    static SchemaUpdateResult updateDatabaseForCurrentVersion(sqlite3* database);
    // The stored version (the last version row's leading digits); -1 when there is no row. A
    // query that can't be prepared gives -1 too, logged "Error :'<message>'" when asked.
    static qint64 storedDatabaseVersion(sqlite3* database, bool logUnprepared = false);
    // The opening of an existing file: verification, then the ladder.
    static SchemaUpdateResult prepareDatabaseForOpen(sqlite3* database);

    // --- Table and column numbers of data sharing ----------------------------------------------

    static const QStringList& tablesList();
    // The first position of the name; kColumnNotFound (logged) for a name not in the list.
    static qint64 tableNumberForTable(const QString& tableName);
    // The name at that position; the empty text (logged) outside 0..155.
    static QString tableNameForTableNumber(qint64 tableNumber);
    // The catalogue table of a received number: null (logged) for a number outside the list or a
    // listed name without a table (tblLensType, tblFilterType).
    static const TableDef* tableDefForTableNumber(qint64 tableNumber);
    // The column's number in the row class of a listed table; kColumnNotFound (logged) for a table
    // that is not listed or has no row class, and for a column the class doesn't list.
    static qint64 columnNumberForTable(const QString& tableName, const QString& columnName);
    // The column name of a received number; the empty text (logged) when either is unknown.
    static QString columnNameForTable(qint64 tableNumber, qint64 columnNumber);

    // --- Records ----------------------------------------------------------------------------

    // The default records of a new production. With no master
    // database, the built-in lists whose rows are fixed (character types, INT/EXT, DAY/NIGHT,
    // pick-up points, on-site items, strip types, cost and disposition types, note colours and
    // the default holders) are written with their master keys. Gives whether the creator and the
    // built-in records were written.
    [[nodiscard]] static bool addDefaultRecordsForNewProduction(Production& production,
                                                                const CreatorIdentity& creator,
                                                                MasterData* masterData);
    // Refreshes the production's lists from the master database.
    static void updateRecordsFromMasterDatabaseForProduction(Production& production,
                                                             MasterData& masterData);
    // Copies the records of one entity from one production into another.
    static void copyItemsForEntityUUID(const QString& entityUUID, Production& source,
                                       Production& target);
    // Sets up a new episode file from the production it belongs to.
    static void setupNewEpisode(Production& target, Production& source);
    // The ReportGroup of the day on that date of the production's active and approved stripboards
    // taken in SortOrder, a later board's day replacing an earlier one's; 0 when none has one.
    static qint64 reportGroupForDate(const QDate& date, Production& production);
    // The same for a moment: only the start of a local day names a date.
    static qint64 reportGroupForDate(const QDateTime& date, Production& production);
    // The greatest report group above 0 of the shoot days.
    static qint64 lastReportGroupInShootDays(
        const std::vector<std::shared_ptr<StripBoardDay>>& shootDays);
};

}  // namespace kestrin
