// A new production file on disk: its tables and columns, its version, its seeded records, and
// what reopening it changes (nothing).

#include "kestrin/schema/new_production_file.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "schema_test_support.h"
#include "support/temp_folder.h"

#include <QByteArray>
#include <QFile>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

using kestrin::createNewProductionFile;
using kestrin::NewProductionOptions;
using kestrin::openProductionFile;
using kestrin::Production;
using tarvo::test::Connection;
using tarvo::test::count;
using tarvo::test::scalar;

// Later tests compare these values literally, for example "Night Train|2" and the creator's UUID,
// so a change here must be repeated there. The result is returned by value, so a test can alter
// its own copy, as the replacing and creator tests do.
NewProductionOptions options() {
    NewProductionOptions result;
    result.title = QStringLiteral("Night Train");
    result.productionType = 2;
    result.creator = {QStringLiteral("5d0c2b8e-8a2f-4e55-9d3c-0f1b2a3c4d5e"),
                      QStringLiteral("Aino"), QStringLiteral("Laine"),
                      QStringLiteral("aino@example.com"), QString()};
    return result;
}

// Each test gets its own folder and a newly created file in it, so tests may write to the file
// without affecting one another.
class NewProductionFileTest : public testing::Test {
protected:
    void SetUp() override {
        path = folder.filePath(QStringLiteral("Night Train.tarvo"));
        auto production = createNewProductionFile(path, options());
        // A fatal failure in SetUp keeps the test body from running, and it stops here before the
        // empty result is dereferenced below.
        ASSERT_TRUE(production);
        productionUUID = production->productionUUID();
        // The creating connection is closed first, so the test bodies read what reached the disk
        // through connections of their own.
        ASSERT_EQ(production->closeDatabase(), SQLITE_OK);
    }

    tarvo::test::TempFolder folder;
    QString path;
    QString productionUUID;
};

TEST_F(NewProductionFileTest, HasTheTablesOfTheFormatAndNoContinuityTable) {
    Connection db(path);
    const QStringList tables = tarvo::test::tableNames(db);
    // 101 of the verification, 7 of the upgrade and the two call-sheet note tables, besides
    // SQLite's sequence table of the change log's autoincrement key.
    EXPECT_EQ(tables.size(), 110);
    // SQLite makes this table itself once a table with an AUTOINCREMENT key exists. The list above
    // leaves it out: 101 + 7 + 2 already gives 110.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM sqlite_master WHERE name='sqlite_sequence'"), 1);
    for (const char* name :
         {"tblCharacterType", "tblCallSheetProductionNote", "tblCallSheetSceneNote",
          "tblDepartmentGroupRole", "tblCallSheetCastNote", "tblCallSheetHeaderNote",
          "tblCallSheetFooterNote", "tblCallSheetOnSiteNote", "tblCallSheetTransportationNote"}) {
        EXPECT_TRUE(tables.contains(QLatin1String(name))) << name;
    }
    // The total alone would not notice one of these standing in for a table that belongs to the
    // format, so their absence is checked by name.
    for (const char* name : {"tblShot", "tblTake", "tblShotLookType", "tblClip",
                             "tblLensHeightType", "tblOskelarReport"}) {
        EXPECT_FALSE(tables.contains(QLatin1String(name))) << name;
    }
}

