/*
 * Builds the tables of a SQLite file from the catalogue's definitions and reads files back as
 * text. A test opens a handle, has createTables fill it, then asks single questions with
 * queryValue and queryColumn or compares whole states with snapshot. The caller owns the handle
 * and closes it.
 */
#include "support/files/catalogue_files.h"

#include "kestrin/core/statement.h"
#include "kestrin/schema/catalogue.h"

namespace tarvo::test {

// SQLite counts parameters from 1 and the list from 0, so values[0] goes to parameter 1.
void bindTexts(kestrin::Statement& statement, const QStringList& values) {
    for (int i = 0; i < values.size(); ++i) {
        statement.bindText(i + 1, values[i]);
    }
}

using namespace kestrin;

sqlite3* openDatabase(const QString& path) {
    sqlite3* database = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &database) != SQLITE_OK) {
        // SQLite usually gives a handle even when the open fails, and it has to be closed to free
        // it. Closing a null one does nothing.
        sqlite3_close(database);
        return nullptr;
    }
    return database;
}

void createTables(sqlite3* database, DatabaseKind kind) {
    // One transaction around all the tables spares SQLite a commit for each statement.
    executeStatement(database, "BEGIN");
    for (const TableDef* table : catalogue::tablesOf(kind)) {
        if (table->creation == TableCreation::Continuity) {
            continue;
        }
        executeStatement(database, table->createSql);
        for (const ColumnDef& column : table->fileColumns) {
            if (column.origin == ColumnOrigin::Verification ||
                column.origin == ColumnOrigin::Upgrade) {
                const QByteArray sql =
                    QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                        .arg(QString::fromLatin1(table->name), QString::fromLatin1(column.name),
                             QString::fromLatin1(column.declaration))
                        .toUtf8();
                executeStatement(database, std::string_view(sql.constData(), sql.size()));
            }
        }
        // The indexes come after the added columns, since an index may name one of them.
        for (const IndexDef& index : table->indexes) {
            executeStatement(database, index.sql);
        }
    }
    executeStatement(database, "COMMIT");
}

// The value is text even for a number, so callers convert it. An SQL NULL comes back as "<null>";
// only a result without rows gives a null QVariant.
QVariant queryValue(sqlite3* database, const QString& sql, const QVariantList& values) {
    const QStringList column = queryColumn(database, sql, values);
    return column.isEmpty() ? QVariant() : QVariant(column.front());
}

QStringList queryColumn(sqlite3* database, const QString& sql, const QVariantList& values) {
    const QByteArray text = sql.toUtf8();
    Statement statement(database, std::string_view(text.constData(), text.size()));
    bindValues(statement, values);
    QStringList result;
    while (statement.step() == SQLITE_ROW) {
        result.append(statement.columnIsNull(0) ? QStringLiteral("<null>")
                                                : statement.columnText(0));
    }
    return result;
}

// The table's name comes before its rows, so an empty table shows too. A row of 1 and "x" becomes
// "1|x|" on a line of its own.
QString snapshot(sqlite3* database, DatabaseKind kind) {
    QString result;
    for (const TableDef* table : catalogue::tablesOf(kind)) {
        const QByteArray sql =
            QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table->name).toUtf8();
        Statement statement;
        if (!statement.prepare(database, std::string_view(sql.constData(), sql.size()))) {
            continue;  // a table this file doesn't have
        }
        result += QString::fromLatin1(table->name) + u'\n';
        while (statement.step() == SQLITE_ROW) {
            for (int column = 0; column < statement.columnCount(); ++column) {
                result += statement.columnText(column) + u'|';
            }
            result += u'\n';
        }
    }
    return result;
}

}  // namespace tarvo::test
