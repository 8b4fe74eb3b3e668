// The version ladder of a production file. Each step is written out as the old versions of the
// program ran it, with their table and column names and their declarations, in one flat table.
// A file of version v starts at the last step numbered v or lower and runs every later step. Each
// step runs in a savepoint together with the version it leads to, so that a step's data
// statements run once per file and a step that fails is undone and tried again at the next open.

#include "kestrin/schema/scheduling_database_tables.h"

#include "kestrin/core/date_utilities.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/logging.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/production_upgrade_data.h"
#include "kestrin/schema/schema_statements.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

namespace {

using upgrade::Op;
using upgrade::UpgradeOp;

constexpr const char* kNullDateText = "0001-01-01 00:00:00";

bool runPerKey(sqlite3* database, const char* sql, std::span<const char* const> keys) {
    Statement statement;
    if (!statement.prepare(database, sql)) {
        logSqliteError(database);
        return false;
    }
    for (const char* key : keys) {
        statement.bindText(1, QString::fromLatin1(key));
        if (statement.step() != SQLITE_DONE) {
            logSqliteError(database);
            return false;
        }
        statement.reset();
    }
    return true;
}

// "NOT NULL DEFAULT x" of a declaration gives x; a nullable column gives nothing.
std::string notNullDefault(std::string_view declaration) {
    if (declaration.find("NOT NULL") == std::string_view::npos) {
        return {};
    }
    const auto at = declaration.find("DEFAULT ");
    if (at == std::string_view::npos) {
        return "''";
    }
    return std::string(declaration.substr(at + 8));
}

// The catalogue's indexes that `step` makes, on the tables the file has; a table it lacks gets them
// when the open after the ladder creates it.
bool createIndexesOfStep(sqlite3* database, int step) {
    for (const TableDef* table : catalogue::tablesOf(DatabaseKind::Production)) {
        if (!schema::tableExists(database, table->name)) {
            continue;
        }
        for (const IndexDef& index : table->indexes) {
            if (index.upgradeStep == step && !schema::run(database, index.sql)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

namespace upgrade {

// Replaces a table by one of the catalogue's layout and carries every row over: columns of the
// same name (or of an older name in `renames`, pairs of old and new) keep their values, and a
// NOT NULL column whose old value is NULL takes its default. The old table's indexes of the
// catalogue go with it; the new table gets its key index only.
bool rebuildTable(sqlite3* database, const char* tableName,
                  std::span<const std::pair<const char*, const char*>> renames) {
    const TableDef& table = schema::productionTable(tableName);
    const std::string previous = std::string(tableName) + "_previous";
    bool hadTable = schema::tableExists(database, tableName);
    // An unreadable table counts as holding rows, so the copying rebuild runs and reports it.
    if (hadTable && !schema::tableHasRows(database, tableName).value_or(true)) {
        // Nothing to carry over: a new table in the current layout replaces the empty one.
        if (!schema::run(database, std::string("DROP TABLE ") + tableName)) {
            return false;
        }
        hadTable = false;
    }
    if (hadTable) {
        if (!schema::run(database, "DROP TABLE IF EXISTS " + previous) ||
            !schema::run(database,
                         std::string("ALTER TABLE ") + tableName + " RENAME TO " + previous)) {
            return false;
        }
        for (const IndexDef& index : table.indexes) {
            if (!schema::run(database, std::string("DROP INDEX IF EXISTS ") + index.name)) {
                return false;
            }
        }
    }
    if (!schema::run(database, table.createSql) ||
        (!table.indexes.empty() && !schema::run(database, table.indexes[0].sql))) {
        return false;
    }
    if (!hadTable) {
        return true;
    }
    std::string columns;
    std::string values;
    for (const ColumnDef& column : table.fileColumns) {
        if (column.origin != ColumnOrigin::Created) {
            continue;
        }
        const char* source = nullptr;
        if (schema::columnExists(database, previous.c_str(), column.name)) {
            source = column.name;
        } else {
            for (const auto& [oldName, newName] : renames) {
                if (std::string_view(newName) == column.name &&
                    schema::columnExists(database, previous.c_str(), oldName)) {
                    source = oldName;
                }
            }
        }
        if (!source) {
            continue;
        }
        if (!columns.empty()) {
            columns += ',';
            values += ',';
        }
        columns += column.name;
        const std::string fallback = notNullDefault(column.declaration);
        values += fallback.empty() ? std::string(source)
                                   : "COALESCE(" + std::string(source) + "," + fallback + ")";
    }
    if (!columns.empty() &&
        !schema::run(database, std::string("INSERT INTO ") + tableName + " (" + columns +
                                   ") SELECT " + values + " FROM " + previous)) {
        return false;
    }
    return schema::run(database, "DROP TABLE " + previous);
}

// Step 21: each unit calendar of a calendar phase runs from the phase's start to its last day.
bool fillUnitCalendarDates(sqlite3* database) {
    Statement phases;
    if (!phases.prepare(database,
                        "SELECT CalendarPhaseUUID,StartDate,DurationDays FROM tblCalendarPhase")) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error :'%1'").arg(sqliteMessage(database));
        return false;
    }
    Statement update;
    if (!update.prepare(database,
                        "UPDATE tblUnitCalendar SET FromDate = ?,ToDate = ? WHERE "
                        "CalendarPhaseUUID = ?")) {
        logSqliteError(database);
        return false;
    }
    int result;
    while ((result = phases.step()) == SQLITE_ROW) {
        const QString startText = phases.columnText(1);
        QString toDate = QString::fromLatin1(kNullDateText);
        if (const auto start = dateFromSavedDateString(startText)) {
            const QDateTime last = dateWithDays(phases.columnInteger(2), *start);
            if (last.isValid()) {
                const QString dateForm = last.toString(QStringLiteral("MM/dd/yyyy"));
                toDate = dateStringForSavingFromFormat(dateForm, QStringLiteral("MM/dd/yyyy"))
                             .value_or(toDate);
            }
        }
        update.bindText(1, startText);
        update.bindText(2, toDate);
        update.bindText(3, phases.columnText(0));
        if (update.step() != SQLITE_DONE) {
            logSqliteError(database);
            return false;
        }
        update.reset();
    }
    return result == SQLITE_DONE;
}

// Step 27: the report-departments setting, "N" unless the file has it.
bool verifyReportDepartmentsSetting(sqlite3* database) {
    Statement query;
    if (!query.prepare(database,
                       "SELECT SettingValue FROM tblSetting WHERE SettingKey = "
                       "'tarvoReportDepartmentsOnly'")) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error :'%1'").arg(sqliteMessage(database));
        return false;
    }
    if (query.step() == SQLITE_ROW) {
        return true;
    }
    Statement insert;
    if (!insert.prepare(database,
                        "INSERT INTO tblSetting (SettingUUID,SettingKey,SettingValue) "
                        "VALUES (?,'tarvoReportDepartmentsOnly','N')")) {
        logSqliteError(database);
        return false;
    }
    insert.bindText(1, stringWithUUID());
    if (insert.step() != SQLITE_DONE) {
        logSqliteError(database);
        return false;
    }
    return true;
}

// Step 96: idxDeDup again, unique. Rows that an older file holds twice under its columns would
// make the index fail on every open, so the later copies are dropped first: the log needs one
// unsent row per table, record, column, change type and batch.
bool recreateDeDupIndex(sqlite3* database) {
    if (!schema::run(database, "DROP INDEX IF EXISTS idxDeDup")) {
        return false;
    }
    constexpr const char* kCreate =
        "CREATE UNIQUE INDEX IF NOT EXISTS idxDeDup ON tblDataChangeLog (TableName, RecordUUID, "
        "ColumnName, ChangeType, ServerBatchID)";
    if (schema::run(database, kCreate, false)) {
        return true;
    }
    return schema::run(database,
                       "DELETE FROM tblDataChangeLog WHERE DataChangeLogID NOT IN (SELECT "
                       "MIN(DataChangeLogID) FROM tblDataChangeLog GROUP BY TableName, "
                       "RecordUUID, ColumnName, ChangeType, ServerBatchID)") &&
           schema::run(database, kCreate);
}

// Step 97: the plain CREATE INDEX of the old program; an index that exists counts as done.
bool createStripCharactersIndex(sqlite3* database) {
    if (schema::indexExists(database, "idxStripCharacters")) {
        return true;
    }
    return schema::run(database,
                       "CREATE INDEX idxStripCharacters ON tblStripCharacter (StripUUID, "
                       "CharacterUUID)");
}

bool rebuildStripDepartmentAdditionalCrew(sqlite3* database) {
    return rebuildTable(database, "tblStripDepartmentAdditionalCrew", {});
}

bool rebuildScheduledActor(sqlite3* database) {
    // The times of the old layout under their new names.
    static constexpr std::pair<const char*, const char*> kRenames[] = {
        {"HMWTime", "HairMakeupActualTime"},
        {"DismissHMWTime", "DismissHairMakeupTime"},
        {"ArriveAtHQTime", "ArriveHQTime"},
    };
    return rebuildTable(database, "tblScheduledActor", kRenames);
}

}  // namespace upgrade

namespace {

bool runOp(sqlite3* database, const UpgradeOp& op, bool& lastAdded) {
    switch (op.kind) {
        case Op::Add:
        case Op::AddNullDate: {
            bool added = false;
            if (!schema::addColumnIfMissing(database, op.table, op.name, op.text, &added)) {
                return false;
            }
            lastAdded = added;
            if (added && op.kind == Op::AddNullDate) {
                return schema::run(database, std::string("UPDATE ") + op.table + " SET " + op.name +
                                                 " = '" + kNullDateText + "'");
            }
            return true;
        }
        case Op::Create: {
            const TableDef& table = schema::productionTable(op.table);
            return schema::createTableInCurrentLayout(database, table) &&
                   (table.indexes.empty() || schema::run(database, table.indexes[0].sql));
        }
        case Op::Sql:
            return schema::run(database, op.text);
        case Op::SqlIfAdded:
            return !lastAdded || schema::run(database, op.text);
        case Op::SqlPerKey:
            return runPerKey(database, op.text, op.keys);
        case Op::Indexes:
            return createIndexesOfStep(database, op.step);
        case Op::Custom:
            return op.custom(database);
    }
    return false;
}

// A table that a later step replaces by the catalogue's layout while it holds no row keeps none
// of the columns the steps before add to it, so those adds are left out: each is a rewrite of the
// whole schema (a new file's tblScheduledActor took three columns only to lose them at once).
// The ladder adds no row to a table it rebuilds, so a table empty at first stays so.
class LaterRebuilds {
public:
    explicit LaterRebuilds(std::span<const UpgradeOp> ops) {
        for (const UpgradeOp& op : ops) {
            if (op.kind == Op::Custom && op.table) {
                m_rebuilds.push_back({op.table, op.step, std::nullopt});
            }
        }
    }

    // Whether the add `op` would be undone by a later rebuild of its empty table.
    bool undoAdd(sqlite3* database, const UpgradeOp& op) {
        if (op.kind != Op::Add && op.kind != Op::AddNullDate) {
            return false;
        }
        for (Rebuild& rebuild : m_rebuilds) {
            if (rebuild.step > op.step && std::string_view(rebuild.table) == op.table) {
                if (!rebuild.empty) {
                    // An unreadable (or missing) table counts as holding rows: the add runs.
                    rebuild.empty = !schema::tableHasRows(database, op.table).value_or(true);
                }
                return *rebuild.empty;
            }
        }
        return false;
    }

private:
    struct Rebuild {
        const char* table;
        int step;
        std::optional<bool> empty;
    };
    std::vector<Rebuild> m_rebuilds;
};

// The steps in ladder order: each distinct step number with the range of its operations.
struct StepRange {
    int step;
    size_t first;
    size_t end;
};

std::vector<StepRange> stepRanges() {
    std::vector<StepRange> steps;
    const auto ops = upgrade::ladder();
    for (size_t index = 0; index < ops.size(); ++index) {
        if (steps.empty() || steps.back().step != ops[index].step) {
            steps.push_back({ops[index].step, index, index + 1});
        } else {
            steps.back().end = index + 1;
        }
    }
    return steps;
}

// Kept by the connection: every step of the ladder writes its version.
bool writeVersion(sqlite3* database, qint64 version) {
    Statement statement;
    if (!statement.prepareKept(database,
                               "UPDATE tblSetting SET SettingValue = ? WHERE SettingKey = "
                               "'tarvoProductionDatabaseVersion'")) {
        logSqliteError(database);
        return false;
    }
    statement.bindText(1, QString::number(version));
    if (statement.step() != SQLITE_DONE) {
        logSqliteError(database);
        return false;
    }
    return true;
}

bool insertVersionRow(sqlite3* database) {
    Statement statement;
    if (!statement.prepare(database,
                           "INSERT INTO tblSetting (SettingUUID,SettingKey,SettingValue) "
                           "VALUES (?,'tarvoProductionDatabaseVersion','0')")) {
        logSqliteError(database);
        return false;
    }
    statement.bindText(1, stringWithUUID());
    if (statement.step() != SQLITE_DONE) {
        logSqliteError(database);
        return false;
    }
    return true;
}

// After the ladder: tables and columns of the catalogue that a current file still lacks (a file
// written by a faulty program, or one whose tables were made by hand) are added, so that no record
// loads defaults for a column that isn't there; a table added here gets its key index and the
// indexes of the upgrade steps. Continuity tables are left as they are.
void addMissingCatalogueColumns(sqlite3* database) {
    for (const TableDef* table : catalogue::tablesOf(DatabaseKind::Production)) {
        if (table->creation == TableCreation::Continuity) {
            continue;
        }
        if (!schema::tableExists(database, table->name)) {
            schema::createTableInCurrentLayout(database, *table);
            for (size_t index = 0; index < table->indexes.size(); ++index) {
                if (index == 0 || table->indexes[index].upgradeStep > 0) {
                    schema::run(database, table->indexes[index].sql);
                }
            }
        }
        for (const ColumnDef& column : table->fileColumns) {
            if (column.origin != ColumnOrigin::ClassOnly) {
                schema::addColumnIfMissing(database, table->name, column.name, column.declaration);
            }
        }
    }
}

}  // namespace

qint64 SchedulingDatabaseTables::storedDatabaseVersion(sqlite3* database, bool logUnprepared) {
    Statement query;
    if (!query.prepare(database,
                       "SELECT SettingValue FROM tblSetting WHERE SettingKey = "
                       "'tarvoProductionDatabaseVersion'")) {
        if (logUnprepared) {
            qCWarning(lcKestrin).noquote()
                << QStringLiteral("Error :'%1'").arg(QString::fromUtf8(sqlite3_errmsg(database)));
        }
        return -1;
    }
    qint64 version = -1;
    while (query.step() == SQLITE_ROW) {
        const QString text = query.columnText(0);
        qsizetype digits = 0;
        while (digits < text.size() && text.at(digits).isDigit() &&
               text.at(digits).unicode() < 128) {
            ++digits;
        }
        version = digits == 0 ? 0 : text.left(std::min<qsizetype>(digits, 18)).toLongLong();
    }
    return version;
}

namespace {

SchemaUpdateResult runUpgradeLadder(sqlite3* database) {
    qint64 version = SchedulingDatabaseTables::storedDatabaseVersion(database, true);
    if (version < 0) {
        version = 0;
        insertVersionRow(database);
    }
    if (version > SchedulingDatabaseTables::kCurrentDatabaseVersion) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral(
                   "The production file's schema version %1 is newer than this program's (%2); "
                   "it is opened without changing its schema.")
                   .arg(version)
                   .arg(SchedulingDatabaseTables::kCurrentDatabaseVersion);
        return SchemaUpdateResult::NewerThanProgram;
    }
    if (version == SchedulingDatabaseTables::kCurrentDatabaseVersion) {
        addMissingCatalogueColumns(database);
        return SchemaUpdateResult::Current;
    }
    const auto steps = stepRanges();
    const auto ops = upgrade::ladder();
    LaterRebuilds laterRebuilds(ops);
    for (size_t index = 0; index < steps.size(); ++index) {
        const StepRange& step = steps[index];
        const bool startsHereOrLater =
            step.step >= version || (index + 1 < steps.size() && steps[index + 1].step > version);
        if (!startsHereOrLater) {
            continue;
        }
        const qint64 nextVersion = index + 1 < steps.size()
                                       ? steps[index + 1].step
                                       : SchedulingDatabaseTables::kCurrentDatabaseVersion;
        Transaction stepTransaction(database);
        bool succeeded = stepTransaction.isOpen();
        bool lastAdded = false;
        for (size_t op = step.first; succeeded && op < step.end; ++op) {
            if (laterRebuilds.undoAdd(database, ops[op])) {
                lastAdded = false;
                continue;
            }
            succeeded = runOp(database, ops[op], lastAdded);
        }
        succeeded = succeeded && writeVersion(database, nextVersion) && stepTransaction.commit();
        if (!succeeded) {
            qCWarning(lcKestrin).noquote()
                << QStringLiteral(
                       "The production file's upgrade step %1 failed; the file stays "
                       "at version %2 and the step is tried again at the next open.")
                       .arg(step.step)
                       .arg(std::max<qint64>(version, step.step));
            return SchemaUpdateResult::StepFailed;
        }
    }
    addMissingCatalogueColumns(database);
    return SchemaUpdateResult::Updated;
}

}  // namespace

SchemaUpdateResult SchedulingDatabaseTables::updateDatabaseForCurrentVersion(sqlite3* database) {
    // One commit for the whole run: a step that fails is undone by its own transaction alone,
    // and the steps before it are kept.
    Transaction transaction(database);
    const SchemaUpdateResult result = runUpgradeLadder(database);
    transaction.commit();
    return result;
}

SchemaUpdateResult SchedulingDatabaseTables::prepareDatabaseForOpen(sqlite3* database) {
    {
        Transaction transaction(database);
        verifyTablesInDatabase(database);
        transaction.commit();
    }
    return updateDatabaseForCurrentVersion(database);
}

}  // namespace kestrin