// A new file holds the schema of an empty file that the verification and every step of the ladder
// made, text for text, and every row those wrote (all but its key) with the same values. The
// tables that steps rebuild hold a row there while the ladder runs, so that every column a step
// adds to them is added and carried over.
TEST_F(NewProductionFileTest, HasTheSchemaAndRowsOfAnEmptyFileThatRanEveryStep) {
    const QString referencePath = folder.filePath(QStringLiteral("every step.tarvo"));
    {
        Connection reference(referencePath);
        // The tables have to exist before the held rows can be inserted, and those rows have to be
        // in place before the ladder runs below.
        kestrin::SchedulingDatabaseTables::verifyTablesInDatabase(reference);
        const std::pair<const char*, const char*> rebuilt[] = {
            {"tblScheduledActor", "ScheduledActorUUID"},
            {"tblStripDepartmentAdditionalCrew", "StripDepartmentAdditionalCrewUUID"}};
        for (const auto& [table, key] : rebuilt) {
            // Only the key is given, so every other column takes its default or NULL.
            tarvo::test::exec(
                reference, std::string("INSERT INTO ") + table + " (" + key + ") VALUES ('held')");
        }
        // Updated, not Current, shows that the steps really ran on the reference, so the
        // comparison below is against their outcome.
        ASSERT_EQ(kestrin::SchedulingDatabaseTables::updateDatabaseForCurrentVersion(reference),
                  kestrin::SchemaUpdateResult::Updated);
        for (const auto& [table, key] : rebuilt) {
            // The held row must have survived the rebuild. It is then deleted, since a new file
            // has no such row and the reference would otherwise expect one in the row comparison.
            ASSERT_EQ(count(reference, std::string("SELECT COUNT(*) FROM ") + table), 1) << table;
            tarvo::test::exec(reference, std::string("DELETE FROM ") + table);
        }
    }
    Connection db(path);
    // With the reference attached, one connection can compare both files in a single query, as
    // main and reference. The block above has already closed the connection that built it.
    tarvo::test::exec(db, "ATTACH '" + referencePath.toStdString() + "' AS reference");
    // Sorting by type and name makes the order of creation irrelevant. Automatic indexes have a
    // NULL sql, and joining NULL with || gives NULL, which group_concat skips; IFNULL keeps those
    // entries in the comparison.
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(type || ' ' || name || ' ' || IFNULL(sql, ''), "
                     "char(10)) FROM (SELECT * FROM main.sqlite_master ORDER BY type, name)"),
              scalar(db,
                     "SELECT group_concat(type || ' ' || name || ' ' || IFNULL(sql, ''), "
                     "char(10)) FROM (SELECT * FROM reference.sqlite_master ORDER BY type, name)"));
    int tablesWithRows = 0;
    for (const QString& table : tarvo::test::tableNames(db)) {
        const std::string name = table.toStdString();
        // Only tables that the verification or the steps filled are compared. Rows that creation
        // alone adds, such as the production's own, have no counterpart in the reference.
        if (count(db, "SELECT COUNT(*) FROM reference." + name) == 0) {
            continue;
        }
        ++tablesWithRows;
        const QStringList columns = tarvo::test::columnNames(db, table);
        std::string same = "1";
        // Column 0, the key, is left out because it may differ between the files. For columns Key,
        // Title and SortOrder the condition becomes "1 AND kept.Title IS made.Title AND
        // kept.SortOrder IS made.SortOrder". IS also matches NULL with NULL, where = would not.
        for (qsizetype column = 1; column < columns.size(); ++column) {
            const std::string c = columns[column].toStdString();
            same += " AND kept." + c + " IS made." + c;
        }
        // Counts the reference rows with no equal row in the new file. The check runs one way, so
        // the new file may hold further rows in the same table, such as the settings it adds.
        EXPECT_EQ(
            count(db, "SELECT COUNT(*) FROM reference." + name + " AS made WHERE NOT EXISTS " +
                          "(SELECT 1 FROM main." + name + " AS kept WHERE " + same + ")"),
            0)
            << name;
    }
    // Without this, a reference with no rows at all would skip every table and the test would pass
    // having compared nothing.
    EXPECT_GT(tablesWithRows, 0);
}

TEST_F(NewProductionFileTest, ProductionAndScheduledActorColumns) {
    Connection db(path);
    // The list comparison fixes the order of the columns as well as their names.
    EXPECT_EQ(tarvo::test::columnNames(db, QStringLiteral("tblProduction")),
              (QStringList{"ProductionUUID", "Title", "Subtitle", "PublishedDate",
                           "ProductionCompanyLocationUUID", "FileCreatorRegisteredFlag",
                           "LastDataSharingBatchIDDownloaded", "ScriptedSceneCount",
                           "ScriptedEighths", "ProductionType"}));
    EXPECT_EQ(tarvo::test::columnNames(db, QStringLiteral("tblScheduledActor")).size(), 49);
    EXPECT_EQ(tarvo::test::columnNames(db, QStringLiteral("tblDataChangeLog")).size(), 9);
}

