#include "kestrin/schema/foreign_schema_objects.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"

namespace kestrin {

namespace {

// The schema as stored. SQLite writes every text it stores in one form ("CREATE TABLE name ...",
// "CREATE INDEX ...", "CREATE UNIQUE INDEX ..."), and the text makes the object when the schema is
// read: an entry is let through only as a table or an index whose text has that form.
constexpr char kEntries[] = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name";
// The tables below are SQLite's reading of that schema, so they hold only ordinary tables and
// their indexes once the entries have passed.
constexpr char kPartialIndexes[] =
    "SELECT l.name FROM pragma_table_list t, pragma_index_list(t.name) l "
    "WHERE t.schema = 'main' AND t.type = 'table' AND l.partial = 1 ORDER BY l.name";
constexpr char kExpressionIndexes[] =
    "SELECT DISTINCT l.name FROM pragma_table_list t, pragma_index_list(t.name) l, "
    "pragma_index_xinfo(l.name) x WHERE t.schema = 'main' AND t.type = 'table' AND x.key = 1 "
    "AND x.cid = -2 ORDER BY l.name";
constexpr char kGeneratedColumns[] =
    "SELECT t.name || '.' || x.name FROM pragma_table_list t, pragma_table_xinfo(t.name) x "
    "WHERE t.schema = 'main' AND t.type = 'table' AND x.hidden IN (2, 3) ORDER BY t.name, x.cid";

bool isOwnKind(const QString& type, const QString& name, const QString& sql, bool noText) {
    if (type == QLatin1String("table")) {
        return sql.startsWith(QLatin1String("CREATE TABLE "));
    }
    if (type == QLatin1String("index")) {
        // The index of a UNIQUE or PRIMARY KEY constraint has no text of its own.
        return noText ? name.startsWith(QLatin1String("sqlite_autoindex_"))
                      : sql.startsWith(QLatin1String("CREATE INDEX ")) ||
                            sql.startsWith(QLatin1String("CREATE UNIQUE INDEX "));
    }
    return false;
}

QString entryFinding(const QString& type, const QString& name, const QString& table,
                     const QString& sql) {
    if (type == QLatin1String("trigger")) {
        return QStringLiteral("the trigger “%1” on %2").arg(name, table);
    }
    if (type == QLatin1String("view")) {
        return QStringLiteral("the view “%1”").arg(name);
    }
    if (type == QLatin1String("table") && sql.startsWith(QLatin1String("CREATE VIRTUAL TABLE "))) {
        return QStringLiteral("the virtual table “%1”").arg(name);
    }
    return QStringLiteral("the %1 “%2” stored as “%3”").arg(type, name, sql.left(40));
}

// Adds `form` with the first column of each row; false when the query fails.
bool addFindings(sqlite3* database, const char* query, const char* form, QStringList& findings) {
    Statement rows;
    if (!rows.prepare(database, query)) {
        return false;
    }
    int result;
    while ((result = rows.step()) == SQLITE_ROW) {
        findings << QString::fromUtf8(form).arg(rows.columnText(0));
    }
    return result == SQLITE_DONE;
}

QString unreadable(sqlite3* database) {
    return QStringLiteral("a schema that can't be read: %1").arg(sqliteMessage(database));
}

}  // namespace

QStringList foreignSchemaObjects(sqlite3* database) {
    QStringList findings;
    Statement entries;
    if (!entries.prepare(database, kEntries)) {
        return {unreadable(database)};
    }
    int result;
    while ((result = entries.step()) == SQLITE_ROW) {
        const QString type = entries.columnText(0);
        const QString name = entries.columnText(1);
        const QString sql = entries.columnText(3);
        if (!isOwnKind(type, name, sql, entries.columnIsNull(3))) {
            findings << entryFinding(type, name, entries.columnText(2), sql);
        }
    }
    if (result != SQLITE_DONE) {
        return {unreadable(database)};
    }
    if (!findings.isEmpty()) {
        // Reading the schema further would compile what was found.
        return findings;
    }
    if (!addFindings(database, kExpressionIndexes, "the index “%1” on an expression", findings) ||
        !addFindings(database, kPartialIndexes, "the index “%1” with a WHERE clause", findings) ||
        !addFindings(database, kGeneratedColumns, "the generated column %1", findings)) {
        return {unreadable(database)};
    }
    return findings;
}

QStringList foreignSchemaObjectsOfFile(const QString& path) {
    Connection connection;
    QString error;
    if (!connection.open(path, Connection::Mode::ReadOnly, &error)) {
        return {QStringLiteral("a file that can't be opened: %1").arg(error)};
    }
    return foreignSchemaObjects(connection.handle());
}

}  // namespace kestrin
