// Statements kept by a connection: one comes back reset with no value bound, one still being
// stepped is never handed out again, a kept one follows a change of the schema, and a connection
// closes with its kept statements finalized (one that Connection did not open keeps none).

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class StatementCacheTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(connection.open(folder.filePath(QStringLiteral("kept.db")),
                                    Connection::Mode::ReadWriteCreate));
        ASSERT_EQ(executeStatement(database(), "CREATE TABLE t (n INTEGER, v TEXT)"), SQLITE_DONE);
        ASSERT_EQ(executeStatement(database(), "INSERT INTO t VALUES (1, 'a'), (2, 'b'), (3, 'c')"),
                  SQLITE_DONE);
    }
    sqlite3* database() const { return connection.handle(); }

    tarvo::test::TempFolder folder;
    Connection connection;
};

TEST_F(StatementCacheTest, AKeptStatementComesBackResetWithNothingBound) {
    constexpr const char* kSql = "SELECT n FROM t WHERE v = ? OR ? IS NULL ORDER BY n";
    sqlite3_stmt* first = nullptr;
    {
        Statement statement;
        ASSERT_TRUE(statement.prepareKept(database(), kSql));
        first = statement.handle();
        statement.bindText(1, QStringLiteral("b"));
        statement.bindText(2, QStringLiteral("x"));
        ASSERT_EQ(statement.step(), SQLITE_ROW);
        EXPECT_EQ(statement.columnInteger(0), 2);
    }
    Statement again;
    ASSERT_TRUE(again.prepareKept(database(), kSql));
    EXPECT_EQ(again.handle(), first);
    // Nothing bound: every row from the first on, as a new statement would read them.
    ASSERT_EQ(again.step(), SQLITE_ROW);
    EXPECT_EQ(again.columnInteger(0), 1);
}

TEST_F(StatementCacheTest, AStatementStillSteppedIsNotHandedOutAgain) {
    constexpr const char* kSql = "SELECT n FROM t ORDER BY n";
    Statement outer;
    ASSERT_TRUE(outer.prepareKept(database(), kSql));
    QStringList pairs;
    while (outer.step() == SQLITE_ROW) {
        Statement inner;
        ASSERT_TRUE(inner.prepareKept(database(), kSql));
        EXPECT_NE(inner.handle(), outer.handle());
        while (inner.step() == SQLITE_ROW) {
            pairs << QStringLiteral("%1%2").arg(outer.columnInteger(0)).arg(inner.columnInteger(0));
        }
    }
    EXPECT_EQ(pairs.join(QLatin1Char(' ')), QStringLiteral("11 12 13 21 22 23 31 32 33"));
}

TEST_F(StatementCacheTest, AKeptStatementReadsTheSchemaAsItIsNow) {
    constexpr const char* kSql = "SELECT * FROM t ORDER BY n";
    {
        Statement statement;
        ASSERT_TRUE(statement.prepareKept(database(), kSql));
        EXPECT_EQ(statement.columnCount(), 2);
    }
    ASSERT_EQ(executeStatement(database(), "ALTER TABLE t ADD COLUMN w TEXT DEFAULT 'new'"),
              SQLITE_DONE);
    Statement statement;
    ASSERT_TRUE(statement.prepareKept(database(), kSql));
    ASSERT_EQ(statement.step(), SQLITE_ROW);
    EXPECT_EQ(statement.columnCount(), 3);
    EXPECT_EQ(statement.columnText(2), QStringLiteral("new"));
}

TEST_F(StatementCacheTest, ConnectionsCloseWithTheirKeptStatementsFinalized) {
    {
        Statement statement;
        ASSERT_TRUE(statement.prepareKept(database(), "SELECT v FROM t"));
        ASSERT_EQ(statement.step(), SQLITE_ROW);
    }
    EXPECT_EQ(executeKeptStatement(database(), "UPDATE t SET v = 'd' WHERE n = 1"), SQLITE_DONE);
    EXPECT_EQ(connection.close(), SQLITE_OK);

    // A connection opened without Connection keeps nothing, so its own close is not refused.
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(folder.filePath(QStringLiteral("kept.db")).toUtf8().constData(), &plain),
              SQLITE_OK);
    {
        Statement statement;
        ASSERT_TRUE(statement.prepareKept(plain, "SELECT v FROM t WHERE n = 1"));
        ASSERT_EQ(statement.step(), SQLITE_ROW);
        EXPECT_EQ(statement.columnText(0), QStringLiteral("d"));
    }
    EXPECT_EQ(sqlite3_close(plain), SQLITE_OK);
}

}  // namespace
}  // namespace kestrin
