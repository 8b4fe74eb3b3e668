#include "kestrin/schema/stored_schema_check.h"

#include "kestrin/core/statement.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/production_upgrade_data.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/schema/schema_statements.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <string_view>

namespace kestrin {

namespace {

// Whether a step the file has yet to run replaces the table by the catalogue's layout: until then
// the table keeps an older one. A file of version v starts at the last step at or below v and runs
// it again, so a step is done only when a later one begins at or below v.
bool awaitsRebuild(qint64 version, std::string_view table) {
    const auto ladder = upgrade::ladder();
    for (const upgrade::UpgradeOp& rebuild : ladder) {
        if (rebuild.kind != upgrade::Op::Custom || !rebuild.table || rebuild.table != table) {
            continue;
        }
        const bool done = std::any_of(ladder.begin(), ladder.end(), [&](const auto& later) {
            return later.step > rebuild.step && later.step <= version;
        });
        if (!done && version < SchedulingDatabaseTables::kCurrentDatabaseVersion) {
            return true;
        }
    }
    return false;
}

// The names a table's columns may have in a file: the catalogue's, and those the ladder's steps
// add under the old program's names; lower-cased.
QSet<QString> knownColumns(const TableDef& table) {
    QSet<QString> known;
    for (const ColumnDef& column : table.fileColumns) {
        known.insert(QString::fromLatin1(column.name).toLower());
    }
    for (const upgrade::UpgradeOp& op : upgrade::ladder()) {
        if ((op.kind == upgrade::Op::Add || op.kind == upgrade::Op::AddNullDate) &&
            std::string_view(op.table) == table.name) {
            known.insert(QString::fromLatin1(op.name).toLower());
        }
    }
    return known;
}

// The column names of the table as its stored text gives them, lower-cased; nothing when the text
// can't be read.
std::optional<QSet<QString>> storedColumns(sqlite3* database, const char* table) {
    Statement columns;
    if (!columns.prepare(database, "SELECT name FROM pragma_table_info(?)")) {
        return std::nullopt;
    }
    columns.bindText(1, QString::fromLatin1(table));
    QSet<QString> names;
    int result;
    while ((result = columns.step()) == SQLITE_ROW) {
        names.insert(columns.columnText(0).toLower());
    }
    if (result != SQLITE_DONE) {
        return std::nullopt;
    }
    return names;
}

// The step a file of `version` starts the ladder at: the last one numbered `version` or lower.
// Every step before it has run on the file; none at all for a file below the first step.
std::optional<int> startingStep(qint64 version) {
    std::optional<int> start;
    for (const upgrade::UpgradeOp& op : upgrade::ladder()) {
        if (op.step <= version) {
            start = op.step;
        }
    }
    return start;
}

// Whether a step of the ladder after `step` replaces the table by the catalogue's layout, which
// then decides what the table holds of the columns added before it.
bool rebuiltAfter(int step, std::string_view table) {
    const auto ladder = upgrade::ladder();
    return std::any_of(ladder.begin(), ladder.end(), [&](const upgrade::UpgradeOp& rebuild) {
        return rebuild.kind == upgrade::Op::Custom && rebuild.table && rebuild.table == table &&
               rebuild.step > step;
    });
}

// Whether a file of `version` must have the column: those of the created table, and in an older
// file those the steps before its starting step added (unless a later step rebuilt the table).
bool requiredAt(const ColumnDef& column, std::string_view table, bool current,
                std::optional<int> start) {
    if (column.origin == ColumnOrigin::Created) {
        return true;
    }
    if (column.origin != ColumnOrigin::Upgrade) {
        return false;
    }
    if (current) {
        return true;
    }
    return start && column.upgradeStep < *start && !rebuiltAfter(column.upgradeStep, table);
}

}  // namespace

QStringList storedSchemaMismatches(sqlite3* database) {
    const qint64 version = SchedulingDatabaseTables::storedDatabaseVersion(database);
    // A current file has every column of its tables: the ladder's last pass added what it lacked.
    const bool current = version >= SchedulingDatabaseTables::kCurrentDatabaseVersion;
    const bool newerThanProgram = version > SchedulingDatabaseTables::kCurrentDatabaseVersion;
    const std::optional<int> start = startingStep(version);
    QStringList mismatches;
    for (const TableDef* table : catalogue::tablesOf(DatabaseKind::Production)) {
        if (table->creation == TableCreation::Continuity ||
            !schema::tableExists(database, table->name) || awaitsRebuild(version, table->name)) {
            continue;
        }
        const QString tableName = QString::fromLatin1(table->name);
        const std::optional<QSet<QString>> stored = storedColumns(database, table->name);
        if (!stored) {
            mismatches << QStringLiteral("%1: %2").arg(tableName, sqliteMessage(database));
            continue;
        }
        for (const ColumnDef& column : table->fileColumns) {
            const bool required = requiredAt(column, table->name, current, start);
            if (required && !stored->contains(QString::fromLatin1(column.name).toLower())) {
                mismatches << QStringLiteral("%1 has no column %2")
                                  .arg(tableName, QString::fromLatin1(column.name));
            }
        }
        if (newerThanProgram) {
            continue;
        }
        const QSet<QString> known = knownColumns(*table);
        QStringList names = stored->values();
        names.sort();
        for (const QString& name : names) {
            if (!known.contains(name)) {
                mismatches << QStringLiteral("%1 has an unknown column %2").arg(tableName, name);
            }
        }
    }
    return mismatches;
}

}  // namespace kestrin
