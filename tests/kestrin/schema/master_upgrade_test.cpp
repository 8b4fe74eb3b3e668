// The master version ladder on real files: a very old file built with SQL climbs every step, a
// file of version 16 runs only the last steps, a newer file keeps its version, and a step that
// fails stops the ladder below it and runs again at the next open without repeating the data
// statements of the steps before it.

#include "kestrin/schema/master_setting_keys.h"
#include "master_test_support.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace {

using namespace tarvo::test::master;

// The title that shows whether step J ran: the step sets its CallSheetTimeType to 1, so a 4 put
// there beforehand is still 4 afterwards when the step was passed over.
constexpr char kProducer[] = "3dbbe934-0e4f-4c99-8c1f-655fe7193a64";

// The column goes into the statement as it is, so an expression works too:
// AboveTheLineFlag||'|'||PrintSidesFlag gives both flags of the title as one text such as "0|1".
std::string titleColumn(const char* column, const char* uuid) {
    return std::string("SELECT ") + column +
           " FROM tblMasterDepartmentParticipantTitle WHERE "
           "MasterDepartmentParticipantTitleUUID='" +
           uuid + "'";
}

// A file as an early version left it: no DeletedFlag anywhere, titles without their flags, links
// without a sort order, strip style fields without an alignment; version "1".
void buildVersionOneFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    RawFile db(path);
    // The rows mix built-in keys with the user's own data: the paper size A4, the title "Runner"
    // and a group "FITTING" under a key of its own. The upgrade has to complete the former without
    // losing the latter. Tables left out here have to be made by the open.
    exec(db, R"(
CREATE TABLE tblMasterData (MasterDataUUID varchar(36) primary key, PublishedUTCDateTime datetime,
  LastDataSharingBatchIDDownloaded integer not null default 0,
  LastTableVersion integer not null default 0);
INSERT INTO tblMasterData VALUES ('9b0e2a4c-1d3f-4e5a-8b6c-7d8e9f0a1b2c', '2019-04-02 00:00:00', 7, 1);
CREATE TABLE tblMasterSetting (MasterSettingUUID varchar(36) primary key,
  TarvoSystemUserUUID varchar(36) not null default '', SettingKey varchar(100) not null default '',
  SettingValue varchar(100) not null default '');
INSERT INTO tblMasterSetting VALUES ('5f489ad8-8407-4097-a484-a4bfc4051019', 'u',
  'tarvoMasterDatabaseVersion', '1');
INSERT INTO tblMasterSetting VALUES ('4d2c0b1a-9e8f-4a7b-b6c5-d4e3f2a1b0c9', 'u', 'tarvoPaperSize',
  'A4');
CREATE TABLE tblMasterDepartment (MasterDepartmentUUID varchar(36) primary key,
  TarvoSystemUserUUID varchar(50) not null default '', Title varchar(50) not null default '',
  SystemLockedFlag integer not null default 0, SortOrder integer not null default 0,
  Flag varchar(20) not null default '');
INSERT INTO tblMasterDepartment VALUES ('fa94e722-3ea1-4543-9fbb-fc25f070516d', 'u', 'Production',
  1, 1, 'PRO');
INSERT INTO tblMasterDepartment VALUES ('1ba4c530-a1f5-404b-9284-b946949a060a', 'u', 'Directorial',
  1, 2, 'DIR');
CREATE TABLE tblMasterDepartmentParticipantTitle (
  MasterDepartmentParticipantTitleUUID varchar(36) primary key,
  MasterDepartmentUUID varchar(50) not null default '', Title varchar(100) not null default '',
  SortOrder integer not null default 0);
INSERT INTO tblMasterDepartmentParticipantTitle VALUES ('8ebda7f6-571c-493c-b567-82136d6d9a64',
  'fa94e722-3ea1-4543-9fbb-fc25f070516d', 'Executive Producer', 1);
INSERT INTO tblMasterDepartmentParticipantTitle VALUES ('fad8f0db-0e70-4ad3-8f74-24ca1cb8afdd',
  'fa94e722-3ea1-4543-9fbb-fc25f070516d', 'Line Producer', 4);
INSERT INTO tblMasterDepartmentParticipantTitle VALUES ('8789d36c-0001-496e-ad32-546ba3a000e0',
  '1ba4c530-a1f5-404b-9284-b946949a060a', 'Key 2nd AD', 3);
INSERT INTO tblMasterDepartmentParticipantTitle VALUES ('8789d36c-e9cd-496e-ad32-546ba3a000e0',
  '1ba4c530-a1f5-404b-9284-b946949a060a', '2nd AD', 4);
INSERT INTO tblMasterDepartmentParticipantTitle VALUES ('0b7f3e21-6c4d-4a2b-9e8f-1a2b3c4d5e6f',
  '1ba4c530-a1f5-404b-9284-b946949a060a', 'Runner', 9);
CREATE TABLE tblMasterDepartmentGroup (MasterDepartmentGroupUUID varchar(36) primary key,
  TarvoSystemUserUUID varchar(50) not null default '', Title varchar(100) not null default '');
INSERT INTO tblMasterDepartmentGroup VALUES ('545d6357-b764-4bae-88ca-2b30184a4815', 'u',
  'To Shoot');
INSERT INTO tblMasterDepartmentGroup VALUES ('6e5d4c3b-2a19-4f8e-a7d6-c5b4a3928170', 'u',
  'FITTING');
CREATE TABLE tblMasterDepartmentGroupDepartment (
  MasterDepartmentGroupDepartmentUUID varchar(36) primary key,
  MasterDepartmentGroupUUID varchar(50) not null default '',
  MasterDepartmentUUID varchar(50) not null default '');
INSERT INTO tblMasterDepartmentGroupDepartment VALUES ('7de1bb8f-0f53-4ac7-a68f-683322f79a81',
  '545d6357-b764-4bae-88ca-2b30184a4815', 'fa94e722-3ea1-4543-9fbb-fc25f070516d');
CREATE TABLE tblMasterStripStyleField (MasterStripStyleFieldUUID varchar(36) primary key,
  MasterStripStyleUUID varchar(36) not null default '', FieldType integer not null default 0,
  PositionLeft integer not null default 0, PositionTop integer not null default 0,
  Width integer not null default 0, CanGrowVerticallyFlag integer not null default 0);
INSERT INTO tblMasterStripStyleField (MasterStripStyleFieldUUID, FieldType)
  VALUES ('2f1e0d9c-8b7a-4f6e-9d5c-4b3a29181706', 3);
)");
}

