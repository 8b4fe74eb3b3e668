// Putting database files in place and taking them away with their journals: a journal a crash
// left beside a file never outlives it, so no later file of that name has it played back.

#include "kestrin/core/database_file_moves.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "support/interrupted_write.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// A database holding one row `text`, left by a crash with a hot journal when asked.
void writeFile(const QString& path, const char* text, bool crashAfterwards) {
    {
        Connection connection;
        ASSERT_TRUE(connection.open(path, Connection::Mode::ReadWriteCreate));
        ASSERT_EQ(executeStatement(connection.handle(), "CREATE TABLE t (v TEXT)"), SQLITE_DONE);
        Statement insert(connection.handle(), "INSERT INTO t VALUES (?)");
        insert.bindText(1, QString::fromLatin1(text));
        ASSERT_EQ(insert.step(), SQLITE_DONE);
    }
    if (crashAfterwards) {
        ASSERT_TRUE(tarvo::test::interruptWriteOn(path, "DELETE FROM t").journalLeft);
    }
}

QString rowOf(const QString& path) {
    Connection connection;
    Statement query;
    return connection.open(path, Connection::Mode::ReadOnly) &&
                   query.prepare(connection.handle(), "SELECT group_concat(v) FROM t") &&
                   query.step() == SQLITE_ROW
               ? query.columnText(0)
               : QStringLiteral("unreadable");
}

TEST(DatabaseFileMoves, AJournalNeverOutlivesItsFile) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("file.db"));
    const QString built = folder.filePath(QStringLiteral("file.db.new"));

    writeFile(path, "the first file", true);
    EXPECT_TRUE(removeDatabaseFile(path));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    writeFile(path, "a new file of the same name", false);
    EXPECT_EQ(rowOf(path), QStringLiteral("a new file of the same name"));

    ASSERT_TRUE(removeDatabaseFile(path));
    writeFile(path, "the replaced file", true);
    writeFile(built, "the file put in its place", false);
    QString error;
    EXPECT_TRUE(replaceDatabaseFile(built, path, &error)) << error.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("file.db")});
    EXPECT_EQ(rowOf(path), QStringLiteral("the file put in its place"));
}

TEST(DatabaseFileMoves, AFileThatCannotBeMovedLeavesTheEarlierOneWithItsJournal) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("file.db"));
    writeFile(path, "the earlier file", true);
    QString error;
    EXPECT_FALSE(replaceDatabaseFile(folder.filePath(QStringLiteral("missing.db")), path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFile::exists(rollbackJournalPath(path)));
    EXPECT_EQ(rowOf(path), QStringLiteral("unreadable"));  // read-only: its journal is still hot
    Connection rollsBack;
    ASSERT_TRUE(rollsBack.open(path, Connection::Mode::ReadWrite));
    Statement query(rollsBack.handle(), "SELECT v FROM t");
    ASSERT_EQ(query.step(), SQLITE_ROW);
    EXPECT_EQ(query.columnText(0), QStringLiteral("the earlier file"));
}

}  // namespace
}  // namespace kestrin
