// The master setting keys and the built-in data tables: key texts and fixed keys as given, one
// row per key on every open, values of the user's kept, and the setting keys, department-group
// keys, holders and shot looks, whose rows under a fixed key stay as the user left them.

#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/schema/master_default_records_data.h"
#include "kestrin/schema/master_departments_data.h"
#include "master_test_support.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>

namespace {

using namespace tarvo::test::master;

TEST(MasterSettingKeysTest, KeyTextsAreStoredAsGiven) {
    struct Case {
        const char* constant;
        const char* text;
    };
    const Case cases[] = {
        {kestrin::TRMasterDatabaseVersion, "tarvoMasterDatabaseVersion"},
        {kestrin::TRDefaultStripBoardHoursPerDay, "tarvDefaultStripBoardHoursPerDay"},
        {kestrin::TRKQRefreshedMasterDepartmentGroupDepartments,
         "tarvoKQRefreshedMasterDepartmentGroupDepartments"},
        {kestrin::TROnSiteSaveToMaster, "tarvoOnSiteSaveToMaster"},
        {kestrin::TRCallSheetCrewColorCodesSaveToMaster, "TRCallSheetCrewColorCodesSaveToMaster"},
        {kestrin::TRTransporationSaveToMaster, "TRTransporationSaveToMaster"},
        {kestrin::TRCheckForUpdatesOnOpeningFile, "TRCheckForUpdatesOnOpeningFile"},
        {kestrin::TRPublishFrequency, "TRPublishFrequency"},
        {kestrin::TRCallSheetLocationIncludeTransporation,
         "TRCallSheetLocationIncludeTransporation"},
        {kestrin::TRDefaultNonSceneDepartmentGroup, "tarvoDefaultNonSceneDepartmentGroup"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.constant, c.text);
    }
}

// Every fixed key of the data tables is distinct, and those picked for this program have the
// lower-case version-4 form.
TEST(MasterSettingKeysTest, BuiltInKeysAreDistinctAndWellFormed) {
    const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QSet<QString> keys;
    QSet<QString> settingKeys;
    int malformed = 0;
    const auto add = [&](const char* uuid) {
        const QString key = QString::fromLatin1(uuid);
        EXPECT_FALSE(keys.contains(key)) << uuid;
        keys.insert(key);
        if (!form.match(key).hasMatch()) {
            ++malformed;
        }
    };
    for (const auto& row : kestrin::masterPlainSettingKeys()) {
        add(row.uuid);
        settingKeys.insert(QString::fromLatin1(row.key));
    }
    for (const auto& row : kestrin::masterGroupSettingKeys()) {
        add(row.uuid);
        settingKeys.insert(QString::fromLatin1(row.key));
    }
    for (const auto& row : kestrin::masterColorSettingKeys()) {
        add(row.uuid);
        settingKeys.insert(QString::fromLatin1(row.key));
    }
    EXPECT_EQ(settingKeys.size(), 123);
    // The two given keys that are not hexadecimal ("zzzz", "OSKELAR0") are kept as they are.
    EXPECT_EQ(malformed, 2);

    for (const auto& row : kestrin::master_data::departments()) {
        add(row.uuid);
    }
    for (const auto& row : kestrin::master_data::titles()) {
        add(row.uuid);
    }
    for (const auto& row : kestrin::master_data::groups()) {
        add(row.uuid);
    }
    for (const auto& row : kestrin::master_data::groupLinks()) {
        add(row.uuid);
    }
    EXPECT_EQ(kestrin::master_data::departments().size(), 37u);
    EXPECT_EQ(kestrin::master_data::titles().size(), 189u);
    EXPECT_EQ(kestrin::master_data::groups().size(), 19u);
    EXPECT_EQ(kestrin::master_data::groupLinks().size(), 270u);
    EXPECT_EQ(malformed, 2);
}

class MasterSettingKeysFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(home.openAndClose()); }
    // Changes the file with SQL, opens and closes it, and hands it back for questions.
    void reopenAfter(const std::string& sql) {
        {
            RawFile db(home.location());
            exec(db, sql);
        }
        home.openAndClose();
    }

    MasterHome home;
};

// A key whose only row is soft-deleted counts as missing: the new row's fixed key is taken, so the
// insert is refused and logged, and the key goes on reading as empty.
TEST_F(MasterSettingKeysFileTest, ValuesOfTheUserStayAndASoftDeletedRowRefusesTheNewOne) {
    tarvo::test::LogCapture log;
    reopenAfter(R"(
UPDATE tblMasterSetting SET SettingValue='A4' WHERE SettingKey='tarvoPaperSize';
UPDATE tblMasterSetting SET SettingValue='10', DeletedFlag=1 WHERE SettingKey='TRPublishFrequency';
)");
    EXPECT_EQ(log.count(QStringLiteral("UNIQUE constraint failed")), 1)
        << log.lines().join(u'\n').toStdString();
    RawFile db(home.location());
    EXPECT_EQ(setting(db, kestrin::TRPaperSize), QStringLiteral("A4"));
    EXPECT_EQ(setting(db, kestrin::TRPublishFrequency), QString());
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterSetting"), 123);
    EXPECT_EQ(scalar(db,
                     "SELECT SettingValue||'|'||DeletedFlag FROM tblMasterSetting WHERE "
                     "SettingKey='TRPublishFrequency'"),
              QStringLiteral("10|1"));
}