// One open must take the file from version 1 to 21, and a second open must then find nothing left
// to do.
TEST(MasterUpgradeTest, AVeryOldFileClimbsEveryStep) {
    MasterHome home;
    // The file is put where the home looks for it before the first open, so that open finds an
    // existing file and upgrades it instead of creating one.
    buildVersionOneFile(home.location());
    home.openAndClose();

    RawFile db(home.location());
    EXPECT_EQ(setting(db, kestrin::TRMasterDatabaseVersion), QStringLiteral("21"));
    EXPECT_EQ(setting(db, kestrin::TRPaperSize), QStringLiteral("A4"));
    // N tells an upgraded file from a newly created one, which holds Y.
    EXPECT_EQ(setting(db, kestrin::TRKQRefreshedMasterDatabase), QStringLiteral("N"));
    // The file came with two settings. The missing keys are added around them, which gives the
    // same 123 rows as a new file, with the version row updated in place and the paper size kept.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterSetting"), 123);
    // These six tables were in the old file without the column, so making missing tables alone
    // would not have given it to them.
    for (const char* table : {"tblMasterSetting", "tblMasterDepartment",
                              "tblMasterDepartmentParticipantTitle", "tblMasterDepartmentGroup",
                              "tblMasterDepartmentGroupDepartment", "tblMasterStripStyleField"}) {
        EXPECT_TRUE(columnNames(db, QString::fromLatin1(table)).contains("DeletedFlag")) << table;
    }
    EXPECT_TRUE(columnNames(db, "tblMasterStripStyleField").contains("TextAlignment"));
    // The link was there before links had a sort order, and the added column gives it 0.
    EXPECT_EQ(count(db,
                    "SELECT SortOrder FROM tblMasterDepartmentGroupDepartment WHERE "
                    "MasterDepartmentGroupDepartmentUUID="
                    "'7de1bb8f-0f53-4ac7-a68f-683322f79a81'"),
              0);

    struct TitleCase {
        const char* uuid;
        const char* flags;  // AboveTheLineFlag, PrintSidesFlag, CallSheetTimeType
    };
    // The two assistant director titles have keys that differ in the second group alone, 0001
    // against e9cd, and yet must end with different print-sides flags. "Runner" has no built-in
    // key and shows what a title of the user's gets.
    const TitleCase titles[] = {
        {"8ebda7f6-571c-493c-b567-82136d6d9a64", "1|0|1"},   // executive producer
        {"fad8f0db-0e70-4ad3-8f74-24ca1cb8afdd", "0|1|10"},  // line producer prints sides
        {"8789d36c-e9cd-496e-ad32-546ba3a000e0", "0|1|10"},
        {"8789d36c-0001-496e-ad32-546ba3a000e0", "0|0|10"},  // "Key 2nd AD" is left out
        {"0b7f3e21-6c4d-4a2b-9e8f-1a2b3c4d5e6f", "0|0|10"},  // the user's own title
    };
    for (const TitleCase& title : titles) {
        // Three flags are read as one text, so a single comparison covers them: the line
        // producer's "0|1|10" means not above the line, prints sides, time type 10.
        EXPECT_EQ(scalar(db, titleColumn("AboveTheLineFlag||'|'||PrintSidesFlag||'|'||"
                                         "CallSheetTimeType",
                                         title.uuid)),
                  QString::fromLatin1(title.flags))
            << title.uuid;
    }

    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterCharacterType"), 6);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterDepartment WHERE SpecialDepartmentType>0"),
              2);
    // One link was in the old file, so 17 were added to it.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterDepartmentGroupDepartment"), 18);
    EXPECT_EQ(count(db,
                    "SELECT SortOrder FROM tblMasterReportPickup WHERE "
                    "MasterReportPickupUUID='dce44018-0001-49c2-a82f-5a380b05fc12'"),
              100);
    // The ladder has dropped this table by the time it ends. A later open makes it again, which
    // matters for the comparison of row counts further down.
    EXPECT_FALSE(tableNames(db).contains("tblMasterLensHeightType"));
    // The publication stamp and the last batch ID are the file's own data and must come through
    // the climb unchanged.
    EXPECT_EQ(scalar(db,
                     "SELECT PublishedUTCDateTime||'|'||LastDataSharingBatchIDDownloaded "
                     "FROM tblMasterData"),
              QStringLiteral("2019-04-02 00:00:00|7"));

    // The group keys find "FITTING" whatever its letter case, make the missing groups, and the
    // type-1 holders are made.
    EXPECT_EQ(setting(db, kestrin::TRFittingStripType),
              QStringLiteral("6e5d4c3b-2a19-4f8e-a7d6-c5b4a3928170"));
    // The default group is the "To Shoot" row that was in the old file, found and not made a
    // second time.
    EXPECT_EQ(setting(db, kestrin::TRDefaultDepartmentGroup),
              QStringLiteral("545d6357-b764-4bae-88ca-2b30184a4815"));
    // The old file had no such group, so it is made under its fixed key and the setting names that
    // key.
    EXPECT_EQ(setting(db, kestrin::TRDefaultNonSceneDepartmentGroup),
              QStringLiteral("99300aad-8f6f-442a-af1a-15266d77ae93"));
    EXPECT_EQ(scalar(db,
                     "SELECT Title FROM tblMasterDepartmentGroup WHERE "
                     "MasterDepartmentGroupUUID='05880262-fbe2-42de-8e29-1021a42d128b'"),
              QStringLiteral("Travel"));
    EXPECT_EQ(count(db,
                    "SELECT COUNT(*) FROM tblMasterDefaultAttachment WHERE "
                    "MasterDefaultAttachmentUUID='c6b16064-0c8f-445a-8745-cc3ac5909af9'"),
              1);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterShotLook"), 12);

    // The print-sides fix ran with the column's addition: a later change of the user's stays.
    exec(db,
         "UPDATE tblMasterDepartmentParticipantTitle SET PrintSidesFlag=0 WHERE "
         "MasterDepartmentParticipantTitleUUID='fad8f0db-0e70-4ad3-8f74-24ca1cb8afdd'");
    const auto before = rowCounts(db);
    // The connection is closed before the file is opened again, so the second open has it to
    // itself. A close that fails would make the comparison below worthless.
    ASSERT_EQ(db.close(), SQLITE_OK);
    home.openAndClose();
    RawFile again(home.location());
    EXPECT_EQ(count(again, titleColumn("PrintSidesFlag", "fad8f0db-0e70-4ad3-8f74-24ca1cb8afdd")),
              0);
    auto after = rowCounts(again);
    // Both tables are made again by the second open, and no step runs any more to drop them. They
    // are missing from the counts taken after the climb, so they are left out here.
    after.erase("tblMasterLensHeightType");
    after.erase("tblMasterCharacterDistanceType");
    // Apart from those two, the second open added no table and no row.
    EXPECT_EQ(after, before);
}

