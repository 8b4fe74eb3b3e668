/*
 * Saves the published date, then purges soft-deleted rows table by table in the same unit,
 * stopping at the first write that fails.
 */
#include "kestrin/sharing/first_publish.h"

#include "kestrin/core/statement.h"
#include "kestrin/online/data_sharing_withdrawal.h"
#include "kestrin/sharing/listed_tables.h"

namespace kestrin {

namespace {

// The table is a name of the production's list, never outside text.
bool purgeSoftDeletedRows(sqlite3* database, const QString& table) {
    const std::string sql =
        QStringLiteral("DELETE FROM %1 WHERE DeletedFlag = 1").arg(table).toStdString();
    return writeOutcome(database, executeStatement(database, sql)) == WriteOutcome::Written;
}

}  // namespace

bool prepareFirstPublish(Production& production, UnitOfWork& unit, const QString& publishedDate) {
    restorePublicationOnRollback(production, unit);
    production.setPublishedDate(publishedDate);
    // The short circuit keeps a unit that is already broken from saving the row; the check then
    // receives false.
    if (!unit.check(unit.ok() && production.save())) {
        return false;
    }
    sqlite3* database = production.database();
    // Tables without the column are left out, since a DELETE naming a missing column would not
    // prepare.
    for (const QString& table : listedTablesWithColumn(database, "DeletedFlag")) {
        if (!unit.check(purgeSoftDeletedRows(database, table))) {
            return false;
        }
    }
    return unit.ok();
}

}  // namespace kestrin
