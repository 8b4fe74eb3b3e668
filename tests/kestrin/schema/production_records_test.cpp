// Records of production files: seeding from a master database, the refresh from it, and the set-up
// of a new episode file from its series, all on real files.

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/new_production_file.h"
#include "schema_test_support.h"
#include "support/temp_folder.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using kestrin::SchedulingDatabaseTables;
using tarvo::test::count;
using tarvo::test::exec;
using tarvo::test::scalar;

// Both the master participant mp-1 and the creator passed by create() carry this user key. That
// match lets seeding take the creator's values from the master row, so changing it in one place
// only would break the seeding test.
const QString kUser = QStringLiteral("3f1e9a2b-4c5d-4e6f-8a7b-9c0d1e2f3a4b");

// A master database holding a few rows of its lists, built with plain SQL.
class MasterFixture {
public:
    // Opens the file through plain SQLite and gives the handle to m_master before any table
    // exists. The tables come next and the rows last, since the inserts name columns of several
    // tables.
    explicit MasterFixture(const QString& path) {
        sqlite3* database = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &database);
        m_master.setDatabase(database);
        for (const kestrin::TableDef* table :
             kestrin::catalogue::tablesOf(kestrin::DatabaseKind::Master)) {
            exec(database, table->createSql);
            // A table's createSql is followed by the columns whose origin is Verification or
            // Upgrade, one ALTER TABLE each. SQLite refuses to add a column that is already there,
            // so the columns of other origins are passed over.
            for (const kestrin::ColumnDef& column : table->fileColumns) {
                if (column.origin == kestrin::ColumnOrigin::Verification ||
                    column.origin == kestrin::ColumnOrigin::Upgrade) {
                    exec(database, std::string("ALTER TABLE ") + table->name + " ADD COLUMN " +
                                       column.name + " " + column.declaration);
                }
            }
        }
        // The rows come in contrasting pairs. mie-int and mie-ext are live while mie-gone is
        // soft-deleted; md-cam is live while md-old is deleted but still has the live title
        // mt-orphan. The attachment ma-head belongs to mp-1 and is named as its head shot, so the
        // creator's copy has a picture to bring along.
        exec(database,
             "INSERT INTO tblMasterIntExt (MasterIntExtUUID, Title, SortOrder, DeletedFlag) "
             "VALUES ('mie-int', 'INT', 1, 0), ('mie-ext', 'EXT', 2, 0), ('mie-gone', 'GONE', "
             "3, 1);"
             "INSERT INTO tblMasterCharacterType (MasterCharacterTypeUUID, Title, FirstNumber, "
             "SortOrder, DeletedFlag) VALUES ('0426f055-4d76-40fc-8810-a4bea2d54fb1', 'Scripted "
             "Characters', 1, 1, 0);"
             "INSERT INTO tblMasterDepartment (MasterDepartmentUUID, Title, SortOrder, "
             "DeletedFlag) VALUES ('md-cam', 'Camera', 1, 0), ('md-old', 'Old', 2, 1);"
             "INSERT INTO tblMasterDepartmentParticipantTitle "
             "(MasterDepartmentParticipantTitleUUID, MasterDepartmentUUID, Title, "
             "OskelarIncludeInReportHeaderFlag, SortOrder, DeletedFlag) VALUES ('mt-dop', "
             "'md-cam', 'DOP', 1, 4, 0), ('mt-orphan', 'md-old', 'Orphan', 0, 0, 0);"
             "INSERT INTO tblMasterSetting (MasterSettingUUID, SettingKey, SettingValue, "
             "DeletedFlag) VALUES ('ms-1', 'tarvoPaperSize', 'A4', 0);"
             "INSERT INTO tblMasterDefaultAttachment (MasterDefaultAttachmentUUID, "
             "AttachmentType, DeletedFlag) VALUES ('mda-1', 1, 0);"
             "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, EntityUUID, FileName, "
             "FileObject, DeletedFlag) VALUES ('ma-1', 'mda-1', 'logo.png', x'0102030405', 0), "
             "('ma-head', 'mp-1', 'me.png', x'AABB', 0);"
             "INSERT INTO tblMasterParticipant (MasterParticipantUUID, TarvoSystemUserUUID, "
             "FirstName, LastName, CompanyName, HeadShotAttachmentUUID, DeletedFlag) VALUES "
             "('mp-1', '" +
                 kUser.toStdString() + "', 'Master', 'Person', 'Northern Films', 'ma-head', 0);");
    }
    // The handle is closed through MasterData, which the constructor gave it to. A test declares
    // its fixture before its production, so on an early exit the production is destroyed first and
    // the master is still open at that point.
    ~MasterFixture() { m_master.closeDatabase(); }
    kestrin::MasterData& master() { return m_master; }
    // For adding rows with plain SQL. Rows meant for seeding have to be written before create()
    // runs, because the master lists are read while the production file is being made.
    sqlite3* database() { return m_master.database(); }

