// A file's write stamp stays while the file is only read, and changes with a write of the
// connection itself, with a commit of another connection, and with another connection; what is
// read inside a write transaction is not kept under it. A stamp over named tables changes only
// with what they hold.

#include "kestrin/core/file_write_stamp.h"

#include "kestrin/core/production.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/transaction.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(FileWriteStampTest, ChangesWithEveryWriteToTheFileAndOnlyThen) {
    tarvo::test::TestDatabase file;
    file.execute(QStringLiteral("CREATE TABLE t (v INTEGER)"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().toUtf8().constData(), &other), SQLITE_OK);

    const FileWriteStamp first = fileWriteStamp(file.handle());
    EXPECT_EQ(file.queryInteger(QStringLiteral("SELECT COUNT(*) FROM t")), 0);
    EXPECT_EQ(fileWriteStamp(file.handle()), first);

    file.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
    const FileWriteStamp written = fileWriteStamp(file.handle());
    EXPECT_NE(written, first);

    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO t VALUES (2)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const FileWriteStamp committedElsewhere = fileWriteStamp(file.handle());
    EXPECT_NE(committedElsewhere, written);
    EXPECT_EQ(fileWriteStamp(file.handle()), committedElsewhere);

    EXPECT_NE(fileWriteStamp(other), committedElsewhere);
    EXPECT_NE(fileWriteStamp(nullptr), fileWriteStamp(nullptr));
    sqlite3_close(other);
}

// A rollback takes back rows written inside the transaction without changing the stamp again, so
// a stamp taken inside a write transaction equals none, not even one taken there again; reads
// outside one (in a read snapshot, say) keep their stamp.
TEST(FileWriteStampTest, AStampTakenInsideAWriteTransactionEqualsNone) {
    tarvo::test::TestDatabase file;
    file.execute(QStringLiteral("CREATE TABLE t (v INTEGER)"));
    const FileWriteStamp before = fileWriteStamp(file.handle());
    {
        const ReadSnapshot reading(file.handle());
        EXPECT_EQ(file.queryInteger(QStringLiteral("SELECT COUNT(*) FROM t")), 0);
        EXPECT_EQ(fileWriteStamp(file.handle()), before);
    }
    FileWriteStamp inside;
    {
        Transaction transaction(file.handle());
        file.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
        inside = fileWriteStamp(file.handle());
        EXPECT_NE(fileWriteStamp(file.handle()), inside);
        transaction.rollback();
    }
    const FileWriteStamp after = fileWriteStamp(file.handle());
    EXPECT_NE(after, inside);
    EXPECT_EQ(fileWriteStamp(file.handle()), after);
}

// A stamp over named tables changes with every row the connection writes to one of them, with a
// change SQLite counted that the hook could not place on a table, and with another connection's
// commit; it stays across the connection's writes to other tables, also when they are rolled back.
TEST(FileWriteStampTest, AStampOverNamedTablesChangesOnlyWithWhatTheyHold) {
    struct Case {
        const char* sql;
        bool changes;
    };
    const Case cases[] = {
        {"INSERT INTO t VALUES (1)", true},
        {"UPDATE t SET v = 2", true},
        {"DELETE FROM t WHERE v = 2", true},
        {"INSERT INTO s VALUES (1)", true},
        {"INSERT INTO u VALUES (1)", false},
        {"UPDATE u SET v = 3", false},
        {"DELETE FROM u WHERE v = 3", false},
        {"BEGIN; INSERT INTO u VALUES (4); ROLLBACK", false},
        {"BEGIN; INSERT INTO t VALUES (4); ROLLBACK", true},
        // A trigger's writes are reported as the table's own.
        {"INSERT INTO x VALUES (5)", true},
        // A DELETE without a condition clears the table without reporting its rows, and the hook
        // sees no table without rowid: any of those changes every such stamp.
        {"INSERT INTO u VALUES (6), (7); DELETE FROM u", true},
        {"INSERT INTO w VALUES (1)", true},
    };
    tarvo::test::TestDatabase file;
    file.execute(QStringLiteral("CREATE TABLE t (v INTEGER)"));
    file.execute(QStringLiteral("CREATE TABLE s (v INTEGER)"));
    file.execute(QStringLiteral("CREATE TABLE u (v INTEGER)"));
    file.execute(QStringLiteral("CREATE TABLE x (v INTEGER)"));
    file.execute(QStringLiteral("CREATE TABLE w (v INTEGER PRIMARY KEY) WITHOUT ROWID"));
    file.execute(QStringLiteral(
        "CREATE TRIGGER xt AFTER INSERT ON x BEGIN INSERT INTO t VALUES (new.v); END"));
    const auto production = Production::placeholderWithDatabase(file.handle());
    const auto stamp = [&production] { return fileWriteStamp(*production, {"t", "s"}); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const FileWriteStamp before = stamp();
        EXPECT_EQ(stamp(), before);
        ASSERT_EQ(sqlite3_exec(file.handle(), c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(stamp() == before, !c.changes);
    }

    const FileWriteStamp before = stamp();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO u VALUES (8)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_NE(stamp(), before);
    {
        Transaction transaction(file.handle());
        file.execute(QStringLiteral("INSERT INTO u VALUES (9)"));
        EXPECT_NE(stamp(), stamp());
    }
}

}  // namespace
}  // namespace kestrin
