// The copy of an open database to a file: complete and readable at the target, replacing an
// earlier file only once whole; a copy that can't be written leaves nothing at the target (and no
// part file beside it), keeps what was there, and says why.

#include "kestrin/core/database_copy.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "support/interrupted_write.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

qint64 rowsIn(const QString& path) {
    Connection connection;
    if (!connection.open(path, Connection::Mode::ReadOnly)) {
        return -1;
    }
    Statement count(connection.handle(), "SELECT COUNT(*) FROM t");
    return count.step() == SQLITE_ROW ? count.columnInteger(0) : -1;
}

class DatabaseCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_source.open(m_folder.filePath(QStringLiteral("source.db")),
                                  Connection::Mode::ReadWriteCreate));
        executeStatement(m_source.handle(), "CREATE TABLE t (v TEXT)");
        executeStatement(m_source.handle(), "BEGIN");
        for (int row = 0; row < 300; ++row) {
            Statement insert(m_source.handle(), "INSERT INTO t VALUES (?)");
            insert.bindText(1, QStringLiteral("row %1, long enough to fill a few pages").arg(row));
            insert.step();
        }
        executeStatement(m_source.handle(), "COMMIT");
    }
    // The names in the folder other than the source's.
    QStringList othersInFolder(const QString& folder) const {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("source.db"));
        return names;
    }

    tarvo::test::TempFolder m_folder;
    Connection m_source;
};

TEST_F(DatabaseCopyTest, TheCopyHoldsEveryRowAndReplacesAnEarlierFileOnlyWhole) {
    const QString target = m_folder.filePath(QStringLiteral("copy.db"));
    {
        QFile earlier(target);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier file of the same name");
    }
    QString error;
    ASSERT_TRUE(writeDatabaseCopy(m_source.handle(), target, &error)) << error.toStdString();
    EXPECT_EQ(rowsIn(target), 300);
    EXPECT_EQ(othersInFolder(m_folder.path()), QStringList{QStringLiteral("copy.db")});
}

TEST_F(DatabaseCopyTest, ACopyThatCannotBeWrittenLeavesNothingAtTheTargetAndSaysWhy) {
    // A folder that isn't there: the part file can't be made.
    const QString missing = m_folder.filePath(QStringLiteral("gone/copy.db"));
    QString error;
    EXPECT_FALSE(writeDatabaseCopy(m_source.handle(), missing, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));

    // A folder holding a file at the target: the part file is written, but can't be renamed over
    // it, so it goes and the folder keeps what it held.
    const QString target = m_folder.filePath(QStringLiteral("taken.db"));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("taken.db")));
    {
        QFile inside(target + QStringLiteral("/kept.txt"));
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    }
    error.clear();
    EXPECT_FALSE(writeDatabaseCopy(m_source.handle(), target, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("renamed"))) << error.toStdString();
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/kept.txt")));
    EXPECT_EQ(othersInFolder(m_folder.path()), QStringList{QStringLiteral("taken.db")});
}

// An earlier file that a crash left with a hot journal: the journal belongs to that file, and
// played back into the copy it would mix the earlier file's pages into it.
TEST_F(DatabaseCopyTest, AnEarlierFilesJournalGoesWithItAndNeverReachesTheCopy) {
    const QString target = m_folder.filePath(QStringLiteral("copy.db"));
    {
        Connection earlier;
        ASSERT_TRUE(earlier.open(target, Connection::Mode::ReadWriteCreate));
        executeStatement(earlier.handle(), "CREATE TABLE t (v TEXT)");
        executeStatement(earlier.handle(), "INSERT INTO t VALUES ('the earlier file')");
    }
    const tarvo::test::InterruptedWrite crash =
        tarvo::test::interruptWriteOn(target, "DELETE FROM t");
    ASSERT_TRUE(crash.journalLeft);
    QString error;
    ASSERT_TRUE(writeDatabaseCopy(m_source.handle(), target, &error)) << error.toStdString();
    EXPECT_EQ(othersInFolder(m_folder.path()), QStringList{QStringLiteral("copy.db")});
    EXPECT_EQ(rowsIn(target), 300);
    Connection copy;
    ASSERT_TRUE(copy.open(target, Connection::Mode::ReadOnly));
    Statement check(copy.handle(), "PRAGMA integrity_check");
    ASSERT_EQ(check.step(), SQLITE_ROW);
    EXPECT_EQ(check.columnText(0), QStringLiteral("ok"));
}

}  // namespace
}  // namespace kestrin