private:
    kestrin::MasterData m_master;
};

class ProductionRecordsTest : public testing::Test {
protected:
    // The name serves as both the title and the file name, so two files of one test need different
    // names. A null master makes a production with the built-in records alone. Callers assert the
    // result before they use its handle.
    std::unique_ptr<kestrin::Production> create(const char* name, kestrin::MasterData* master) {
        kestrin::NewProductionOptions options;
        options.title = QLatin1String(name);
        // These names differ on purpose from those of mp-1, "Master Person" of "Northern Films". A
        // test can then tell whether the participant was made from the options or copied from the
        // master database.
        options.creator = {kUser, QStringLiteral("Given"), QStringLiteral("Caller"), QString(),
                           QString()};
        options.masterData = master;
        return kestrin::createNewProductionFile(folder.filePath(QLatin1String(name)), options);
    }
    // The folder is a member, while fixtures and productions are locals of the test body. They are
    // gone before the folder is, so no file is still held open when the folder is cleaned up.
    tarvo::test::TempFolder folder;
};

// Follows one master through the creation of a file and checks each kind of row: what is copied,
// what is left behind, and which values change on the way.
TEST_F(ProductionRecordsTest, SeedingCopiesLiveMasterRowsWithTheirKeys) {
    MasterFixture fixture(folder.filePath(QStringLiteral("master.db")));
    auto production = create("seeded.tarvo", &fixture.master());
    ASSERT_TRUE(production);
    sqlite3* db = production->database();
    const std::string productionUUID = production->productionUUID().toStdString();
    // The inner SELECT sorts the rows before group_concat joins them. The filter on ProductionUUID
    // shows that the copies belong to the new production, although the master rows name none. The
    // deleted mie-gone must not appear in the list.
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(IntExtUUID || ':' || Title) FROM (SELECT * FROM "
                     "tblIntExt WHERE ProductionUUID = '" +
                         productionUUID + "' ORDER BY SortOrder)"),
              QStringLiteral("mie-int:INT,mie-ext:EXT"));
    // This master row has the same fixed key as the built-in type "Scripted Characters" that
    // set-up makes. The two must end as one row, not as a failed second insert.
    EXPECT_EQ(count(db,
                    "SELECT COUNT(*) FROM tblCharacterType WHERE CharacterTypeUUID = "
                    "'0426f055-4d76-40fc-8810-a4bea2d54fb1'"),
              1);
    // A soft-deleted department stays behind, even though a live title still refers to it.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblDepartment WHERE DepartmentUUID = 'md-old'"), 0);
    // A live title of a deleted department is copied all the same, naming its master department.
    EXPECT_EQ(scalar(db,
                     "SELECT DepartmentUUID FROM tblDepartmentParticipantTitle WHERE "
                     "DepartmentParticipantTitleUUID = 'mt-orphan'"),
              QStringLiteral("md-old"));
    // A title takes the master's values but not its report-header flag, which would put its
    // holders in the continuity report headers of a production that never chose them.
    EXPECT_EQ(scalar(db,
                     "SELECT DepartmentUUID || ':' || SortOrder || ':' || "
                     "OskelarIncludeInReportHeaderFlag FROM tblDepartmentParticipantTitle WHERE "
                     "DepartmentParticipantTitleUUID = 'mt-dop'"),
              QStringLiteral("md-cam:4:0"));
    // The row is looked up by the master's own key ms-1, so this fails both when the value is
    // wrong and when the setting was stored under a new key.
    EXPECT_EQ(scalar(db, "SELECT SettingValue FROM tblSetting WHERE SettingUUID = 'ms-1'"),
              QStringLiteral("A4"));
    // Blobs are compared as hex text, so a cut or altered file shows up byte by byte.
    EXPECT_EQ(scalar(db,
                     "SELECT hex(FileObject) FROM tblAttachment WHERE AttachmentUUID = "
                     "'ma-1'"),
              QStringLiteral("0102030405"));
    // The creator: copied from the master participant under a new key, with the head shot.
    EXPECT_EQ(scalar(db,
                     "SELECT FirstName || ' ' || CompanyName || ' ' || HeadShotAttachmentUUID "
                     "FROM tblParticipant WHERE FileOwnerFlag = 1"),
              QStringLiteral("Master Northern Films ma-head"));
    // The participant is the exception to the kept keys: no row may have the master key mp-1. That
    // is why the check above finds the creator by FileOwnerFlag.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblParticipant WHERE ParticipantUUID = 'mp-1'"), 0);
    // The head shot keeps its master key ma-head. It has to, because the copied participant still
    // names that key in HeadShotAttachmentUUID.
    EXPECT_EQ(scalar(db,
                     "SELECT hex(FileObject) FROM tblAttachment WHERE AttachmentUUID = "
                     "'ma-head'"),
              QStringLiteral("AABB"));
    // The result of the close is part of the test. SQLite's plain close answers SQLITE_BUSY while
    // a statement is still unfinalised, so anything but SQLITE_OK points to something left open.
    EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
}

