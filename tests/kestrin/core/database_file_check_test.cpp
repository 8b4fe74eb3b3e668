// The check of a file before anything writes to it: missing, not a database, cut inside its last
// page, unreadable, and sound; the check itself never changes the file.

#include "kestrin/core/database_file_check.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "support/file_hash.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// A database of several pages, with an index over text rows.
QString writeDatabase(const tarvo::test::TempFolder& folder) {
    const QString path = folder.filePath(QStringLiteral("file.db"));
    Connection connection;
    EXPECT_TRUE(connection.open(path, Connection::Mode::ReadWriteCreate));
    executeStatement(connection.handle(), "CREATE TABLE t (v TEXT)");
    executeStatement(connection.handle(), "CREATE INDEX i ON t (v)");
    executeStatement(connection.handle(), "BEGIN");
    for (int row = 0; row < 2000; ++row) {
        Statement insert(connection.handle(), "INSERT INTO t VALUES (?)");
        insert.bindText(1,
                        QStringLiteral("row %1 of the file, long enough to fill pages").arg(row));
        insert.step();
    }
    executeStatement(connection.handle(), "COMMIT");
    return path;
}

TEST(DatabaseFileCheck, TellsMissingDamagedAndSoundFilesApart) {
    tarvo::test::TempFolder folder;
    EXPECT_EQ(checkDatabaseFile(folder.filePath(QStringLiteral("none.db"))),
              DatabaseFileState::Missing);
    EXPECT_EQ(checkDatabaseFile(folder.path()), DatabaseFileState::Unreadable);

    const QString path = writeDatabase(folder);
    EXPECT_EQ(checkDatabaseFile(path), DatabaseFileState::Sound);

    QFile text(folder.filePath(QStringLiteral("text.db")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(8192, 'x'));
    text.close();
    QString detail;
    EXPECT_EQ(checkDatabaseFile(text.fileName(), &detail), DatabaseFileState::Damaged);
    EXPECT_FALSE(detail.isEmpty());
}

TEST(DatabaseFileCheck, AFileCutInsideItsLastPageIsDamagedAndStaysByteIdentical) {
    tarvo::test::TempFolder folder;
    const QString path = writeDatabase(folder);
    QFile file(path);
    ASSERT_TRUE(file.resize(file.size() - 1000));
    const QByteArray before = tarvo::test::fileHash(path);
    QString detail;
    EXPECT_EQ(checkDatabaseFile(path, &detail), DatabaseFileState::Damaged);
    EXPECT_FALSE(detail.isEmpty());
    EXPECT_EQ(tarvo::test::fileHash(path), before);
}

TEST(DatabaseFileCheck, AnOverwrittenPageIsDamaged) {
    tarvo::test::TempFolder folder;
    const QString path = writeDatabase(folder);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(4096 * 3));
    file.write(QByteArray(4096, '\x5a'));
    file.close();
    EXPECT_EQ(checkDatabaseFile(path), DatabaseFileState::Damaged);
}

}  // namespace
}  // namespace kestrin
