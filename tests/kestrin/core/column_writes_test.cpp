// One integer column of many rows written in one statement on a real file: the rows, the change
// log and the cached records end as saves of the records would leave them, or, when the write
// fails, all stay as they were.

#include "kestrin/core/column_writes.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin_test/catalogue_tables.h"
#include "kestrin_test/records/sample.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class ColumnWritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSample, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        ASSERT_TRUE(m_production->insertIntoDatabase(m_file.handle(), true));
        ASSERT_TRUE(m_production->setPublishedDate(QStringLiteral("03/01/2024")));
        m_file.execute("DELETE FROM tblDataChangeLog");
        // A key with a quote is named in the statement's JSON as it is.
        m_file.execute(
            "INSERT INTO tblSample (SampleUUID, SampleValue, Amount, DeletedFlag) VALUES "
            "('a\"1', 'first', 1, 0), ('b', 'second', 2, 0), ('c', 'third', 3, 0)");
    }
    void TearDown() override { m_production->finalizeAllStatements(); }

    bool write(const std::vector<KeyedInteger>& rows) {
        UnitOfWork work(*m_production);
        return writeIntegerColumnOfRows(work, Sample::tableDef(), Sample::kAmount, rows) &&
               work.commit();
    }
    QString amounts() {
        return m_file.queryText(
            "SELECT group_concat(SampleUUID || ':' || Amount, ' ') FROM (SELECT * FROM tblSample "
            "ORDER BY SampleUUID)");
    }
    QString changes() {
        return m_file.queryText(
            "SELECT ifnull(group_concat(ChangeType || ' ' || RecordUUID || ' ' || ColumnName, "
            "', '), '') FROM (SELECT * FROM tblDataChangeLog WHERE TableName = 'tblSample' ORDER "
            "BY DataChangeLogID)");
    }

    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
};

TEST_F(ColumnWritesTest, EachRowTakesItsValueOneChangeEachAndTheCachedRecordsTakeItAsStored) {
    const auto held = retainRecordForUUID<Sample>(*m_production, QStringLiteral("b"));
    const auto editing = retainRecordForUUID<Sample>(*m_production, QStringLiteral("c"));
    ASSERT_TRUE(held && editing);
    editing->setSampleValue(QStringLiteral("typed"));

    ASSERT_TRUE(write(
        {{QStringLiteral("a\"1"), 10}, {QStringLiteral("b"), 20}, {QStringLiteral("c"), 30}}));
    EXPECT_EQ(amounts(), QStringLiteral("a\"1:10 b:20 c:30"));
    EXPECT_EQ(changes(), QStringLiteral("U a\"1 Amount, U b Amount, U c Amount"));
    EXPECT_EQ(held->amount(), 20);
    EXPECT_FALSE(held->isDirty());
    // A change not yet saved stays to be saved, and only it is written then.
    EXPECT_EQ(editing->amount(), 30);
    EXPECT_TRUE(editing->isDirty());
    EXPECT_FALSE(editing->amountIsDirty());
    ASSERT_TRUE(editing->save());
    EXPECT_EQ(m_file.queryText("SELECT SampleValue || Amount FROM tblSample WHERE SampleUUID='c'"),
              QStringLiteral("typed30"));
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE RecordUUID = 'c'"),
              2);
}

TEST_F(ColumnWritesTest, AKeyWithoutARowOrARefusedWriteLeavesRowsLogAndRecordsAsTheyWere) {
    struct Case {
        const char* name;
        const char* trigger;
        std::vector<KeyedInteger> rows;
    };
    const std::vector<Case> cases = {
        {"a key without a row", "", {{"b", 20}, {"gone", 40}}},
        {"a write SQLite refuses",
         "CREATE TRIGGER refuse BEFORE UPDATE ON tblSample WHEN NEW.Amount = 30 BEGIN SELECT "
         "RAISE(ABORT, 'no'); END",
         {{"b", 20}, {"c", 30}}},
    };
    const auto held = retainRecordForUUID<Sample>(*m_production, QStringLiteral("b"));
    ASSERT_TRUE(held);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.trigger) {
            m_file.execute(QString::fromLatin1(c.trigger));
        }
        EXPECT_FALSE(write(c.rows));
        EXPECT_EQ(amounts(), QStringLiteral("a\"1:1 b:2 c:3"));
        EXPECT_EQ(changes(), QString());
        EXPECT_EQ(held->amount(), 2);
        EXPECT_FALSE(held->isDirty());
    }
}

}  // namespace
}  // namespace kestrin