TEST_F(NewProductionFileTest, IndexesFollowTheRebuildAndTheNoteTables) {
    Connection db(path);
    const QStringList indexes = tarvo::test::indexNames(db);
    // The rebuilt table carries its index under the ID name, and the former name must be gone.
    EXPECT_TRUE(indexes.contains(QStringLiteral("idxScheduledActorID")));
    EXPECT_FALSE(indexes.contains(QStringLiteral("idxScheduledActor")));
    // The later step's index serves the finders of a shoot day's cast.
    EXPECT_TRUE(indexes.contains(QStringLiteral("idxScheduledActorStripBoardDay")));
    EXPECT_TRUE(indexes.contains(QStringLiteral("idxCallSheetTransporationNote")));
    EXPECT_TRUE(indexes.contains(QStringLiteral("idxCallSheetOnSiteNote")));
    EXPECT_TRUE(indexes.contains(QStringLiteral("idxStripCharacters")));
    EXPECT_TRUE(indexes.contains(QStringLiteral("idxDeDup")));
}

// The change log holds one unsent row per table, record, column and change type; a sent one (of
// another server batch) stands beside it. A setting row given no values holds the defaults.
TEST_F(NewProductionFileTest, ChangeLogHoldsAnUnsentChangeOnceAndSettingsTakeDefaults) {
    Connection db(path);
    // The statement is left open before its last value, ServerBatchID, so that one text serves
    // both the unsent change (0) and the sent one (7).
    const std::string change =
        "INSERT INTO tblDataChangeLog (ChangeType, TableName, RecordUUID, ColumnName, "
        "ServerBatchID) VALUES ('U', 'tblStrip', 'strip-1', 'Title', ";
    // sqlite3_exec is called directly because its result code is what is being tested: the same
    // unsent change succeeds once and then breaks the unique constraint.
    EXPECT_EQ(sqlite3_exec(db, (change + "0)").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, (change + "0)").c_str(), nullptr, nullptr, nullptr),
              SQLITE_CONSTRAINT);
    EXPECT_EQ(sqlite3_exec(db, (change + "7)").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblDataChangeLog WHERE RecordUUID = 'strip-1'"), 2);

    tarvo::test::exec(db, "INSERT INTO tblSetting (SettingUUID) VALUES ('bare')");
    // quote() tells an empty text from NULL. Three empty texts give '' three times, which is six
    // quote marks, and the flag adds 0; with NULLs the text would read NULLNULLNULL0.
    EXPECT_EQ(scalar(db,
                     "SELECT quote(ProductionUUID) || quote(SettingKey) || quote(SettingValue) || "
                     "DeletedFlag FROM tblSetting WHERE SettingUUID = 'bare'"),
              QStringLiteral("''''''0"));
}

TEST_F(NewProductionFileTest, VersionAndProductionRow) {
    Connection db(path);
    EXPECT_EQ(scalar(db,
                     "SELECT SettingValue FROM tblSetting WHERE SettingKey = "
                     "'tarvoProductionDatabaseVersion'"),
              QStringLiteral("107"));
    // The scalar above yields a single value, so a second version row is ruled out separately
    // here.
    EXPECT_EQ(count(db,
                    "SELECT COUNT(*) FROM tblSetting WHERE SettingKey = "
                    "'tarvoProductionDatabaseVersion'"),
              1);
    EXPECT_EQ(scalar(db, "SELECT Title || '|' || ProductionType FROM tblProduction"),
              QStringLiteral("Night Train|2"));
    EXPECT_EQ(scalar(db,
                     "SELECT SettingValue FROM tblSetting WHERE SettingKey = "
                     "'tarvoReportDepartmentsOnly'"),
              QStringLiteral("N"));
}

TEST_F(NewProductionFileTest, SeededRecords) {
    Connection db(path);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblPhase"), 5);
    // group_concat joins every flagged row, so a second production phase would lengthen the text
    // and fail. The one comparison checks the title, the order and that there is only one.
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(Title || ':' || SortOrder) FROM tblPhase WHERE "
                     "ProductionPhaseFlag = 1"),
              QStringLiteral("Production:3"));
    EXPECT_EQ(scalar(db, "SELECT group_concat(Title) FROM tblUnit WHERE MainUnitFlag = 1"),
              QStringLiteral("Main Unit"));
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblUnit"), 1);
    // The join yields a number only if the episode points to an existing unit, and the count above
    // leaves the main unit as the only candidate.
    EXPECT_EQ(scalar(db,
                     "SELECT EpisodeNumber FROM tblEpisode e JOIN tblUnit u ON "
                     "e.UnitUUID = u.UnitUUID"),
              QStringLiteral("101"));
    // All the flags, the sharing status, the creator's UUID and the production's UUID must hold on
    // the same participant row. The key found here is then expected in the unit's and the
    // episode's records.
    const std::string creator =
        "SELECT ParticipantUUID FROM tblParticipant WHERE FileOwnerFlag = 1 AND FileCreatorFlag "
        "= 1 AND ScriptManagerFlag = 1 AND DataSharingStatus = 3 AND TarvoSystemUserUUID = "
        "'5d0c2b8e-8a2f-4e55-9d3c-0f1b2a3c4d5e' AND FirstName = 'Aino' AND ProductionUUID = '" +
        productionUUID.toStdString() + "'";
    const QString participant = scalar(db, creator);
    // This is fatal because the checks below would otherwise search for an empty key.
    ASSERT_FALSE(participant.isEmpty());
    EXPECT_EQ(count(db,
                    "SELECT COUNT(*) FROM tblUnitParticipant WHERE RecurringFlag = 1 AND "
                    "AddToAllStripsFlag = 1 AND ParticipantUUID = '" +
                        participant.toStdString() + "'"),
              1);
    EXPECT_EQ(scalar(db, "SELECT ScriptManagerParticipantUUID FROM tblEpisode"), participant);
    // The keys are literals here, so the character types must have the same UUIDs in every new
    // file and can't be generated per production. The inner query puts the rows in SortOrder
    // before they are joined.
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(CharacterTypeUUID || ':' || Title) FROM (SELECT * "
                     "FROM tblCharacterType ORDER BY SortOrder)"),
              QStringLiteral("0426f055-4d76-40fc-8810-a4bea2d54fb1:Scripted Characters,"
                             "c1705a7f-8fd6-49f1-89a2-e209d38e234f:Stunts,"
                             "93965d53-d0f9-49a8-a9a2-63fb059afb72:Kids,"
                             "014f3b06-784d-435c-83d2-585f68f67782:Minor,"
                             "691ac2dc-c21a-41ba-a328-e41ef1360834:Double,"
                             "937abfd6-4fa4-4411-bd0c-7028ea096f92:Photo Double"));
    EXPECT_EQ(scalar(db,
                     "SELECT SettingValue FROM tblSetting WHERE SettingKey = "
                     "'tarvoLastParticipantContactInfoUTCUpdate'"),
              QStringLiteral("1959-01-09 03:40:00"));
    // The count equals the six types listed above, so each one carries this production's UUID.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblCharacterType WHERE ProductionUUID = '" +
                            productionUUID.toStdString() + "'"),
              6);
}