// Starts from a complete, current file made by a real open. The tests then turn parts of it back
// with SQL, which leaves the rest exactly as the program makes it.
class MasterUpgradeFromNewFileTest : public testing::Test {
protected:
    // Without the wrapper a failed assertion inside openAndClose() would end that helper alone.
    // This way SetUp fails fatally and the test body is not run.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(home.openAndClose()); }

    MasterHome home;
};

TEST_F(MasterUpgradeFromNewFileTest, VersionSixteenRunsOnlyTheLastSteps) {
    {
        RawFile db(home.location());
        // The camera row goes in before its LineStyle column is dropped, so there is an existing
        // row for the column to be added to. The version is set last, to 16, and the call rule 4
        // stands for a choice of the user's that the earlier steps would overwrite.
        exec(db, R"(
INSERT INTO tblMasterCameraType (MasterCameraTypeUUID, Title) VALUES ('c0ffee00-1111-4222-8333-444455556666', 'A');
ALTER TABLE tblMasterCameraType DROP COLUMN LineStyle;
ALTER TABLE tblMasterDepartmentParticipantTitle DROP COLUMN OskelarIncludeInReportHeaderFlag;
UPDATE tblMasterDepartmentParticipantTitle SET CallSheetTimeType=4 WHERE MasterDepartmentParticipantTitleUUID='3dbbe934-0e4f-4c99-8c1f-655fe7193a64';
UPDATE tblMasterSetting SET SettingValue='16' WHERE SettingKey='tarvoMasterDatabaseVersion';
)");
    }
    home.openAndClose();
    RawFile db(home.location());
    EXPECT_EQ(setting(db, kestrin::TRMasterDatabaseVersion), QStringLiteral("21"));
    // The row written before the column was there reads 0 once it has been added again.
    EXPECT_EQ(count(db, "SELECT LineStyle FROM tblMasterCameraType"), 0);
    EXPECT_TRUE(columnNames(db, "tblMasterDepartmentParticipantTitle")
                    .contains("OskelarIncludeInReportHeaderFlag"));
    // A new file's open makes both continuity tables, and a step above 16 drops them, so their
    // absence shows that the last steps did run.
    EXPECT_FALSE(tableNames(db).contains("tblMasterLensHeightType"));
    EXPECT_FALSE(tableNames(db).contains("tblMasterCharacterDistanceType"));
    // Step J (from 11) did not run again: the user's call rule stays.
    EXPECT_EQ(count(db, titleColumn("CallSheetTimeType", kProducer)), 4);
}

