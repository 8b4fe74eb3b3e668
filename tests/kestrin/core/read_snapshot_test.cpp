// Reads under one lock: the snapshot holds the file's shared lock until it goes (another
// connection cannot commit meanwhile), gives the connection back out of its transaction, and
// inside a caller's transaction leaves that transaction alone.

#include "kestrin/core/read_snapshot.h"

#include "kestrin/core/transaction.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class ReadSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.execute(QStringLiteral("CREATE TABLE t (v INTEGER)"));
        m_file.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
        ASSERT_EQ(sqlite3_open(m_file.path().toUtf8().constData(), &m_other), SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(m_other); }
    // An insert by a second connection to the file, without waiting for a lock.
    int insertFromOtherConnection() {
        return sqlite3_exec(m_other, "INSERT INTO t VALUES (2)", nullptr, nullptr, nullptr);
    }

    tarvo::test::TestDatabase m_file;
    sqlite3* m_other = nullptr;
};

TEST_F(ReadSnapshotTest, HoldsTheReadLockUntilItGoes) {
    {
        const ReadSnapshot snapshot(m_file.handle());
        ASSERT_TRUE(snapshot.isOpen());
        EXPECT_EQ(m_file.queryInteger(QStringLiteral("SELECT COUNT(*) FROM t")), 1);
        EXPECT_EQ(insertFromOtherConnection(), SQLITE_BUSY);
        EXPECT_EQ(m_file.queryInteger(QStringLiteral("SELECT COUNT(*) FROM t")), 1);
    }
    EXPECT_TRUE(sqlite3_get_autocommit(m_file.handle()));
    EXPECT_EQ(insertFromOtherConnection(), SQLITE_OK);
    EXPECT_EQ(m_file.queryInteger(QStringLiteral("SELECT COUNT(*) FROM t")), 2);
}

TEST_F(ReadSnapshotTest, InsideACallersTransactionItLeavesThatTransactionOpen) {
    Transaction transaction(m_file.handle());
    ASSERT_TRUE(transaction.isOpen());
    m_file.execute(QStringLiteral("INSERT INTO t VALUES (3)"));
    {
        const ReadSnapshot snapshot(m_file.handle());
        EXPECT_FALSE(snapshot.isOpen());
    }
    EXPECT_FALSE(sqlite3_get_autocommit(m_file.handle()));
    transaction.rollback();
    EXPECT_EQ(m_file.queryInteger(QStringLiteral("SELECT COUNT(*) FROM t")), 1);
}

}  // namespace
}  // namespace kestrin
