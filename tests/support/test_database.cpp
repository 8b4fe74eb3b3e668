/*
 * Opens a SQLite file inside the object's own temporary folder and builds real tables there from
 * catalogue definitions. Table, column and index statements all pass through execute, which
 * reports a failure with SQLite's message and lets the test go on. The query helpers read a single
 * value over the same connection. The destructor closes that connection before the folder member
 * is destroyed.
 */
#include "support/test_database.h"

#include "kestrin/core/statement.h"

#include <gtest/gtest.h>

namespace tarvo::test {

TestDatabase::TestDatabase(const QString& fileName) : m_path(m_folder.filePath(fileName)) {
    const QByteArray path = m_path.toUtf8();
    if (sqlite3_open(path.constData(), &m_database) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.constData();
    }
}

TestDatabase::~TestDatabase() {
    close();
}

void TestDatabase::createTables(std::initializer_list<const kestrin::TableDef*> tables) {
    for (const kestrin::TableDef* table : tables) {
        createTable(*table);
    }
}

void TestDatabase::createTable(const kestrin::TableDef& table) {
    execute(QString::fromLatin1(table.createSql));
    for (const kestrin::ColumnDef& column : table.fileColumns) {
        // Created columns already come with createSql; adding one again would fail as a duplicate
        // column.
        if (column.origin != kestrin::ColumnOrigin::Created) {
            execute(QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                        .arg(QString::fromLatin1(table.name), QString::fromLatin1(column.name),
                             QString::fromLatin1(column.declaration)));
        }
    }
    // Indexes come last because they may name columns that only the ALTER statements added.
    for (const kestrin::IndexDef& index : table.indexes) {
        execute(QString::fromLatin1(index.sql));
    }
}

void TestDatabase::execute(const QString& sql) {
    const QByteArray text = sql.toUtf8();
    const int result = kestrin::executeStatement(m_database, text.toStdString());
    EXPECT_EQ(result, SQLITE_DONE)
        << text.constData() << ": " << kestrin::sqliteMessage(m_database).toStdString();
}

QString TestDatabase::queryText(const QString& sql) {
    kestrin::Statement statement;
    const QByteArray text = sql.toUtf8();
    if (!statement.prepare(m_database, text.toStdString())) {
        ADD_FAILURE() << text.constData() << ": "
                      << kestrin::sqliteMessage(m_database).toStdString();
        return QString();
    }
    return statement.step() == SQLITE_ROW ? statement.columnText(0) : QString();
}

qint64 TestDatabase::queryInteger(const QString& sql) {
    // No row, or text that is not a number, gives 0.
    return queryText(sql).toLongLong();
}

int TestDatabase::close() {
    if (!m_database) {
        return SQLITE_OK;
    }
    // With statements still unfinalized SQLite answers SQLITE_BUSY and the connection stays open,
    // so the handle is kept for another close.
    const int result = sqlite3_close(m_database);
    if (result == SQLITE_OK) {
        m_database = nullptr;
    }
    return result;
}

}  // namespace tarvo::test