TEST_F(MasterUpgradeFromNewFileTest, ANewerFileKeepsItsVersion) {
    {
        RawFile db(home.location());
        // 30 lies above 21, the version the ladder ends at, so the file must be opened without a
        // step and without its version being lowered.
        exec(db,
             "UPDATE tblMasterSetting SET SettingValue='30' WHERE "
             "SettingKey='tarvoMasterDatabaseVersion'");
        // The call rule of all titles is changed, so step J could not run without leaving a trace
        // in the title checked below.
        exec(db, "UPDATE tblMasterDepartmentParticipantTitle SET CallSheetTimeType=4");
    }
    home.openAndClose();
    RawFile db(home.location());
    EXPECT_EQ(setting(db, kestrin::TRMasterDatabaseVersion), QStringLiteral("30"));
    // No step ran: the continuity tables made again at this open stay.
    EXPECT_TRUE(tableNames(db).contains("tblMasterLensHeightType"));
    EXPECT_EQ(count(db, titleColumn("CallSheetTimeType", kProducer)), 4);
}

TEST_F(MasterUpgradeFromNewFileTest, AnUnreadableVersionStartsAtTheFirstStep) {
    {
        RawFile db(home.location());
        // "abc" can't be read as a number. The open takes that as a file that has climbed no step
        // yet, not as an error.
        exec(db,
             "UPDATE tblMasterSetting SET SettingValue='abc' WHERE "
             "SettingKey='tarvoMasterDatabaseVersion'");
    }
    home.openAndClose();
    RawFile db(home.location());
    EXPECT_EQ(setting(db, kestrin::TRMasterDatabaseVersion), QStringLiteral("21"));
    // The steps run here over a file that is complete already. Six character types, as after the
    // climb from version 1, show that repeating them doubles no row.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterCharacterType"), 6);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterReportPickup"), 4);
    EXPECT_FALSE(tableNames(db).contains("tblMasterLensHeightType"));
}

