// The change-log merge rules of a published production and of the master database.

#include "kestrin/core/change_log.h"
#include "kestrin/catalogue_tables.h"
#include "kestrin/core/production.h"
#include "kestrin/records/setting.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class ChangeLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSetting, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        m_production->setPublishedDate(QStringLiteral("03/01/2024"));
        m_production->insertIntoDatabase(m_file.handle(), true);
    }
    void TearDown() override { m_production->finalizeAllStatements(); }

    SettingPtr insertSetting() {
        auto setting = std::make_shared<Setting>();
        setting->setSettingKey(QStringLiteral("Key"));
        setting->insertIntoDatabase(*m_production, true);
        return setting;
    }
    void markAllSent() {
        ++m_batch;
        m_file.execute(QStringLiteral("UPDATE tblDataChangeLog SET ServerBatchID = %1, BatchUUID "
                                      "= 'sent' WHERE ServerBatchID = 0")
                           .arg(m_batch));
    }
    qint64 unsentRows(const QString& where = QStringLiteral("1")) {
        return m_file.queryInteger(
            QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID = 0 AND %1")
                .arg(where));
    }

    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
    int m_batch = 0;
};

TEST_F(ChangeLogTest, RecordInsertedChangedAndDeletedBeforePublishLeavesNothing) {
    auto setting = insertSetting();
    setting->setSettingValue(QStringLiteral("a"));
    setting->save();
    setting->setSettingKey(QStringLiteral("b"));
    setting->save();
    EXPECT_EQ(unsentRows("TableName = 'tblSetting'"), 1);  // the insert carries the values
    setting->deleteFromDatabaseWithGroupUUID(QStringLiteral("group"));
    EXPECT_EQ(
        m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE TableName = 'tblSetting'"),
        0);
    EXPECT_TRUE(m_production->changesForUpload());
}

TEST_F(ChangeLogTest, ThreeUpdatesOfASentRecordLeaveOneUpdateWithTheLastTime) {
    auto setting = insertSetting();
    markAllSent();
    m_production->setChangesForUpload(false);
    for (const char* value : {"1", "2", "3"}) {
        setting->setSettingValue(QString::fromLatin1(value));
        setting->save();
        if (QLatin1String(value) == QLatin1String("1")) {
            m_file.execute(
                "UPDATE tblDataChangeLog SET UTFDateTime = '2000-01-01 00:00:00' "
                "WHERE ServerBatchID = 0");
        }
    }
    EXPECT_EQ(unsentRows(), 1);
    EXPECT_EQ(unsentRows("ChangeType = 'U' AND ColumnName = 'SettingValue'"), 1);
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID > 0 "
                                  "AND ChangeType = 'U'"),
              0);
    EXPECT_NE(m_file.queryText("SELECT UTFDateTime FROM tblDataChangeLog WHERE ServerBatchID = 0"),
              QStringLiteral("2000-01-01 00:00:00"));
    EXPECT_TRUE(m_production->changesForUpload());
}

TEST_F(ChangeLogTest, DeleteOfSentRecordCarriesItsGroupOnce) {
    auto setting = insertSetting();
    markAllSent();
    setting->deleteFromDatabaseWithGroupUUID(QStringLiteral("group-7"));
    setting->deleteFromDatabaseWithGroupUUID(QStringLiteral("group-7"));
    EXPECT_EQ(unsentRows("ChangeType = 'D' AND DeleteGroupUUID = 'group-7'"), 1);
}

TEST_F(ChangeLogTest, BlobChangeIsStoredAsUpdateEvenWithUnsentInsert) {
    auto setting = insertSetting();
    m_production->logTableChange(QStringLiteral("B"), QStringLiteral("tblSetting"), setting->key(),
                                 QStringLiteral("FileObject"), QString());
    EXPECT_EQ(unsentRows("ChangeType = 'U' AND ColumnName = 'FileObject'"), 1);
    EXPECT_EQ(unsentRows("ChangeType = 'B'"), 0);
}

TEST_F(ChangeLogTest, RandomOperationsKeepAtMostOneUnsentUpdatePerColumn) {
    std::vector<SettingPtr> settings;
    for (int i = 0; i < 4; ++i) {
        settings.push_back(insertSetting());
    }
    markAllSent();
    srand(11);
    for (int step = 0; step < 300; ++step) {
        auto& setting = settings[static_cast<size_t>(rand() % 4)];
        switch (rand() % 4) {
            case 0:
                setting->setSettingValue(QString::number(rand()));
                break;
            case 1:
                setting->setSettingKey(QString::number(rand()));
                break;
            case 2:
                setting->setProductionUUID(QString::number(rand()));
                break;
            default:
                if (rand() % 10 == 0) {
                    markAllSent();
                }
                break;
        }
        setting->save();
        ASSERT_EQ(m_file.queryInteger(
                      "SELECT COUNT(*) FROM (SELECT 1 FROM tblDataChangeLog WHERE ServerBatchID = "
                      "0 GROUP BY RecordUUID, ColumnName, ChangeType HAVING COUNT(*) > 1)"),
                  0);
    }
}

TEST(MasterChangeLog, KeepsNoDeleteGroupAndMergesUpdates) {
    tarvo::test::TestDatabase file;
    file.createTable(tables::master_tblDataChangeLog);
    for (int i = 0; i < 3; ++i) {
        writeChange(file.handle(), ChangeLogKind::Master, QStringLiteral("U"),
                    QStringLiteral("tblMasterSetting"), QStringLiteral("k"),
                    QStringLiteral("SettingValue"), QString());
    }
    writeChange(file.handle(), ChangeLogKind::Master, QStringLiteral("D"),
                QStringLiteral("tblMasterSetting"), QStringLiteral("k"), QString(),
                QStringLiteral("group"));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), 2);
    EXPECT_EQ(file.queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType='D'"),
              QString());
}

}  // namespace
}  // namespace kestrin