// Default notes, their notes, note colour codes and default files arrive through the records'
// own copies: same keys and values, a note's place among its default note's notes, the file's
// thumbnail, and nothing soft-deleted.
TEST_F(ProductionRecordsTest, SeedingCopiesDefaultNotesColorCodesAndFilesWithTheirValues) {
    MasterFixture fixture(folder.filePath(QStringLiteral("master.db")));
    // The values are picked so that a mix-up shows. mn-1 has place 2 and mn-2 has place 1, the
    // reverse of their key order, so a copy that renumbers the notes would be caught. The colour
    // parts 255, 10, 20 and 128 all differ, so two swapped columns would be caught as well. The
    // UPDATE relies on ma-1, which the fixture's constructor has already inserted.
    exec(fixture.database(),
         "INSERT INTO tblMasterDefaultNote (MasterDefaultNoteUUID, TarvoSystemUserUUID, NoteType, "
         "DeletedFlag) VALUES ('mdn-1', 'u', 1, 0);"
         "INSERT INTO tblMasterNote (MasterNoteUUID, EntityUUID, CreatedDate, Note, PrivateFlag, "
         "SortOrder, DeletedFlag) VALUES ('mn-1', 'mdn-1', '2024-03-01 00:00:00', 'Bring ID', 0, "
         "2, 0), ('mn-2', 'mdn-1', '2024-02-01 00:00:00', 'Parking', 1, 1, 0), ('mn-gone', "
         "'mdn-1', '2024-02-01 00:00:00', 'Gone', 0, 3, 1);"
         "INSERT INTO tblMasterNoteColorCode (MasterNoteColorCodeUUID, TarvoSystemUserUUID, "
         "Title, Red, Green, Blue, Alpha, SortOrder, DeletedFlag) VALUES ('mcc-1', 'u', "
         "'Urgent', 255, 10, 20, 128, 3, 0), ('mcc-gone', 'u', 'Gone', 0, 0, 0, 255, 4, 1);"
         "UPDATE tblMasterAttachment SET Description = 'Logo', Thumbnail = x'0A0B' WHERE "
         "MasterAttachmentUUID = 'ma-1';");
    auto production = create("defaults.tarvo", &fixture.master());
    ASSERT_TRUE(production);
    sqlite3* db = production->database();
    const std::string productionUUID = production->productionUUID().toStdString();
    // The note keeps its key mdn-1 but takes the ProductionUUID of the new file, a column the
    // master row is not given here.
    EXPECT_EQ(scalar(db,
                     "SELECT ProductionUUID || ':' || NoteType FROM tblDefaultNote WHERE "
                     "DefaultNoteUUID = 'mdn-1'"),
              QString::fromStdString(productionUUID + ":1"));
    // No WHERE clause limits the notes, so the deleted mn-gone or a stray extra note would
    // lengthen the text. In SQL a NULL in a || chain makes the whole chain NULL, and group_concat
    // skips it, so one missing value loses its entire row. TextColor is not in the master rows
    // above; the copies must have 0|0|0|255.
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(NoteUUID || ':' || EntityUUID || ':' || CreatedDate || "
                     "':' || Note || ':' || PrivateFlag || ':' || SortOrder || ':' || TextColor, "
                     "',') FROM (SELECT * FROM tblNote ORDER BY NoteUUID)"),
              QStringLiteral("mn-1:mdn-1:2024-03-01 00:00:00:Bring ID:0:2:0|0|0|255,"
                             "mn-2:mdn-1:2024-02-01 00:00:00:Parking:1:1:0|0|0|255"));
    // The whole table is read here too, so exactly one colour code may exist. Its place stays 3,
    // as in the master, and is not renumbered to 1.
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(NoteColorCodeUUID || ':' || ProductionUUID || ':' || "
                     "Title || ':' || Red || ':' || Green || ':' || Blue || ':' || Alpha || ':' || "
                     "SortOrder) FROM tblNoteColorCode"),
              QString::fromStdString("mcc-1:" + productionUUID + ":Urgent:255:10:20:128:3"));
    // Description and Thumbnail were set only by the UPDATE above, so this shows that the copy
    // carries them along with the name and the bytes of the file.
    EXPECT_EQ(scalar(db,
                     "SELECT EntityUUID || ':' || Description || ':' || FileName || ':' || "
                     "hex(FileObject) || ':' || hex(Thumbnail) FROM tblAttachment WHERE "
                     "AttachmentUUID = 'ma-1'"),
              QStringLiteral("mda-1:Logo:logo.png:0102030405:0A0B"));
    EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
}