TEST_F(NewProductionFileTest, ReopeningChangesNoRowCountAndNoSchema) {
    std::map<QString, qint64> before;
    QString schemaBefore;
    {
        Connection db(path);
        before = tarvo::test::rowCounts(db);
        schemaBefore = tarvo::test::schemaText(db);
    }
    // The second round opens a file that has already been opened and closed once as a production,
    // so a change that only shows on a later opening is caught too.
    for (int round = 0; round < 2; ++round) {
        kestrin::SchemaUpdateResult result;
        auto production = openProductionFile(path, false, &result);
        ASSERT_TRUE(production);
        EXPECT_EQ(result, kestrin::SchemaUpdateResult::Current);
        EXPECT_EQ(production->productionUUID(), productionUUID);
        EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
    }
    Connection db(path);
    EXPECT_EQ(tarvo::test::rowCounts(db), before);
    EXPECT_EQ(tarvo::test::schemaText(db), schemaBefore);
}

// A production's connection keeps up to 32 MB of the file's pages, so that reading a board of
// 2,000 strips or an element's bookings again finds them in memory.
TEST_F(NewProductionFileTest, AnOpenedProductionKeepsItsPagesInA32MegabyteCache) {
    auto production = openProductionFile(path, false);
    ASSERT_TRUE(production);
    kestrin::Statement cacheSize(production->database(), "PRAGMA cache_size");
    ASSERT_EQ(cacheSize.step(), SQLITE_ROW);
    // SQLite reads a negative cache_size as KiB and a positive one as pages: 32768 KiB is 32 MB
    // whatever the page size. The setting belongs to the connection and isn't stored in the file,
    // so it is read through the production's own database.
    EXPECT_EQ(cacheSize.columnInteger(0), -32768);
    // An open statement makes sqlite3_close return SQLITE_BUSY, so it is finalized before the
    // close is expected to succeed.
    cacheSize.finalize();
    EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
}