// A version row that is there only soft-deleted is brought back under its fixed key: the ladder
// runs once from the first step and records its steps, so a later open runs none and a call rule
// the user sets meanwhile stays.
TEST_F(MasterUpgradeFromNewFileTest, ASoftDeletedVersionRowIsBroughtBackAndTheLadderRunsOnce) {
    {
        RawFile db(home.location());
        // The row stays in the table and keeps its primary key, so a new version row under the
        // same fixed key could not be inserted beside it.
        exec(db,
             "UPDATE tblMasterSetting SET DeletedFlag=1 WHERE "
             "SettingKey='tarvoMasterDatabaseVersion'");
    }
    home.openAndClose();
    {
        RawFile db(home.location());
        EXPECT_EQ(setting(db, kestrin::TRMasterDatabaseVersion), QStringLiteral("21"));
        // Asking for the fixed key together with DeletedFlag=0 shows that the old row itself was
        // brought back, not replaced by one under another key.
        EXPECT_EQ(count(db,
                        "SELECT COUNT(*) FROM tblMasterSetting WHERE "
                        "MasterSettingUUID='5f489ad8-8407-4097-a484-a4bfc4051019' AND "
                        "DeletedFlag=0"),
                  1);
        // Set after the ladder has run. If the version had not been recorded, the next open would
        // start from the first step again and step J would turn this 4 back into 1.
        exec(db,
             "UPDATE tblMasterDepartmentParticipantTitle SET CallSheetTimeType=4 WHERE "
             "MasterDepartmentParticipantTitleUUID='3dbbe934-0e4f-4c99-8c1f-655fe7193a64'");
    }
    // The capture begins after the first reopening, so what is counted below comes from the second
    // one.
    tarvo::test::LogCapture log;
    home.openAndClose();
    EXPECT_EQ(log.count(QStringLiteral("could not be brought past")), 0)
        << log.lines().join(u'\n').toStdString();
    RawFile db(home.location());
    EXPECT_EQ(count(db, titleColumn("CallSheetTimeType", kProducer)), 4);
}

