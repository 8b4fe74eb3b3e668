// A file's write stamp stays while the file is only read, and changes with a write of the
// connection itself, with a commit of another connection, and with another connection.

#include "kestrin/core/file_write_stamp.h"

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

}  // namespace
}  // namespace kestrin
