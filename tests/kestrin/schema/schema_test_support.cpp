// Plain-SQL helpers of the schema tests.

#include "schema_test_support.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tarvo::test {

Connection::Connection(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open(name.constData(), &m_database) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << name.constData();
    }
}

Connection::~Connection() {
    close();
}

int Connection::close() {
    const int result = sqlite3_close(m_database);
    if (result == SQLITE_OK) {
        m_database = nullptr;  // a refused close is tried again by the destructor
    }
    return result;
}

void exec(sqlite3* database, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << (message ? message : "");
    }
    sqlite3_free(message);
}

QString scalar(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(database);
        return value;
    }
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return value;
}

qint64 count(sqlite3* database, const std::string& sql) {
    return scalar(database, sql).toLongLong();
}

namespace {

QStringList firstColumn(sqlite3* database, const std::string& sql) {
    QStringList values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(database);
        return values;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        values << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return values;
}

}  // namespace

QStringList tableNames(sqlite3* database) {
    return firstColumn(database,
                       "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                       "'sqlite_%' ORDER BY name");
}

QStringList indexNames(sqlite3* database) {
    return firstColumn(database,
                       "SELECT name FROM sqlite_master WHERE type='index' AND name NOT LIKE "
                       "'sqlite_%' ORDER BY name");
}

QStringList columnNames(sqlite3* database, const QString& table) {
    return firstColumn(
        database, "SELECT name FROM pragma_table_info('" + table.toStdString() + "') ORDER BY cid");
}

QStringList indexNamesOfTable(sqlite3* database, const QString& table) {
    return firstColumn(database, "SELECT name FROM pragma_index_list('" + table.toStdString() +
                                     "') WHERE origin = 'c' ORDER BY name");
}

std::map<QString, qint64> rowCounts(sqlite3* database) {
    std::map<QString, qint64> counts;
    for (const QString& table : tableNames(database)) {
        counts[table] = count(database, "SELECT COUNT(*) FROM " + table.toStdString());
    }
    return counts;
}

QString schemaText(sqlite3* database) {
    return firstColumn(database,
                       "SELECT type || ' ' || name || ' ' || IFNULL(sql, '') FROM "
                       "sqlite_master ORDER BY type, name")
        .join(QLatin1Char('\n'));
}

}  // namespace tarvo::test
