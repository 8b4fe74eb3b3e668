// The check of a file before anything writes to it: missing, not a database, cut inside its last
// page, an index that disagrees with its table, unreadable, and sound; the check itself never
// changes the file, but lets SQLite roll back a write that a crash cut off.

#include "kestrin/core/database_file_check.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "support/file_hash.h"
#include "support/interrupted_write.h"
#include "support/temp_folder.h"
#include "support/unwritable_place.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// A database of several pages, with an index over text rows.
QString writeDatabase(const tarvo::test::TempFolder& folder, int rows = 2000) {
    const QString path = folder.filePath(QStringLiteral("file.db"));
    Connection connection;
    EXPECT_TRUE(connection.open(path, Connection::Mode::ReadWriteCreate));
    executeStatement(connection.handle(), "CREATE TABLE t (v TEXT)");
    executeStatement(connection.handle(), "CREATE INDEX i ON t (v)");
    executeStatement(connection.handle(), "BEGIN");
    for (int row = 0; row < rows; ++row) {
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

QString firstRowOf(const QString& path, const char* sql) {
    Connection connection;
    if (!connection.open(path, Connection::Mode::ReadOnly)) {
        return {};
    }
    Statement query;
    return query.prepare(connection.handle(), sql) && query.step() == SQLITE_ROW
               ? query.columnText(0)
               : QString();
}

TEST(DatabaseFileCheck, AWriteACrashCutOffIsRolledBackToTheLastCommit) {
    tarvo::test::TempFolder folder;
    const QString path = writeDatabase(folder);
    const tarvo::test::InterruptedWrite crash =
        tarvo::test::interruptWriteOn(path, "DELETE FROM t WHERE rowid > 10");
    ASSERT_TRUE(crash.spilled);
    ASSERT_TRUE(crash.journalLeft);
    {
        // A read-only connection can't roll it back, so it reads nothing at all.
        Connection readOnly;
        ASSERT_TRUE(readOnly.open(path, Connection::Mode::ReadOnly));
        Statement count;
        EXPECT_FALSE(count.prepare(readOnly.handle(), "SELECT COUNT(*) FROM t"));
        EXPECT_EQ(sqlite3_extended_errcode(readOnly.handle()), SQLITE_READONLY_ROLLBACK);
    }
    QString detail;
    EXPECT_EQ(checkDatabaseFile(path, &detail), DatabaseFileState::Sound) << detail.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
    EXPECT_EQ(firstRowOf(path, "SELECT COUNT(*) FROM t"), QStringLiteral("2000"));
    EXPECT_EQ(firstRowOf(path,
                         "SELECT COUNT(*) FROM sqlite_master WHERE name = "
                         "'interruptedWriteRows'"),
              QStringLiteral("0"));
}

// Where the file can't be written the journal can't be played back: the file and its journal stay
// as they are, to be moved together to a place that can be written.
TEST(DatabaseFileCheck, AWriteCutOffWhereNothingCanBeWrittenIsLeftAsItIs) {
    tarvo::test::TempFolder folder;
    const QString path = writeDatabase(folder);
    const QString journal = path + QStringLiteral("-journal");
    ASSERT_TRUE(tarvo::test::interruptWriteOn(path, "DELETE FROM t").journalLeft);
    const QByteArray file = tarvo::test::fileHash(path);
    const QByteArray journalBytes = tarvo::test::fileHash(journal);
    {
        const tarvo::test::UnwritablePlace place(folder.path(), {path, journal});
        if (!place.refusesWrites()) {
            GTEST_SKIP() << "this machine can't refuse writes to the folder";
        }
        QString detail;
        EXPECT_EQ(checkDatabaseFile(path, &detail), DatabaseFileState::Interrupted);
        EXPECT_FALSE(detail.isEmpty());
    }
    EXPECT_EQ(tarvo::test::fileHash(path), file);
    EXPECT_EQ(tarvo::test::fileHash(journal), journalBytes);
    EXPECT_EQ(checkDatabaseFile(path), DatabaseFileState::Sound);
    EXPECT_EQ(firstRowOf(path, "SELECT COUNT(*) FROM t"), QStringLiteral("2000"));
}

// An index whose b-tree still holds an old value of a row: the pages are sound, so the quick
// check passes, and only the full check compares the index with its table. Made by taking the
// index out of the schema while the row changes and putting it back over the same pages.
TEST(DatabaseFileCheck, AnIndexThatDisagreesWithItsTableIsDamaged) {
    tarvo::test::TempFolder folder;
    const QString path = writeDatabase(folder);
    // The schema is written past SQLite's defensive mode, which every Connection has, on plain
    // connections of SQLite's own, each new one reading the schema as it now is.
    const auto run = [&](const std::vector<const char*>& statements, qint64 rootPage = 0) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
        for (const char* sql : statements) {
            Statement statement(database, sql);
            if (sqlite3_bind_parameter_count(statement.handle()) > 0) {
                statement.bindInteger(1, rootPage);
            }
            EXPECT_EQ(statement.step(), SQLITE_DONE) << sql;
        }
        sqlite3_close(database);
    };
    const QString rootPage =
        firstRowOf(path, "SELECT rootpage FROM sqlite_master WHERE name = 'i'");
    ASSERT_FALSE(rootPage.isEmpty());
    run({"PRAGMA writable_schema = ON", "DELETE FROM sqlite_master WHERE name = 'i'"});
    run({"UPDATE t SET v = 'changed behind the index' WHERE rowid = 7"});
    run({"PRAGMA writable_schema = ON",
         "INSERT INTO sqlite_master VALUES ('index', 'i', 't', ?, 'CREATE INDEX i ON t (v)')"},
        rootPage.toLongLong());
    EXPECT_EQ(firstRowOf(path, "PRAGMA quick_check"), QStringLiteral("ok"));
    const QByteArray before = tarvo::test::fileHash(path);
    QString detail;
    EXPECT_EQ(checkDatabaseFile(path, &detail), DatabaseFileState::Damaged);
    EXPECT_TRUE(detail.contains(QStringLiteral("missing from index i"))) << detail.toStdString();
    EXPECT_EQ(checkDatabaseFile(path, &detail, IntegrityCheck::Full), DatabaseFileState::Damaged);
    EXPECT_EQ(tarvo::test::fileHash(path), before);
}

// The full check on a thread of its own tells how far it is, as a fraction rising to 1, and its
// answer; told to stop, the check stops and answers Unreadable "interrupted", the file unchanged.
TEST(DatabaseFileCheck, TheFullCheckReportsItsProgressAndStopsWhenAsked) {
    tarvo::test::TempFolder folder;
    const QString path = writeDatabase(folder, 20000);
    const QByteArray before = tarvo::test::fileHash(path);
    std::vector<double> fractions;
    EXPECT_EQ(checkDatabaseFile(path, nullptr, IntegrityCheck::Full,
                                [&fractions](double fraction) {
                                    fractions.push_back(fraction);
                                    return true;
                                }),
              DatabaseFileState::Sound);
    ASSERT_GE(fractions.size(), 2u);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(fractions.back(), 1.0);

    QString detail;
    EXPECT_EQ(checkDatabaseFile(path, &detail, IntegrityCheck::Full, [](double) { return false; }),
              DatabaseFileState::Unreadable);
    EXPECT_EQ(detail, QStringLiteral("interrupted"));

    BackgroundFileCheck check;
    check.start(path);
    while (!check.isFinished()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(check.state(), DatabaseFileState::Sound);
    EXPECT_EQ(check.fraction(), 1.0);
    EXPECT_EQ(tarvo::test::fileHash(path), before);
}

}  // namespace
}  // namespace kestrin