TEST_F(NewProductionFileTest, AnExistingFileIsOnlyReplacedWhenAsked) {
    QString error;
    EXPECT_FALSE(createNewProductionFile(path, options(), &error));
    EXPECT_FALSE(error.isEmpty());
    {
        Connection db(path);
        // The refused call must leave the first production in place, which its unchanged UUID
        // shows.
        EXPECT_EQ(scalar(db, "SELECT ProductionUUID FROM tblProduction"), productionUUID);
    }
    NewProductionOptions replacing = options();
    replacing.replaceExistingFile = true;
    auto production = createNewProductionFile(path, replacing);
    ASSERT_TRUE(production);
    // A different UUID shows that a new production was made rather than the existing one opened
    // again.
    EXPECT_NE(production->productionUUID(), productionUUID);
    EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
}

// The creator's participant is bound by their online UUID, else by the temporary UUID the caller
// hands in (with DataMethod 3), so the creator finds themselves in the file they made. With no
// saved participant to copy, the online creator keeps the new record's paper (1).
TEST(NewProductionFileCreator, IsBoundByTheOnlineElseTheTemporaryUUID) {
    const QString temporary = QStringLiteral("0b7e6f1a-2c3d-4e5f-8a9b-1c2d3e4f5a6b");
    const struct {
        QString online;
        QString expected;
    } cases[] = {
        {QStringLiteral("5d0c2b8e-8a2f-4e55-9d3c-0f1b2a3c4d5e"),
         QStringLiteral("5d0c2b8e-8a2f-4e55-9d3c-0f1b2a3c4d5e|1")},
        {QString(), temporary + QStringLiteral("|3")},
    };
    tarvo::test::TempFolder folder;
    int round = 0;
    for (const auto& c : cases) {
        // Each case needs a file of its own, creator0 and creator1, because creation refuses a
        // path that already exists.
        const QString path = folder.filePath(QStringLiteral("creator%1.tarvo").arg(round++));
        NewProductionOptions created = options();
        created.creator.tarvoSystemUserUUID = c.online;
        // The temporary UUID is set in both cases, so the first one proves that the online UUID
        // takes precedence over it.
        created.creator.temporaryUserUUID = temporary;
        auto production = createNewProductionFile(path, created);
        ASSERT_TRUE(production);
        ASSERT_EQ(production->closeDatabase(), SQLITE_OK);
        Connection db(path);
        EXPECT_EQ(scalar(db,
                         "SELECT TarvoSystemUserUUID || '|' || IFNULL(DataMethod, 0) FROM "
                         "tblParticipant WHERE FileCreatorFlag = 1"),
                  c.expected);
    }
}