// The refresh only adds: a master row that no live production row matches by title comes in under
// its master key, with no ProductionUUID, and joins the kept list; a soft-deleted production row of
// the master key refuses the copy and stays deleted.
TEST_F(ProductionRecordsTest, RefreshAddsMissingTitlesAndLeavesDeletedCopiesDeleted) {
    MasterFixture fixture(folder.filePath(QStringLiteral("master.db")));
    // Dusk has no counterpart in the production and must be added. "dawn" will meet a production
    // row "DAWN" and must not be.
    exec(fixture.database(),
         "INSERT INTO tblMasterDayNight (MasterDayNightUUID, Title, SortOrder, DeletedFlag) VALUES "
         "('mdn-dusk', 'Dusk', 9, 0), ('mdn-dawn', 'dawn', 10, 0)");
    // Made without a master, so a row with a master key can only come from the inserts below or
    // from the refresh.
    auto production = create("refresh.tarvo", nullptr);
    ASSERT_TRUE(production);
    sqlite3* db = production->database();
    // The built-in INT/EXT rows came without a master; "ext" differs only in case from EXT.
    exec(db,
         "DELETE FROM tblIntExt; INSERT INTO tblIntExt (IntExtUUID, Title, SortOrder) VALUES "
         "('own-ext', 'ext', 1); INSERT INTO tblIntExt (IntExtUUID, Title, SortOrder, "
         "DeletedFlag) VALUES ('mie-int', 'INT', 1, 1);"
         "INSERT INTO tblDayNight (DayNightUUID, Title, SortOrder) VALUES ('own-dawn', 'DAWN', 11);"
         "INSERT INTO tblDepartment (DepartmentUUID, Title) VALUES ('own-cam', 'CAMERA');");
    // Runs on the open production, after its rows were changed with plain SQL. The checks below
    // look at the file and at the kept list, since the refresh has to bring both up to date.
    SchedulingDatabaseTables::updateRecordsFromMasterDatabaseForProduction(*production,
                                                                           fixture.master());
    // mie-ext is missing because the live "ext" matches it whatever the case. INT has no live
    // match, but its copy would need the key mie-int, which the deleted row already holds, so that
    // row stays at DeletedFlag 1. The empty last part is an empty ProductionUUID, not a NULL,
    // which would have dropped the row from the text.
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(IntExtUUID || ':' || DeletedFlag || ':' || "
                     "ProductionUUID) FROM (SELECT * FROM tblIntExt ORDER BY IntExtUUID)"),
              QStringLiteral("mie-int:1:,own-ext:0:"));
    // Title and place come from the master row. The text ends in a colon because ProductionUUID is
    // empty, unlike in seeding, where the rows are given the production's key.
    EXPECT_EQ(scalar(db,
                     "SELECT Title || ':' || SortOrder || ':' || ProductionUUID FROM tblDayNight "
                     "WHERE DayNightUUID = 'mdn-dusk'"),
              QStringLiteral("Dusk:9:"));
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblDayNight WHERE DayNightUUID = 'mdn-dawn'"), 0);
    // The new row must be in the cache of the production that is already open, so that its users
    // see it without opening the file again.
    const auto& cached = production->cache(kestrin::DayNight::tableDef());
    EXPECT_TRUE(cached.contains(QStringLiteral("mdn-dusk")));
    EXPECT_FALSE(cached.contains(QStringLiteral("mie-int")));
    // A matched department gets the master titles it lacks; a department the production lacks
    // comes with its titles; deleted master departments never come.
    EXPECT_EQ(scalar(db,
                     "SELECT DepartmentUUID || ':' || OskelarIncludeInReportHeaderFlag FROM "
                     "tblDepartmentParticipantTitle WHERE DepartmentParticipantTitleUUID = "
                     "'mt-dop'"),
              QStringLiteral("md-cam:0"));
    // The production's own "CAMERA" row stands for the master's Camera, so no second department
    // arrives under md-cam. The deleted md-old is not brought in either.
    EXPECT_EQ(count(db,
                    "SELECT COUNT(*) FROM tblDepartment WHERE DepartmentUUID IN ('md-cam', "
                    "'md-old')"),
              0);
    EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
}

