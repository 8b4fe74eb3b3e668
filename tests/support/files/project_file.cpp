/*
 * Builds a project database with plain SQLite, and queries or damages database files by path. The
 * constructor runs each statement of projectSchemaStatements() through execute(), while insert()
 * composes a prepared statement from a map's keys. The free functions open connections of their
 * own, so they do not see rows between a begin() and its commit(). damageTableRootPage() writes
 * past SQLite and needs the file closed.
 */
#include "support/files/project_file.h"

#include "kestrin/core/statement.h"
#include "support/files/project_schema.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QStringList>

namespace tarvo::test {

ProjectFile::ProjectFile(const QString& path) : m_path(path) {
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &m_database), SQLITE_OK);
    // One transaction round all the tables saves a separate commit for each CREATE TABLE.
    begin();
    for (const QString& statement : projectSchemaStatements()) {
        execute(statement);
    }
    commit();
}

ProjectFile::~ProjectFile() {
    close();
}

void ProjectFile::close() {
    if (m_database) {
        EXPECT_EQ(sqlite3_close(m_database), SQLITE_OK);
        // The null makes a second close(), the destructor's included, do nothing.
        m_database = nullptr;
    }
}

void ProjectFile::execute(const QString& sql) {
    ASSERT_TRUE(m_database);
    char* message = nullptr;
    const int result =
        sqlite3_exec(m_database, sql.toUtf8().constData(), nullptr, nullptr, &message);
    EXPECT_EQ(result, SQLITE_OK) << sql.toStdString() << ": " << (message ? message : "");
    // sqlite3_exec allocates the message; sqlite3_free accepts the null left by a success.
    sqlite3_free(message);
}

void ProjectFile::insert(const char* table, const QVariantMap& values) {
    ASSERT_TRUE(m_database);
    // The column list, the marks and the binding all follow this one list, which QVariantMap gives
    // sorted by key: SceneID 3 and Act "1" for tblScene make INSERT INTO tblScene (Act,SceneID)
    // VALUES (?,?).
    const QStringList columns = values.keys();
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        marks.append(QStringLiteral("?"));
    }
    const QString sql =
        columns.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QString::fromLatin1(table))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QString::fromLatin1(table), columns.join(QLatin1Char(',')),
                       marks.join(QLatin1Char(',')));
    kestrin::Statement statement(m_database, sql.toUtf8().toStdString());
    ASSERT_TRUE(statement.isPrepared())
        << sql.toStdString() << ": " << kestrin::sqliteMessage(m_database).toStdString();
    int parameter = 1;
    for (const QString& column : columns) {
        const QVariant& value = values.value(column);
        if (value.isNull()) {
            statement.bindNull(parameter);
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since `bytes` is gone before step()
            // runs.
            sqlite3_bind_blob(statement.handle(), parameter, bytes.constData(),
                              static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::Double) {
            statement.bindDouble(parameter, value.toDouble());
        } else if (value.typeId() == QMetaType::QString) {
            statement.bindText(parameter, value.toString());
        } else {
            // Any other type is stored as an integer, so a bool true becomes 1.
            statement.bindInteger(parameter, value.toLongLong());
        }
        ++parameter;
    }
    ASSERT_EQ(statement.step(), SQLITE_DONE) << sql.toStdString();
}

namespace {

QStringList queryFileRows(const QString& path, const char* sql, const QStringList& values,
                          bool firstOnly) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READONLY, nullptr);
    QStringList rows;
    {
        // The inner block lets the statement go before sqlite3_close(), which refuses with
        // SQLITE_BUSY while one is unfinalized.
        kestrin::Statement statement(database, sql);
        EXPECT_TRUE(statement.isPrepared())
            << sql << ": " << kestrin::sqliteMessage(database).toStdString();
        for (qsizetype i = 0; i < values.size(); ++i) {
            statement.bindText(int(i) + 1, values[i]);
        }
        while (statement.step() == SQLITE_ROW) {
            rows.append(statement.columnText(0));
            if (firstOnly) {
                break;
            }
        }
    }
    sqlite3_close(database);
    return rows;
}

}  // namespace

QString queryFileText(const QString& path, const char* sql, const QStringList& values) {
    const QStringList rows = queryFileRows(path, sql, values, true);
    return rows.isEmpty() ? QStringLiteral("<none>") : rows.front();
}

QString queryFileColumn(const QString& path, const char* sql, const QStringList& values) {
    return queryFileRows(path, sql, values, false).join(QLatin1Char(','));
}

bool damageTableRootPage(const QString& path, const char* table) {
    sqlite3* database = nullptr;
    qint64 rootPage = 0;
    qint64 pageSize = 0;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        kestrin::Statement root(database, "SELECT rootpage FROM sqlite_master WHERE name=?");
        root.bindText(1, QString::fromLatin1(table));
        rootPage = root.step() == SQLITE_ROW ? root.columnInteger(0) : 0;
        root.finalize();
        kestrin::Statement size(database, "PRAGMA page_size");
        pageSize = size.step() == SQLITE_ROW ? size.columnInteger(0) : 0;
    }
    sqlite3_close(database);
    // A missing table leaves rootPage 0, and a view's is 0 too. Page 1 is refused because it
    // starts with the database header, not with a page type.
    if (rootPage < 2 || pageSize <= 0) {
        return false;
    }
    QFile file(path);
    // Pages count from 1: root page 5 with pages of 4096 bytes starts at byte 16384, and its first
    // byte is the page type.
    if (!file.open(QIODevice::ReadWrite) || !file.seek((rootPage - 1) * pageSize)) {
        return false;
    }
    // 0x2a is no b-tree page type.
    return file.write("\x2a", 1) == 1;
}

}  // namespace tarvo::test