TEST(NewProductionFileCrash, AFileCutOffBeforeCommitHoldsNoProduction) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("cut.tarvo"));
    {
        // What a crash inside the creating transaction leaves: SQLite rolls the journal back.
        Connection db(path);
        // SQLite's schema changes are transactional, so the rollback below removes the tables
        // along with their rows.
        tarvo::test::exec(db, "BEGIN IMMEDIATE");
        kestrin::SchedulingDatabaseTables::verifyTablesInDatabase(db);
        kestrin::SchedulingDatabaseTables::updateDatabaseForCurrentVersion(db);
        tarvo::test::exec(db, "ROLLBACK");
    }
    QString error;
    EXPECT_FALSE(openProductionFile(path, true, nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A file that can't grow past the pages its schema takes, as a full disk would stop it: set on
// the connections to that one file as they open.
QByteArray g_cappedFile;
// SQLite passes no data of the caller's to an automatic extension, so capPages reads the file name
// and the page limit from these globals.
int g_cappedPages = 0;

// Has the signature of an SQLite extension entry point. While registered it runs for every
// connection the process opens, so it compares the file name and leaves other databases uncapped.
int capPages(sqlite3* database, const char**, const sqlite3_api_routines*) {
    const char* file = sqlite3_db_filename(database, "main");
    if (file && QByteArray(file).endsWith(g_cappedFile)) {
        // max_page_count applies to a connection and isn't kept in the file, so it has to be set
        // at each opening.
        const QByteArray pragma = "PRAGMA max_page_count = " + QByteArray::number(g_cappedPages);
        sqlite3_exec(database, pragma.constData(), nullptr, nullptr, nullptr);
    }
    // Any other result would make the opening itself fail, and the seeding would never be reached.
    return SQLITE_OK;
}

// The disk fills while the lists are seeded: the creation fails and leaves no file, where a
// production without its lists would be reported as made.
TEST(NewProductionFileFull, ASeedingRefusedHalfWayLeavesNoProduction) {
    tarvo::test::TempFolder folder;
    {
        Connection schemaOnly(folder.filePath(QStringLiteral("schema.tarvo")));
        tarvo::test::exec(schemaOnly, "BEGIN IMMEDIATE");
        kestrin::SchedulingDatabaseTables::verifyTablesInDatabase(schemaOnly);
        kestrin::SchedulingDatabaseTables::updateDatabaseForCurrentVersion(schemaOnly);
        tarvo::test::exec(schemaOnly, "COMMIT");
        // The size of the bare schema is measured rather than written down, so the cap follows the
        // schema as it grows.
        g_cappedPages = static_cast<int>(count(schemaOnly, "PRAGMA page_count"));
    }
    const QString path = folder.filePath(QStringLiteral("full.tarvo"));
    {
        auto made =
            createNewProductionFile(folder.filePath(QStringLiteral("room.tarvo")), options());
        ASSERT_TRUE(made);
        // The seeding needs pages of its own, so the cap falls inside it.
        ASSERT_GT(count(made->database(), "PRAGMA page_count"), g_cappedPages + 1);
        ASSERT_EQ(made->closeDatabase(), SQLITE_OK);
    }
    g_cappedFile = QByteArrayLiteral("/full.tarvo");
    g_cappedPages += 1;  // room for the production's own row, not for its lists
    using Entry = void (*)();
    // The registration holds for the whole process, and SQLite takes the entry point as a plain
    // void function, hence the cast.
    ASSERT_EQ(sqlite3_auto_extension(reinterpret_cast<Entry>(&capPages)), SQLITE_OK);
    QString error;
    auto production = createNewProductionFile(path, options(), &error);
    // Cancelled before any result is checked, so that no failing check can leave the cap
    // registered for later tests.
    sqlite3_cancel_auto_extension(reinterpret_cast<Entry>(&capPages));
    EXPECT_FALSE(production);
    EXPECT_TRUE(error.contains(QStringLiteral("could not be created"))) << error.toStdString();
    // The partly written file must be gone as well: a leftover would make the next creation at
    // this path be refused as already existing.
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
