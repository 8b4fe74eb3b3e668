// The record pattern on real files: dirty flags, save, insert, soft delete, change logging of
// published productions, stored date forms and failed writes.

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/production.h"
#include "kestrin/records/department.h"
#include "kestrin/records/master_department.h"
#include "kestrin/records/master_setting.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/setting.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables({&tables::tblProduction, &tables::tblSetting, &tables::tblDataChangeLog,
                             &tables::tblParticipant});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        m_production->setTitle(QStringLiteral("Test"));
        m_production->insertIntoDatabase(m_file.handle(), true);
    }
    void TearDown() override { m_production->finalizeAllStatements(); }

    void publish() {
        m_production->setPublishedDate(QStringLiteral("03/01/2024"));
        m_production->save();
    }
    SettingPtr insertedSetting(const QString& key, const QString& value) {
        auto setting = std::make_shared<Setting>();
        setting->setSettingKey(key);
        setting->setSettingValue(value);
        setting->setProductionUUID(m_production->productionUUID());
        setting->insertIntoDatabase(*m_production, true);
        return setting;
    }
    QStringList changeLog() {
        QStringList rows;
        Statement statement(m_file.handle(),
                            "SELECT ChangeType, TableName, ColumnName, DeleteGroupUUID FROM "
                            "tblDataChangeLog ORDER BY DataChangeLogID");
        while (statement.step() == SQLITE_ROW) {
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(statement.columnText(0), statement.columnText(1),
                             statement.columnText(2), statement.columnText(3))
                        .trimmed();
        }
        return rows;
    }

    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
};

TEST_F(RecordTest, EqualValueStaysCleanAndChangedBackStaysDirty) {
    auto setting = insertedSetting("Key", "Value");
    ASSERT_FALSE(setting->isDirty());
    setting->setSettingValue(QStringLiteral("Value"));
    setting->setDeletedFlag(0);
    EXPECT_FALSE(setting->isDirty());

    setting->setSettingValue(QStringLiteral("Other"));
    setting->setSettingValue(QStringLiteral("Value"));
    EXPECT_TRUE(setting->isDirty());
    EXPECT_TRUE(setting->settingValueIsDirty());
    EXPECT_FALSE(setting->settingKeyIsDirty());
}

TEST_F(RecordTest, CleanSaveAndKeyOnlySaveWriteNothing) {
    auto setting = insertedSetting("Key", "Value");
    const int changesBefore = sqlite3_total_changes(m_file.handle());
    setting->save();
    EXPECT_EQ(sqlite3_total_changes(m_file.handle()), changesBefore);

    setting->setSettingUUID(QStringLiteral("another-key"));
    setting->save();
    EXPECT_EQ(sqlite3_total_changes(m_file.handle()), changesBefore);
    EXPECT_FALSE(setting->isDirty());
}

TEST_F(RecordTest, UnpublishedSavesLogNothingPublishedLogOneUpdatePerColumnInOrder) {
    auto setting = insertedSetting("Key", "Value");
    setting->setSettingValue(QStringLiteral("Changed"));
    setting->save();
    EXPECT_TRUE(changeLog().isEmpty());

    publish();
    setting->setSettingValue(QStringLiteral("Again"));
    setting->setSettingKey(QStringLiteral("Renamed"));
    setting->save();
    EXPECT_EQ(changeLog(), QStringList({"U tblSetting SettingKey", "U tblSetting SettingValue"}));

    auto reloaded = loadRecord<Setting>(*m_production, setting->key());
    EXPECT_EQ(reloaded->settingKey(), QStringLiteral("Renamed"));
    EXPECT_EQ(reloaded->settingValue(), QStringLiteral("Again"));
    EXPECT_FALSE(reloaded->isDirty());
}

TEST_F(RecordTest, InsertGivesLowerCaseKeyOrKeepsFixedKey) {
    auto generated = insertedSetting("A", "1");
    EXPECT_EQ(generated->key().size(), 36);
    EXPECT_EQ(generated->key(), generated->key().toLower());

    auto fixed = std::make_shared<Setting>();
    fixed->setSettingUUID(QStringLiteral("5f489ad8-8407-4097-a484-a4bfc4051019"));
    fixed->insertIntoDatabase(*m_production, false);
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSetting WHERE "
                                  "SettingUUID='5f489ad8-8407-4097-a484-a4bfc4051019'"),
              1);
}

TEST_F(RecordTest, SoftDeleteMarksRowAndLogsDeleteGroupWhenPublished) {
    publish();
    auto setting = insertedSetting("Key", "Value");
    // The insert is sent: from here on the record's changes are logged on their own.
    m_file.execute("UPDATE tblDataChangeLog SET ServerBatchID = 7, BatchUUID = 'batch'");
    setting->deleteFromDatabaseWithGroupUUID(QStringLiteral("group-1"));
    EXPECT_EQ(setting->deletedFlag(), 0);
    EXPECT_EQ(m_file.queryInteger("SELECT DeletedFlag FROM tblSetting"), 1);
    EXPECT_EQ(changeLog().last(), QStringLiteral("D tblSetting  group-1"));

    setting->deleteFromDatabaseWithGroupUUID(QStringLiteral("group-1"));
    EXPECT_EQ(changeLog().count(QStringLiteral("D tblSetting  group-1")), 1);
}

