// Connections: open modes, errors in words, defensive mode, the busy timeout, and a close that a
// statement still prepared refuses.

#include "kestrin/core/connection.h"

#include "kestrin/core/statement.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(Connection, OpensByModeAndSaysWhyNot) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("file.db"));
    Connection connection;
    QString error;
    EXPECT_FALSE(connection.open(path, Connection::Mode::ReadWrite, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(connection.open(path, Connection::Mode::ReadWriteCreate));
    EXPECT_EQ(executeStatement(connection.handle(), "CREATE TABLE t (v)"), SQLITE_DONE);
    EXPECT_FALSE(connection.isReadOnly());
    EXPECT_EQ(connection.close(), SQLITE_OK);

    ASSERT_TRUE(connection.open(path, Connection::Mode::ReadOnly));
    EXPECT_TRUE(connection.isReadOnly());
    EXPECT_EQ(executeStatement(connection.handle(), "INSERT INTO t VALUES (1)"), SQLITE_READONLY);
}

// Every connection is defensive, so no statement writes the schema past SQLite, and treats the
// file's schema as untrusted.
TEST(Connection, EveryModeIsDefensiveAndTrustsNoSchema) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("file.db"));
    for (const Connection::Mode mode :
         {Connection::Mode::ReadWriteCreate, Connection::Mode::ReadWrite,
          Connection::Mode::ReadWriteUriNames, Connection::Mode::ReadOnly}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Connection connection;
        ASSERT_TRUE(connection.open(path, mode));
        executeStatement(connection.handle(), "CREATE TABLE IF NOT EXISTS t (v)");
        int defensive = 0;
        int trusted = 1;
        sqlite3_db_config(connection.handle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
        sqlite3_db_config(connection.handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
        EXPECT_EQ(defensive, 1);
        EXPECT_EQ(trusted, 0);
        EXPECT_EQ(executeStatement(connection.handle(), "PRAGMA writable_schema = ON"),
                  SQLITE_DONE);
        Statement rewrite;
        EXPECT_FALSE(rewrite.prepare(connection.handle(),
                                     "UPDATE sqlite_master SET sql = 'CREATE TABLE t (w)'"));
    }
}

TEST(Connection, WaitsOutAnotherWritersLockInsteadOfFailingAtOnce) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("file.db"));
    Connection first;
    Connection second;
    ASSERT_TRUE(first.open(path, Connection::Mode::ReadWriteCreate));
    ASSERT_TRUE(second.open(path, Connection::Mode::ReadWrite));
    EXPECT_EQ(executeStatement(first.handle(), "CREATE TABLE t (v)"), SQLITE_DONE);
    Statement timeout(second.handle(), "PRAGMA busy_timeout");
    ASSERT_EQ(timeout.step(), SQLITE_ROW);
    EXPECT_EQ(timeout.columnInteger(0), Connection::kBusyTimeoutMilliseconds);
    timeout.finalize();
    sqlite3_busy_timeout(second.handle(), 50);  // keeps the refusal below short
    EXPECT_EQ(executeStatement(first.handle(), "BEGIN IMMEDIATE"), SQLITE_DONE);
    EXPECT_EQ(executeStatement(second.handle(), "BEGIN IMMEDIATE"), SQLITE_BUSY);
    EXPECT_EQ(executeStatement(first.handle(), "COMMIT"), SQLITE_DONE);
    EXPECT_EQ(executeStatement(second.handle(), "BEGIN IMMEDIATE"), SQLITE_DONE);
    EXPECT_EQ(executeStatement(second.handle(), "COMMIT"), SQLITE_DONE);
}

TEST(Connection, ACloseWithAPreparedStatementIsRefusedAndTriedAgain) {
    tarvo::test::TempFolder folder;
    Connection connection;
    ASSERT_TRUE(connection.open(folder.filePath(QStringLiteral("file.db")),
                                Connection::Mode::ReadWriteCreate));
    tarvo::test::LogCapture log;
    {
        Statement statement(connection.handle(), "SELECT 1");
        EXPECT_EQ(connection.close(), SQLITE_BUSY);
        EXPECT_TRUE(connection.isOpen());
        EXPECT_TRUE(log.contains(QStringLiteral("Statement still prepared: SELECT 1")));
    }
    EXPECT_EQ(connection.close(), SQLITE_OK);
    EXPECT_FALSE(connection.isOpen());
}

// A savepoint whose sub-journal (the pages the transaction had changed before it) outgrows what
// is kept in memory still writes and rolls back: the journal goes on in a file of its own.
TEST(Connection, ASavepointChangingMegabytesOfPagesWritesAndRollsBack) {
    tarvo::test::TempFolder folder;
    Connection connection;
    ASSERT_TRUE(connection.open(folder.filePath(QStringLiteral("file.db")),
                                Connection::Mode::ReadWriteCreate));
    sqlite3* database = connection.handle();
    ASSERT_EQ(executeStatement(database, "CREATE TABLE t (k INTEGER PRIMARY KEY, v TEXT)"),
              SQLITE_DONE);
    // About 4 MB of rows.
    ASSERT_EQ(executeStatement(database,
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 20000) INSERT INTO t SELECT i, hex(randomblob(100)) "
                               "FROM n"),
              SQLITE_DONE);
    ASSERT_EQ(executeStatement(database, "BEGIN"), SQLITE_DONE);
    // Pages changed before the savepoint are journaled for it in its sub-journal.
    ASSERT_EQ(executeStatement(database, "UPDATE t SET v = v || 'a'"), SQLITE_DONE);
    ASSERT_EQ(executeStatement(database, "SAVEPOINT changing"), SQLITE_DONE);
    EXPECT_EQ(executeStatement(database, "UPDATE t SET v = v || 'x'"), SQLITE_DONE)
        << sqliteMessage(database).toStdString();
    EXPECT_EQ(executeStatement(database, "ROLLBACK TO changing"), SQLITE_DONE);
    EXPECT_EQ(executeStatement(database, "RELEASE changing"), SQLITE_DONE);
    EXPECT_EQ(executeStatement(database, "COMMIT"), SQLITE_DONE);
    Statement changed(database, "SELECT COUNT(*), SUM(v LIKE '%a') FROM t WHERE v NOT LIKE '%x'");
    ASSERT_EQ(changed.step(), SQLITE_ROW);
    EXPECT_EQ(changed.columnInteger(0), 20000);
    EXPECT_EQ(changed.columnInteger(1), 20000);
}

}  // namespace
}  // namespace kestrin