// Sets up one file from another and checks both sides: the episode receives the rows that carry
// over, and the series is only read.
TEST_F(ProductionRecordsTest, NewEpisodeCopiesWhatCarriesOverWithTheSameKeys) {
    auto series = create("series.tarvo", nullptr);
    auto episode = create("episode.tarvo", nullptr);
    ASSERT_TRUE(series && episode);
    sqlite3* source = series->database();
    sqlite3* target = episode->database();
    // Both files were created with rows of their own. Emptying these tables in the episode means
    // that keys found there later must have come from the series, which is what the comparison in
    // the loop relies on.
    exec(target,
         "DELETE FROM tblPhase; DELETE FROM tblUnit; DELETE FROM tblUnitParticipant; "
         "DELETE FROM tblParticipant; DELETE FROM tblIntExt");
    // The dates are worked out from today because a date carries over only if it is not past. A
    // fixed date would pass for a while and then fail.
    const QString tomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    const QString yesterday =
        QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    // Each rule gets one row that passes and one that does not: a recurring and a one-time actor,
    // then a future and a past date of the same recurring actor. The attachment belongs to the
    // recurring actor, so it should follow that actor into the episode.
    exec(source,
         "INSERT INTO tblActor (ActorUUID, FirstName, RecurringFlag) VALUES ('a-rec', 'Recurring', "
         "1), ('a-once', 'Once', 0);"
         "INSERT INTO tblEntityAvailabilityDate (EntityAvailabilityDateUUID, EntityUUID, "
         "FromDate, ToDate, FromTime, ToTime) VALUES ('ad-future', 'a-rec', '" +
             tomorrow.toStdString() + " 00:00:00', '" + tomorrow.toStdString() +
             " 00:00:00', '0001-01-01 00:00:00', '0001-01-01 00:00:00'), ('ad-past', 'a-rec', '" +
             yesterday.toStdString() + " 00:00:00', '" + yesterday.toStdString() +
             " 00:00:00', '0001-01-01 00:00:00', '0001-01-01 00:00:00');"
             "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, FileName, FileObject, "
             "Thumbnail) VALUES ('att-1', 'a-rec', 'face.png', x'CAFE', x'BEEF');");
    // Counted after the inserts and right before the copy, so any row added to or removed from the
    // series by the copy shows as a difference.
    const auto before = tarvo::test::rowCounts(source);
    // The file being filled comes first and the series it is filled from second. Both have the
    // same type, so the compiler would not notice if they were swapped.
    SchedulingDatabaseTables::setupNewEpisode(*episode, *series);
    EXPECT_EQ(tarvo::test::rowCounts(source), before);
    EXPECT_EQ(scalar(target, "SELECT group_concat(ActorUUID) FROM tblActor"),
              QStringLiteral("a-rec"));
    // The actor's key stays the same in both files, but the row now belongs to the episode.
    EXPECT_EQ(scalar(target, "SELECT ProductionUUID FROM tblActor"), episode->productionUUID());
    EXPECT_EQ(scalar(target,
                     "SELECT group_concat(EntityAvailabilityDateUUID) FROM "
                     "tblEntityAvailabilityDate"),
              QStringLiteral("ad-future"));
    // File and thumbnail are joined into one text, CAFE followed by BEEF, so losing or swapping
    // either of them fails the check.
    EXPECT_EQ(scalar(target,
                     "SELECT hex(FileObject) || hex(Thumbnail) FROM tblAttachment WHERE "
                     "AttachmentUUID = 'att-1'"),
              QStringLiteral("CAFEBEEF"));
    // The phases, the creator and the main unit (through the creator's recurring membership)
    // arrive with their keys.
    for (const char* table : {"tblPhase", "tblUnit", "tblUnitParticipant", "tblIntExt"}) {
        // Dropping the three letters "tbl" and adding "UUID" gives the key column: tblPhase
        // becomes PhaseUUID. The keys are sorted before they are joined, so the two files compare
        // equal even if their rows were inserted in different orders.
        const std::string keys = std::string("SELECT group_concat(k) FROM (SELECT ") +
                                 (std::string(table).substr(3) + "UUID AS k FROM ") + table +
                                 " ORDER BY 1)";
        EXPECT_EQ(scalar(target, keys), scalar(source, keys)) << table;
    }
    // The participant marked as the file's creator must also have the script manager flag in the
    // episode.
    EXPECT_EQ(scalar(target,
                     "SELECT ScriptManagerFlag FROM tblParticipant WHERE "
                     "FileCreatorFlag = 1"),
              QStringLiteral("1"));
    EXPECT_EQ(series->closeDatabase(), SQLITE_OK);
    EXPECT_EQ(episode->closeDatabase(), SQLITE_OK);
}

