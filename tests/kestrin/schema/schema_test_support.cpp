// Plain-SQL helpers of the schema tests.

#include "schema_test_support.h"

#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/production_upgrade_data.h"
#include "support/files/production_file.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tarvo::test {

// A failed open is reported as a non-fatal test failure, so the object still comes into being and
// the test runs on. SQLite usually hands out a handle even then, and the destructor closes it.
Connection::Connection(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open(name.constData(), &m_database) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << name.constData();
    }
}

Connection::~Connection() {
    close();
}

// Hands back SQLite's own result, so a test can see a close refused, as with SQLITE_BUSY while a
// statement is unfinalized. After a successful close the handle is null, and the destructor's
// second sqlite3_close on null does nothing.
int Connection::close() {
    const int result = sqlite3_close(m_database);
    if (result == SQLITE_OK) {
        m_database = nullptr;  // a refused close is tried again by the destructor
    }
    return result;
}

std::string schemaFixture(const char* name) {
    QFile file(QStringLiteral(TARVO_TEST_DATA_DIR "/schema/") + QLatin1String(name));
    // A fixture that can't be opened fails the test but still returns, with an empty string.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

std::string joinedLines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

void exec(sqlite3* database, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << (message ? message : "");
    }
    // The message stays null when the statements succeed, and sqlite3_free accepts null.
    sqlite3_free(message);
}

// No row, an SQL NULL, an empty text and a failed prepare all read as "", so a test that must tell
// NULL from empty asks for it in the query, with IS NULL or typeof. Rows after the first are not
// looked at.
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
    // The text belongs to the statement, so it is copied into the QString before this call ends
    // it.
    sqlite3_finalize(statement);
    return value;
}

qint64 count(sqlite3* database, const std::string& sql) {
    return scalar(database, sql).toLongLong();
}

namespace {

// Collects the whole answer and finalizes the statement before returning. Callers can then change
// the schema while they walk the list, as makeVersion does with DROP INDEX; an unfinished SELECT
// would stand in the way.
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
    // Origin 'c' leaves out the indexes SQLite makes itself for UNIQUE and PRIMARY KEY, which DROP
    // INDEX refuses.
    return firstColumn(database, "SELECT name FROM pragma_index_list('" + table.toStdString() +
                                     "') WHERE origin = 'c' ORDER BY name");
}

std::map<QString, qint64> rowCounts(sqlite3* database) {
    std::map<QString, qint64> counts;
    for (const QString& table : tableNames(database)) {
        // The name goes in unquoted, so table names must be plain identifiers.
        counts[table] = count(database, "SELECT COUNT(*) FROM " + table.toStdString());
    }
    return counts;
}

QString schemaText(sqlite3* database) {
    // An automatic index has a NULL sql, and NULL joined with || would make its whole line NULL;
    // IFNULL keeps its type and name. The ordering makes the text independent of creation order.
    return firstColumn(database,
                       "SELECT type || ' ' || name || ' ' || IFNULL(sql, '') FROM "
                       "sqlite_master ORDER BY type, name")
        .join(QLatin1Char('\n'));
}

namespace {

// The step a file of `version` starts the ladder at.
int startingStep(qint64 version) {
    int start = 0;
    // The last matching step wins, which is the highest one as long as the ladder is in ascending
    // order. With steps 10, 20 and 30, version 25 starts at 20, and version 5 at 0.
    for (const kestrin::upgrade::UpgradeOp& op : kestrin::upgrade::ladder()) {
        if (op.step <= version) {
            start = op.step;
        }
    }
    return start;
}

}  // namespace

// Works backwards from a file that already has the current layout. It only takes things out, so a
// second call with a higher version brings nothing back.
void makeVersion(ProductionFile& production, qint64 version) {
    const int start = startingStep(version);
    for (const kestrin::TableDef* table :
         kestrin::catalogue::tablesOf(kestrin::DatabaseKind::Production)) {
        const std::string name = table->name;
        // The starting step itself counts as not yet run, hence >= here and < for the columns
        // below. A dropped table needs no work on its columns.
        if (table->creation == kestrin::TableCreation::Upgrade && table->creationStep >= start) {
            production.execute(("DROP TABLE IF EXISTS " + name).c_str());
            continue;
        }
        for (const kestrin::ColumnDef& column : table->fileColumns) {
            if (column.origin != kestrin::ColumnOrigin::Upgrade || column.upgradeStep < start) {
                continue;
            }
            Connection db(production.path());
            // SQLite refuses to drop a column that an index uses, so the indexes naming it go
            // first.
            for (const QString& index : indexNamesOfTable(db, table->name)) {
                const QString sql = scalar(
                    db, "SELECT sql FROM sqlite_master WHERE name = '" + index.toStdString() + "'");
                if (sql.contains(QLatin1String(column.name))) {
                    exec(db, "DROP INDEX " + index.toStdString());
                }
            }
            exec(db, "ALTER TABLE " + name + " DROP COLUMN " + column.name);
        }
    }
    production.execute(QStringLiteral("UPDATE tblSetting SET SettingValue = '%1' WHERE SettingKey "
                                      "= 'tarvoProductionDatabaseVersion'")
                           .arg(version)
                           .toLatin1()
                           .constData());
}

}  // namespace tarvo::test
