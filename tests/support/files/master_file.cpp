/*
 * Builds a master database on disk through a bare SQLite handle, then reopens it through
 * MasterData, whose connection the SQL helpers share. Each helper prepares, binds and steps one
 * statement: execute() demands that it finishes, the queries read one row.
 */
#include "support/files/master_file.h"

#include "kestrin/core/statement.h"
#include "support/files/catalogue_files.h"

#include <gtest/gtest.h>

namespace tarvo::test {

MasterFile::MasterFile()
    : m_masterData(std::make_unique<kestrin::MasterData>(QString::fromLatin1(kUserUUID))) {
    const QString path = m_folder.filePath(QStringLiteral("master.db"));
    sqlite3* database = openDatabase(path);
    EXPECT_TRUE(database);
    createTables(database, kestrin::DatabaseKind::Master);
    // The handle that made the tables is closed before MasterData opens the same path.
    sqlite3_close(database);
    EXPECT_TRUE(m_masterData->openConnection(path));
}

MasterFile::~MasterFile() {
    // Closing in the body comes before the members go: m_masterData first, then m_folder, which is
    // declared ahead of it.
    EXPECT_EQ(m_masterData->closeDatabase(), SQLITE_OK);
}

void MasterFile::execute(const char* sql, const QStringList& values) {
    kestrin::Statement statement(database(), sql);
    ASSERT_TRUE(statement.isPrepared())
        << sql << ": " << kestrin::sqliteMessage(database()).toStdString();
    bindTexts(statement, values);
    ASSERT_EQ(statement.step(), SQLITE_DONE) << sql;
}

qint64 MasterFile::queryInteger(const char* sql, const QStringList& values) {
    kestrin::Statement statement(database(), sql);
    EXPECT_TRUE(statement.isPrepared()) << sql;
    bindTexts(statement, values);
    // No row and a failed step both give 0, the same as a stored 0.
    return statement.step() == SQLITE_ROW ? statement.columnInteger(0) : 0;
}

QString MasterFile::queryText(const char* sql, const QStringList& values) {
    kestrin::Statement statement(database(), sql);
    EXPECT_TRUE(statement.isPrepared()) << sql;
    bindTexts(statement, values);
    return statement.step() == SQLITE_ROW ? statement.columnText(0) : QString();
}

void MasterFile::publish() {
    m_masterData->setPublishedDate(QStringLiteral("01/02/2025"));
}

}  // namespace tarvo::test
