// The production row: loading, the null published date, and what its saves log.

#include "kestrin/core/production.h"
#include "kestrin_test/catalogue_tables.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Each test starts from one tblProduction row written by plain SQL and then read by
// openWithDatabase, so the record begins as loaded from the file and tblDataChangeLog begins
// empty. The tests change the record through its setters, save it, and compare three things that
// have to agree: the record in memory, the row in the file, and the update rows that
// loggedColumns() reads from the log.
class ProductionRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSample, &tables::tblDataChangeLog});
        // The row has a real PublishedDate because only a published production logs its saves.
        m_file.execute(
            "INSERT INTO tblProduction (ProductionUUID, Title, PublishedDate, ScriptedEighths) "
            "VALUES ('p-1', 'Night Shift', '2024-03-01 00:00:00', 40)");
        m_production = Production::openWithDatabase(m_file.handle());
    }
    // SQLite does not fully close a connection while prepared statements are left on it, so they
    // are finalized here, before m_file is destroyed.
    void TearDown() override { m_production->finalizeAllStatements(); }

    QStringList loggedColumns() {
        QStringList columns;
        // Sorting by DataChangeLogID gives log order, and a column logged twice appears twice.
        Statement statement(m_file.handle(),
                            "SELECT ColumnName FROM tblDataChangeLog WHERE ChangeType = 'U' AND "
                            "TableName = 'tblProduction' ORDER BY DataChangeLogID");
        while (statement.step() == SQLITE_ROW) {
            columns << statement.columnText(0);
        }
        return columns;
    }

    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
};

TEST_F(ProductionRowTest, LoadsTheRowClean) {
    EXPECT_EQ(m_production->productionUUID(), QStringLiteral("p-1"));
    EXPECT_EQ(m_production->title(), QStringLiteral("Night Shift"));
    // The stored '2024-03-01 00:00:00' is read in month/day/year form.
    EXPECT_EQ(m_production->publishedDate(), QStringLiteral("03/01/2024"));
    EXPECT_EQ(m_production->scriptedEighths(), 40);
    EXPECT_TRUE(m_production->isPublished());
    EXPECT_FALSE(m_production->isDirty());
}

TEST_F(ProductionRowTest, NullPublishedDateReadsEmptyAndIsWrittenBack) {
    m_file.execute("UPDATE tblProduction SET PublishedDate = '0001-01-01 00:00:00'");
    // m_production still holds the date it loaded in SetUp, so a second record has to read the
    // changed row.
    auto production = Production::openWithDatabase(m_file.handle());
    EXPECT_EQ(production->publishedDate(), QString());
    EXPECT_FALSE(production->isPublished());
    production->setTitle(QStringLiteral("Renamed"));
    EXPECT_TRUE(production->save());
    EXPECT_EQ(m_file.queryText("SELECT PublishedDate FROM tblProduction"),
              QStringLiteral("0001-01-01 00:00:00"));
    production->finalizeAllStatements();
}

TEST_F(ProductionRowTest, SaveLogsOnlyColumnsThatDifferFromTheirLoadedValues) {
    // The title goes from 'Night Shift' to 'Other' and back, so at the save only ScriptedEighths
    // (40 to 48) differs from what was loaded.
    m_production->setTitle(QStringLiteral("Other"));
    m_production->setTitle(QStringLiteral("Night Shift"));
    m_production->setScriptedEighths(48);
    EXPECT_TRUE(m_production->save());
    EXPECT_EQ(loggedColumns(), QStringList{QStringLiteral("ScriptedEighths")});
    EXPECT_EQ(m_file.queryInteger("SELECT ScriptedEighths FROM tblProduction"), 48);
}

// Each save compares with what the row held before it, so a value changed back after a save that
// was sent reaches the other users too.
TEST_F(ProductionRowTest, AValueChangedBackAfterASentSaveIsLoggedAgain) {
    m_production->setTitle(QStringLiteral("Other"));
    EXPECT_TRUE(m_production->save());
    m_file.execute("UPDATE tblDataChangeLog SET ServerBatchID = 7, BatchUUID = 'batch'");
    m_production->setTitle(QStringLiteral("Night Shift"));
    EXPECT_TRUE(m_production->save());
    EXPECT_EQ(loggedColumns(), (QStringList{QStringLiteral("Title"), QStringLiteral("Title")}));
    EXPECT_EQ(m_file.queryText("SELECT Title FROM tblProduction"), QStringLiteral("Night Shift"));
}

TEST_F(ProductionRowTest, SameBatchNumberMakesTheRowDirtyButLogsNothing) {
    // This setter marks the row dirty even for an equal value, but the save compares values and
    // finds no column to log.
    m_production->setLastDataSharingBatchIDDownloaded(
        m_production->lastDataSharingBatchIDDownloaded());
    EXPECT_TRUE(m_production->isDirty());
    EXPECT_TRUE(m_production->save());
    EXPECT_FALSE(m_production->isDirty());
    EXPECT_TRUE(loggedColumns().isEmpty());
}

TEST_F(ProductionRowTest, FailedWriteLogsNoChange) {
    m_file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblProduction BEGIN SELECT RAISE(ABORT, 'no'); "
        "END");
    m_production->setTitle(QStringLiteral("Changed"));
    EXPECT_FALSE(m_production->save());
    EXPECT_TRUE(loggedColumns().isEmpty());
    // After a failed save the production keeps its change and its dirty flag, unlike a Sample,
    // which goes back to the stored values.
    EXPECT_TRUE(m_production->titleIsDirty());
}

}  // namespace
}  // namespace kestrin