TEST_F(RecordTest, DatesAreStoredInSavedFormAndReadBack) {
    auto participant = std::make_shared<Participant>();
    participant->setHireDate(QStringLiteral("03/14/2021"));
    participant->insertIntoDatabase(*m_production, true);
    EXPECT_EQ(m_file.queryText("SELECT HireDate FROM tblParticipant"),
              QStringLiteral("2021-03-14 00:00:00"));
    EXPECT_EQ(m_file.queryText("SELECT TerminationDate FROM tblParticipant"),
              QStringLiteral("0001-01-01 00:00:00"));

    auto reloaded = loadRecord<Participant>(*m_production, participant->key());
    EXPECT_EQ(reloaded->hireDate(), QStringLiteral("03/14/2021"));
    EXPECT_EQ(reloaded->terminationDate(), QString());
}

TEST_F(RecordTest, FailedSaveIsLoggedAndLeavesTheRecordDirty) {
    publish();
    auto setting = insertedSetting("Key", "Value");
    const qsizetype loggedBefore = changeLog().size();
    m_file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblSetting BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    setting->setSettingValue(QStringLiteral("Lost?"));
    setting->save();
    EXPECT_TRUE(setting->isDirty());
    EXPECT_TRUE(setting->settingValueIsDirty());
    EXPECT_EQ(changeLog().size(), loggedBefore);

    m_file.execute("DROP TRIGGER refuse");
    setting->save();
    EXPECT_FALSE(setting->isDirty());
    EXPECT_EQ(m_file.queryText("SELECT SettingValue FROM tblSetting"), QStringLiteral("Lost?"));
}

TEST(RecordWithoutDatabase, SaveKeepsTheChangeDirty) {
    Setting setting;
    setting.setSettingValue(QStringLiteral("Unsaved"));
    setting.save();
    EXPECT_TRUE(setting.settingValueIsDirty());
}

TEST_F(RecordTest, InsertIntoReadOnlyFileKeepsFlagsAndLogsNothing) {
    publish();
    sqlite3* readOnly = nullptr;
    const QByteArray path = m_file.path().toUtf8();
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &readOnly, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    auto production = Production::openWithDatabase(readOnly, true);
    ASSERT_TRUE(production->isPublished());
    auto setting = std::make_shared<Setting>();
    setting->setSettingKey(QStringLiteral("Key"));
    setting->insertIntoDatabase(*production, true);
    EXPECT_TRUE(setting->isDirty());
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSetting"), 0);
    EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
}

TEST_F(RecordTest, LoadOfMissingKeyKeepsDefaults) {
    Setting setting;
    EXPECT_FALSE(setting.loadFromPrimaryKey(QStringLiteral("missing"), *m_production));
    EXPECT_EQ(setting.settingUUID(), QStringLiteral("missing"));
    EXPECT_EQ(setting.settingValue(), QString());
    EXPECT_FALSE(setting.isDirty());
}

TEST(RecordCopy, CopiesSharedColumnsAndTheKeyButNotTheOwner) {
    MasterSetting master;
    master.setMasterSettingUUID(QStringLiteral("fixed-key"));
    master.setTarvoSystemUserUUID(QStringLiteral("user"));
    master.setSettingKey(QStringLiteral("tarvoKey"));
    master.setSettingValue(QStringLiteral("Y"));
    master.setDeletedFlag(1);

    Setting setting;
    setting.setProductionUUID(QStringLiteral("production"));
    setting.copyFromTwin(master);
    EXPECT_EQ(setting.settingUUID(), QStringLiteral("fixed-key"));
    EXPECT_EQ(setting.settingKey(), QStringLiteral("tarvoKey"));
    EXPECT_EQ(setting.settingValue(), QStringLiteral("Y"));
    EXPECT_EQ(setting.productionUUID(), QStringLiteral("production"));
    EXPECT_EQ(setting.deletedFlag(), 0);
    EXPECT_TRUE(setting.settingKeyIsDirty());
}

TEST(RecordCopy, NamedColumnsAreReadFromTheirMasterNames) {
    MasterDepartment master;
    master.setMasterDepartmentUUID(QStringLiteral("dept"));
    master.setTitle(QStringLiteral("Camera"));
    master.setSortOrder(4);
    Department department;
    department.copyFromTwin(master, {"Title", "SortOrder"});
    EXPECT_EQ(department.departmentUUID(), QStringLiteral("dept"));
    EXPECT_EQ(department.title(), QStringLiteral("Camera"));
    EXPECT_EQ(department.sortOrder(), 4);
}

TEST(RecordMetadata, ColumnListAndTypes) {
    const TableDef& table = Setting::tableDef();
    EXPECT_EQ(table.columnNumberForColumnName(QStringLiteral("SettingKey")), 3);
    EXPECT_EQ(table.columnNumberForColumnName(QStringLiteral("Missing")), kColumnNotFound);
    EXPECT_EQ(table.columnNumberForColumnName(QStringLiteral("SettingKey; DROP")), kColumnNotFound);
    EXPECT_EQ(table.columnNameForColumnNumber(4), QStringLiteral("SettingValue"));
    EXPECT_EQ(table.dataTypeForColumnNumber(1), ColumnType::Integer);
    EXPECT_EQ(table.dataTypeForColumnNumber(5), ColumnType::None);
    EXPECT_STREQ(table.selectByKeySql,
                 "SELECT DeletedFlag,ProductionUUID,SettingKey,SettingValue FROM tblSetting WHERE "
                 "SettingUUID=?");
    EXPECT_STREQ(table.insertSql,
                 "INSERT INTO tblSetting (SettingUUID,DeletedFlag,ProductionUUID,SettingKey,"
                 "SettingValue) VALUES (?,?,?,?,?)");
}

}  // namespace
}  // namespace kestrin
