/*
 * Filters the schema's table list down to the tables the file holds with a given column.
 */
#include "kestrin/sharing/listed_tables.h"

#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/schema/schema_statements.h"

namespace kestrin {

QStringList listedTablesWithColumn(sqlite3* database, const char* column) {
    QStringList tables;
    for (const QString& table : SchedulingDatabaseTables::tablesList()) {
        // Tested first, so a name already taken costs no second schema query.
        if (!tables.contains(table) &&
            schema::columnExists(database, table.toLatin1().constData(), column)) {
            tables << table;
        }
    }
    return tables;
}

}  // namespace kestrin
