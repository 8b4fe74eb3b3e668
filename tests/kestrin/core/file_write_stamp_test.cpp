// A file's write stamp stays while the file is only read, and changes with a write of the
// connection itself, with a commit of another connection, and with another connection; what is
// read inside a write transaction is not kept under it.

#include "kestrin/core/file_write_stamp.h"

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

}  // namespace
}  // namespace kestrin