// Step R can't create its table while an index holds the name (a view would have the file refused
// as it is): the ladder stops below it, keeps what the steps before it did, and finishes at the
// next open without running them again.
TEST_F(MasterUpgradeFromNewFileTest, AFailedStepRunsAgainAtTheNextOpenAlone) {
    {
        RawFile db(home.location());
        // SQLite keeps tables and indexes under one set of names, so the table has to go before an
        // index can take its name. Version 11 is where step J starts, and the call rule 10 gives
        // that step something to change.
        exec(db, R"(
UPDATE tblMasterSetting SET SettingValue='11' WHERE SettingKey='tarvoMasterDatabaseVersion';
DROP TABLE tblMasterTransportationType;
CREATE INDEX tblMasterTransportationType ON tblMasterSetting (SettingKey);
UPDATE tblMasterDepartmentParticipantTitle SET CallSheetTimeType=10 WHERE MasterDepartmentParticipantTitleUUID='3dbbe934-0e4f-4c99-8c1f-655fe7193a64';
)");
    }
    home.openAndClose();
    {
        RawFile db(home.location());
        // The version is recorded as far as the ladder got: the steps up to 20 count as done and
        // the one leading to 21 does not. Were nothing recorded until the end, the next open would
        // repeat them all.
        EXPECT_EQ(setting(db, kestrin::TRMasterDatabaseVersion), QStringLiteral("20"));
        EXPECT_EQ(count(db, titleColumn("CallSheetTimeType", kProducer)), 1);  // step J ran
        EXPECT_FALSE(tableNames(db).contains("tblMasterLensHeightType"));      // step Q ran
        // A change made between the two opens, which a repeated step J would set back to 1.
        exec(db,
             "UPDATE tblMasterDepartmentParticipantTitle SET CallSheetTimeType=4 WHERE "
             "MasterDepartmentParticipantTitleUUID='3dbbe934-0e4f-4c99-8c1f-655fe7193a64'");
        // Dropping the index frees the name, so the step that failed can create its table at the
        // next open.
        exec(db, "DROP INDEX tblMasterTransportationType");
    }
    home.openAndClose();
    RawFile db(home.location());
    EXPECT_EQ(setting(db, kestrin::TRMasterDatabaseVersion), QStringLiteral("21"));
    EXPECT_TRUE(tableNames(db).contains("tblMasterTransportationType"));
    // The open makes this table again before the steps, and step Q is the one that drops it, so
    // finding it here means that the ladder went on from step R.
    EXPECT_TRUE(tableNames(db).contains("tblMasterLensHeightType"));  // step Q did not run again
    EXPECT_EQ(count(db, titleColumn("CallSheetTimeType", kProducer)), 4);
}

// An index that can't be created must not stop the open. The master object is still returned, and
// no message names the index.
TEST(MasterUpgradeTest, ARefusedCreationOfAContinuityIndexIsPassedOverUnlogged) {
    MasterHome home;
    home.openAndClose();
    {
        RawFile db(home.location());
        // A table under the index's name makes SQLite refuse the index.
        exec(db, "DROP INDEX idxMasterCameraTypeID");
        // The name has to be free for this, which is why the real index is dropped first. SQLite
        // then refuses to create an index under a name that a table holds.
        exec(db, "CREATE TABLE idxMasterCameraTypeID (x)");
    }
    // Started after the file was prepared, so the log holds what the open below reports and
    // nothing from the first creation.
    tarvo::test::LogCapture log;
    auto masterData = home.open();
    ASSERT_TRUE(masterData);
    EXPECT_FALSE(log.contains(QStringLiteral("idxMasterCameraTypeID")))
        << log.lines().join('\n').toStdString();
}

}  // namespace