TEST_F(MasterSettingKeysFileTest, AFileFromBeforeTheBumpListsBoxGainsItsKeyTickedAtItsNextOpen) {
    reopenAfter("DELETE FROM tblMasterSetting WHERE SettingKey='tarvoBumpSaveToMaster';");
    RawFile db(home.location());
    EXPECT_EQ(setting(db, kestrin::TRBumpSaveToMaster), QStringLiteral("Y"));
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterSetting"), 123);
}

TEST_F(MasterSettingKeysFileTest, GroupKeysFindTheirGroupsIgnoringCaseOrMakeThem) {
    reopenAfter(R"(
UPDATE tblMasterSetting SET SettingValue='' WHERE SettingKey IN ('tarvoFittingStripType', 'tarvoDefaultNonSceneDepartmentGroup');
UPDATE tblMasterDepartmentGroup SET Title='fitting' WHERE Title='Fitting';
DELETE FROM tblMasterDepartmentGroup WHERE Title='Meeting';
)");
    RawFile db(home.location());
    EXPECT_EQ(setting(db, kestrin::TRFittingStripType),
              QStringLiteral("f96c60b6-77c9-4601-9ce4-e3f07b243da7"));
    EXPECT_EQ(setting(db, kestrin::TRDefaultNonSceneDepartmentGroup),
              QStringLiteral("99300aad-8f6f-442a-af1a-15266d77ae93"));
    EXPECT_EQ(scalar(db,
                     "SELECT Title FROM tblMasterDepartmentGroup WHERE "
                     "MasterDepartmentGroupUUID='99300aad-8f6f-442a-af1a-15266d77ae93'"),
              QStringLiteral("Meeting"));
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterDepartmentGroup"), 19);
}

// A built-in group or holder that has to be made finds a row under its fixed key: the insert is
// refused and logged, and the row stays as the user left it, renamed and deleted or of another
// type. The group key names that row, as it names a deleted group found by its title.
TEST_F(MasterSettingKeysFileTest, ARowUnderAFixedKeyRefusesTheInsertAndStaysAsItIs) {
    tarvo::test::LogCapture log;
    reopenAfter(R"(
UPDATE tblMasterSetting SET SettingValue='' WHERE SettingKey='tarvoDefaultNonSceneDepartmentGroup';
DELETE FROM tblMasterDepartmentGroup WHERE Title='Meeting';
INSERT INTO tblMasterDepartmentGroup (MasterDepartmentGroupUUID, Title, DeletedFlag) VALUES ('99300aad-8f6f-442a-af1a-15266d77ae93', 'Gatherings', 1);
DELETE FROM tblMasterDefaultAttachment;
INSERT INTO tblMasterDefaultAttachment (MasterDefaultAttachmentUUID, AttachmentType, DeletedFlag) VALUES ('c6b16064-0c8f-445a-8745-cc3ac5909af9', 2, 1);
)");
    RawFile db(home.location());
    EXPECT_EQ(scalar(db,
                     "SELECT Title||'|'||DeletedFlag FROM tblMasterDepartmentGroup WHERE "
                     "MasterDepartmentGroupUUID='99300aad-8f6f-442a-af1a-15266d77ae93'"),
              QStringLiteral("Gatherings|1"));
    EXPECT_EQ(setting(db, kestrin::TRDefaultNonSceneDepartmentGroup),
              QStringLiteral("99300aad-8f6f-442a-af1a-15266d77ae93"));
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterDepartmentGroup"), 19);
    EXPECT_EQ(scalar(db,
                     "SELECT MasterDefaultAttachmentUUID||'|'||AttachmentType||'|'||DeletedFlag "
                     "FROM tblMasterDefaultAttachment"),
              QStringLiteral("c6b16064-0c8f-445a-8745-cc3ac5909af9|2|1"));
    EXPECT_EQ(log.count(QStringLiteral("UNIQUE constraint failed")), 2)
        << log.lines().join(u'\n').toStdString();
}

TEST_F(MasterSettingKeysFileTest, SoftDeletedHoldersCountAsPresent) {
    reopenAfter(
        "UPDATE tblMasterDefaultNote SET DeletedFlag=1;"
        "DELETE FROM tblMasterDefaultAttachment;");
    RawFile db(home.location());
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterDefaultNote"), 1);
    EXPECT_EQ(scalar(db,
                     "SELECT MasterDefaultAttachmentUUID||'|'||AttachmentType FROM "
                     "tblMasterDefaultAttachment"),
              QStringLiteral("c6b16064-0c8f-445a-8745-cc3ac5909af9|1"));
}

TEST_F(MasterSettingKeysFileTest, ShotLooksAreSeededOnlyIntoAnEmptyList) {
    // The user deleted every shot look: the seeding's inserts are refused on their keys.
    reopenAfter("UPDATE tblMasterShotLook SET DeletedFlag=1;");
    {
        RawFile db(home.location());
        EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterShotLook WHERE DeletedFlag=0"), 0);
        EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterShotLook"), 12);
    }
    reopenAfter("DELETE FROM tblMasterShotLook;");
    {
        RawFile db(home.location());
        EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterShotLook WHERE DeletedFlag=0"), 12);
    }
    reopenAfter("UPDATE tblMasterShotLook SET DeletedFlag=1 WHERE SortOrder>1;");
    RawFile db(home.location());
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterShotLook WHERE DeletedFlag=0"), 1);
}

}  // namespace
