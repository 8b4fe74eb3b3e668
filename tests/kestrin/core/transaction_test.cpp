// All-or-nothing work: commit, rollback when the object goes, nesting inside a caller's
// transaction, a failed commit, and a read-only file.

#include "kestrin/core/transaction.h"

#include "kestrin/core/connection.h"
#include "support/log_capture.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks what Transaction leaves in a real one-column table, judging each outcome by the rows
// counted afterwards. The inserts and counts run on the connection the Transaction was opened on,
// so they take part in whatever transaction is open at that moment. The inner blocks matter:
// leaving one destroys its Transaction, and without an earlier commit that is what undoes the
// work. The read-only test opens a second connection on the same file instead.
class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override { m_file.execute(QStringLiteral("CREATE TABLE t (v INTEGER)")); }
    void insert(int value) {
        m_file.execute(QStringLiteral("INSERT INTO t VALUES (%1)").arg(value));
    }
    qint64 rows() { return m_file.queryInteger(QStringLiteral("SELECT COUNT(*) FROM t")); }

    tarvo::test::TestDatabase m_file;
};

TEST_F(TransactionTest, CommittedWorkStaysAndUncommittedWorkGoes) {
    {
        Transaction transaction(m_file.handle());
        ASSERT_TRUE(transaction.isOpen());
        insert(1);
        insert(2);
        EXPECT_TRUE(transaction.commit());
        EXPECT_FALSE(transaction.isOpen());
    }
    {
        Transaction transaction(m_file.handle());
        insert(3);
    }
    EXPECT_EQ(rows(), 2);
    // SQLite is back in autocommit mode only when no transaction is open, so this shows the
    // dropped one was ended, not just that its row is gone.
    EXPECT_TRUE(sqlite3_get_autocommit(m_file.handle()));
}

TEST_F(TransactionTest, AnInnerTransactionIsUndoneWithItsCaller) {
    {
        Transaction outer(m_file.handle());
        insert(1);
        {
            Transaction inner(m_file.handle());
            insert(2);
            EXPECT_TRUE(inner.commit());
        }
        {
            Transaction failed(m_file.handle());
            insert(3);  // rolled back alone when `failed` goes
        }
        // Rows 1 and 2 are visible here because the count runs inside `outer`; row 3 went with
        // `failed`.
        EXPECT_EQ(rows(), 2);
    }  // the caller never commits: everything goes
    EXPECT_EQ(rows(), 0);
    {
        Transaction outer(m_file.handle());
        {
            Transaction inner(m_file.handle());
            insert(4);
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(rows(), 1);
}

TEST_F(TransactionTest, AFailedCommitRollsBackAndSaysSo) {
    m_file.execute(QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY)"));
    m_file.execute(QStringLiteral(
        "CREATE TABLE child (p INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)"));
    m_file.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    tarvo::test::LogCapture log;
    {
        Transaction transaction(m_file.handle());
        insert(1);
        m_file.execute(QStringLiteral("INSERT INTO child VALUES (42)"));  // checked at commit
        // No parent has id 42, so SQLite refuses the COMMIT and leaves its transaction open; an
        // explicit rollback has to follow.
        EXPECT_FALSE(transaction.commit());
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Error: FOREIGN KEY constraint failed")));
    EXPECT_TRUE(sqlite3_get_autocommit(m_file.handle()));
}

TEST_F(TransactionTest, AReadOnlyFileBeginsNothingAndLogsNothing) {
    Connection readOnly;
    ASSERT_TRUE(readOnly.open(m_file.path(), Connection::Mode::ReadOnly));
    tarvo::test::LogCapture log;
    Transaction transaction(readOnly.handle());
    EXPECT_FALSE(transaction.isOpen());
    EXPECT_FALSE(transaction.commit());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}

}  // namespace
}  // namespace kestrin