// The result is the greatest group, not the last one in the list, and it never falls below 0. An
// empty list gives 0 as well.
TEST(LastReportGroup, GreatestAboveZero) {
    EXPECT_EQ(SchedulingDatabaseTables::lastReportGroupInShootDays({}), 0);
    auto dayOfGroup = [](qint64 group) {
        auto day = std::make_shared<kestrin::StripBoardDay>();
        day->setReportGroup(group);
        return day;
    };
    // In {3, 9, 4} the greatest stands in the middle, so taking the first or last day would fail.
    // {-5, 0} gives 0, and {0, -2, 7} gives 7 despite the negative group before it.
    const std::pair<std::vector<qint64>, qint64> cases[] = {
        {{3, 9, 4}, 9}, {{-5, 0}, 0}, {{0, -2, 7}, 7}, {{12}, 12}};
    for (const auto& [groups, expected] : cases) {
        // Each list starts with a null day, which the function has to skip without reading a group
        // from it.
        std::vector<std::shared_ptr<kestrin::StripBoardDay>> days{nullptr};
        for (qint64 group : groups) {
            days.push_back(dayOfGroup(group));
        }
        EXPECT_EQ(SchedulingDatabaseTables::lastReportGroupInShootDays(days), expected);
    }
}

}  // namespace
