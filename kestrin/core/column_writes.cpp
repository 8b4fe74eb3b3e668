/*
 * Sets one integer column on many rows with a single UPDATE whose keys and values travel as one
 * JSON text. The steps run in a fixed order: the table first, then the change log of a published
 * owner, then the records already in the cache. A failure at the table or the log fails the unit
 * and returns before a cached record changes.
 */
#include "kestrin/core/column_writes.h"

#include "kestrin/core/database_object.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"

#include <QByteArray>

namespace kestrin {

namespace {

// {"key":value,...}, the keys escaped as JSON strings.
QString jsonObjectOfValues(const std::vector<KeyedInteger>& rows) {
    QString json;
    json.reserve(static_cast<qsizetype>(rows.size()) * 48 + 2);
    json += QLatin1Char('{');
    for (const KeyedInteger& row : rows) {
        // Anything past the opening brace means an earlier row is in the text, so a comma goes
        // first: rows a=5 and b=7 give {"a":5,"b":7}.
        if (json.size() > 1) {
            json += QLatin1Char(',');
        }
        repository_detail::appendJsonText(json, row.key);
        json += QLatin1Char(':');
        json += QString::number(row.value);
    }
    json += QLatin1Char('}');
    return json;
}

}  // namespace

bool writeIntegerColumnOfRows(UnitOfWork& work, const TableDef& table, int column,
                              const std::vector<KeyedInteger>& rows) {
    if (!work.ok() || rows.empty()) {
        return work.ok();
    }
    DatabaseObject& owner = work.owner();
    sqlite3* database = owner.database();
    const char* columnName = table.classColumns[column].name;
    // The names come from the catalogue; the keys and values are bound.
    const QByteArray sql = QByteArrayLiteral("UPDATE ") + table.name + " SET " + columnName +
                           " = j.value FROM json_each(?) AS j WHERE " + table.name + "." +
                           table.keyColumn() + " = j.key";
    Statement update;
    if (!update.prepare(database, std::string_view(sql.constData(), sql.size()))) {
        unpreparedWriteOutcome(database);
        return work.check(false);
    }
    // The whole object is one parameter, so the number of rows doesn't run into SQLite's limit on
    // bound parameters.
    update.bindText(1, jsonObjectOfValues(rows));
    if (writeOutcome(database, update.step()) != WriteOutcome::Written) {
        return work.check(false);
    }
    // SQLite counts the rows the UPDATE matched, even where the value was already the same: three
    // keys of which two have rows give 2 < 3 and fail the unit. A key listed twice fails as well,
    // since its row counts once.
    if (sqlite3_changes64(database) < static_cast<sqlite3_int64>(rows.size())) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: a row of %1 named by the write has gone; nothing was written")
                   .arg(QString::fromLatin1(table.name));
        return work.check(false);
    }
    const QString tableName = QString::fromLatin1(table.name);
    if (owner.isPublished()) {
        const QString change = QStringLiteral("U");
        const QString written = QString::fromLatin1(columnName);
        for (const KeyedInteger& row : rows) {
            // The unit's transaction takes the column back with the log when a row fails.
            if (!work.check(owner.logTableChange(change, tableName, row.key, written, QString()))) {
                return false;
            }
        }
    }
    RecordCache& cache = owner.cache(table);
    if (!cache.isEmpty()) {
        for (const KeyedInteger& row : rows) {
            if (const RecordPtr record = cache.find(row.key)) {
                work.touch(record);
                record->takeStoredIntegerAt(column, row.value);
            }
        }
    }
    return work.ok();
}

}  // namespace kestrin
