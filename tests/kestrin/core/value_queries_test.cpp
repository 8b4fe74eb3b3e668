// Value queries on a real file: answers with and without rows, bound values, and a query SQLite
// refuses, which hands out nothing and, for a count that guards a delete, answers "in use".

#include "kestrin/core/value_queries.h"

#include "kestrin/core/live_row_count.h"
#include "kestrin/core/production.h"
#include "kestrin_test/catalogue_tables.h"
#include "kestrin_test/records/sample.h"
#include "support/log_capture.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Runs the value queries on a file holding two samples under one key, with query texts shared by
// the tests. The last text names a table that doesn't exist, so SQLite refuses it. The functions
// that answer a number or rows return an optional, which keeps a failed query apart from a zero.
// The yes-or-no functions have to turn a failure into an answer: countIsPositive says false,
// countIsPositiveOrInUse says true. The last test asks the same of the live row count.
const FinderText kSampleCount("SELECT COUNT(*) FROM tblSample WHERE SampleKey = ?");
const FinderText kSampleKeys(
    "SELECT SampleUUID FROM tblSample WHERE SampleKey = ? ORDER BY SampleUUID");
const FinderText kMissingTableCount("SELECT COUNT(*) FROM tblNoSuchTable WHERE Key = ?");

class ValueQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSample, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        // Stored as b, then a, so the list a, b expected below comes from the query's ORDER BY and
        // not from the order of insertion.
        for (const char* key : {"b", "a"}) {
            Sample sample;
            sample.setSampleUUID(QString::fromLatin1(key));
            // The apostrophe would end a text literal if the value were pasted into the SQL; it
            // matches only when bound.
            sample.setSampleKey(QStringLiteral("it's"));
            ASSERT_TRUE(sample.insertIntoDatabase(*m_production, false));
        }
    }
    void TearDown() override { m_production->finalizeAllStatements(); }

    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
};

TEST_F(ValueQueriesTest, AnswersFromBoundValuesAndEmptyAnswersWithoutRows) {
    const QString quoted = QStringLiteral("it's");
    EXPECT_EQ(integerForQuery(*m_production, kSampleCount, {quoted}), 2);
    EXPECT_EQ(textsForQuery(*m_production, kSampleKeys, {quoted}),
              QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(countIsPositive(*m_production, kSampleCount, {quoted}));

    const QString none = QStringLiteral("none");
    // COUNT gives a row even when nothing matches, so this is a real zero and not a missing
    // answer.
    EXPECT_EQ(integerForQuery(*m_production, kSampleCount, {none}), 0);
    EXPECT_EQ(textForQuery(*m_production, kSampleKeys, {none}), QString());
    EXPECT_EQ(textsForQuery(*m_production, kSampleKeys, {none}), QStringList());
    EXPECT_FALSE(countIsPositive(*m_production, kSampleCount, {none}));
    EXPECT_FALSE(countIsPositiveOrInUse(*m_production, kSampleCount, {none}));
}

TEST_F(ValueQueriesTest, ARefusedQueryHandsOutNothingAndAGuardingCountSaysInUse) {
    tarvo::test::LogCapture log;
    const QVariantList values{QStringLiteral("x")};
    EXPECT_FALSE(integerForQuery(*m_production, kMissingTableCount, values).has_value());
    EXPECT_FALSE(rowsForQuery(*m_production, kMissingTableCount, values).has_value());
    EXPECT_FALSE(countIsPositive(*m_production, kMissingTableCount, values));
    // The same failed count as above, answered the other way: a delete that relies on it must not
    // go ahead because the check could not be made.
    EXPECT_TRUE(countIsPositiveOrInUse(*m_production, kMissingTableCount, values));
    EXPECT_TRUE(log.contains(QStringLiteral("Error: no such table: tblNoSuchTable")));
}

TEST_F(ValueQueriesTest, TheLiveRowCountLeavesOutDeletedRowsAndFailsWithoutTheTable) {
    EXPECT_EQ(liveRowCount(*m_production, Sample::tableDef()), 2);
    // Written past the record classes, so the zero below has to come from the file.
    m_file.execute("UPDATE tblSample SET DeletedFlag = 1");
    EXPECT_EQ(liveRowCount(*m_production, Sample::tableDef()), 0);
    EXPECT_FALSE(anyLiveRows(*m_production, Sample::tableDef()));

    m_file.execute("DROP TABLE tblSample");
    tarvo::test::LogCapture log;
    EXPECT_FALSE(liveRowCount(*m_production, Sample::tableDef()).has_value());
    // False here means a failed count, while above it meant no live rows; a caller that must tell
    // the two apart needs liveRowCount.
    EXPECT_FALSE(anyLiveRows(*m_production, Sample::tableDef()));
}

}  // namespace
}  // namespace kestrin
