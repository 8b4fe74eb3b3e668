// The change-log merge rules of a published production and of the master database.

#include "kestrin/core/change_log.h"
#include "kestrin/core/production.h"
#include "kestrin_test/catalogue_tables.h"
#include "kestrin_test/records/sample.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class ChangeLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSample, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        m_production->setPublishedDate(QStringLiteral("03/01/2024"));
        EXPECT_TRUE(m_production->insertIntoDatabase(m_file.handle(), true));
    }
    void TearDown() override { m_production->finalizeAllStatements(); }

    SamplePtr insertSample() {
        auto sample = std::make_shared<Sample>();
        sample->setSampleKey(QStringLiteral("Key"));
        EXPECT_TRUE(sample->insertIntoDatabase(*m_production, true));
        return sample;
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
    auto sample = insertSample();
    sample->setSampleValue(QStringLiteral("a"));
    EXPECT_TRUE(sample->save());
    sample->setSampleKey(QStringLiteral("b"));
    EXPECT_TRUE(sample->save());
    EXPECT_EQ(unsentRows("TableName = 'tblSample'"), 1);  // the insert carries the values
    EXPECT_TRUE(sample->deleteFromDatabaseWithGroupUUID(QStringLiteral("group")));
    EXPECT_EQ(
        m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE TableName = 'tblSample'"),
        0);
    EXPECT_TRUE(m_production->changesForUpload());
}

TEST_F(ChangeLogTest, ThreeUpdatesOfASentRecordLeaveOneUpdateWithTheLastTime) {
    auto sample = insertSample();
    markAllSent();
    m_production->setChangesForUpload(false);
    for (const char* value : {"1", "2", "3"}) {
        sample->setSampleValue(QString::fromLatin1(value));
        EXPECT_TRUE(sample->save());
        if (QLatin1String(value) == QLatin1String("1")) {
            m_file.execute(
                "UPDATE tblDataChangeLog SET UTFDateTime = '2000-01-01 00:00:00' "
                "WHERE ServerBatchID = 0");
        }
    }
    EXPECT_EQ(unsentRows(), 1);
    EXPECT_EQ(unsentRows("ChangeType = 'U' AND ColumnName = 'SampleValue'"), 1);
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID > 0 "
                                  "AND ChangeType = 'U'"),
              0);
    EXPECT_NE(m_file.queryText("SELECT UTFDateTime FROM tblDataChangeLog WHERE ServerBatchID = 0"),
              QStringLiteral("2000-01-01 00:00:00"));
    EXPECT_TRUE(m_production->changesForUpload());
}

TEST_F(ChangeLogTest, DeleteOfSentRecordCarriesItsGroupOnce) {
    auto sample = insertSample();
    markAllSent();
    EXPECT_TRUE(sample->deleteFromDatabaseWithGroupUUID(QStringLiteral("group-7")));
    EXPECT_TRUE(sample->deleteFromDatabaseWithGroupUUID(QStringLiteral("group-7")));
    EXPECT_EQ(unsentRows("ChangeType = 'D' AND DeleteGroupUUID = 'group-7'"), 1);
}

TEST_F(ChangeLogTest, BlobChangeIsStoredAsUpdateEvenWithUnsentInsert) {
    auto sample = insertSample();
    m_production->logTableChange(QStringLiteral("B"), QStringLiteral("tblSample"), sample->key(),
                                 QStringLiteral("FileObject"), QString());
    EXPECT_EQ(unsentRows("ChangeType = 'U' AND ColumnName = 'FileObject'"), 1);
    EXPECT_EQ(unsentRows("ChangeType = 'B'"), 0);
}

TEST_F(ChangeLogTest, RandomOperationsKeepAtMostOneUnsentUpdatePerColumn) {
    std::vector<SamplePtr> samples;
    for (int i = 0; i < 4; ++i) {
        samples.push_back(insertSample());
    }
    markAllSent();
    srand(11);
    for (int step = 0; step < 300; ++step) {
        auto& sample = samples[static_cast<size_t>(rand() % 4)];
        switch (rand() % 4) {
            case 0:
                sample->setSampleValue(QString::number(rand()));
                break;
            case 1:
                sample->setSampleKey(QString::number(rand()));
                break;
            case 2:
                sample->setProductionUUID(QString::number(rand()));
                break;
            default:
                if (rand() % 10 == 0) {
                    markAllSent();
                }
                break;
        }
        EXPECT_TRUE(sample->save());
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
                    QStringLiteral("tblMasterSample"), QStringLiteral("k"),
                    QStringLiteral("SampleValue"), QString());
    }
    writeChange(file.handle(), ChangeLogKind::Master, QStringLiteral("D"),
                QStringLiteral("tblMasterSample"), QStringLiteral("k"), QString(),
                QStringLiteral("group"));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), 2);
    EXPECT_EQ(file.queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType='D'"),
              QString());
}

}  // namespace
}  // namespace kestrin
