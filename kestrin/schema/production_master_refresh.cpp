// The refresh of an open production from the user's master lists: master rows whose title (in
// upper case) no live production row has are copied in with their master keys. Nothing of the
// production is changed or deleted (a soft-deleted row stays deleted), and the master database is
// only read.

#include "kestrin/schema/scheduling_database_tables.h"

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/schema_records.h"

namespace kestrin {

namespace {

struct SimpleList {
    const char* table;
    const char* masterTable;
    bool sortCache;
};

// In the order the refresh handles them; the departments follow.
constexpr SimpleList kSimpleLists[] = {
    {"tblIntExt", "tblMasterIntExt", true},     {"tblBump", "tblMasterBump", true},
    {"tblDayNight", "tblMasterDayNight", true}, {"tblStripType", "tblMasterStripType", true},
    {"tblBanner", "tblMasterBanner", false},
};

QString upperTitle(const Record& record) {
    return schema::textOfColumn(record, "Title").toUpper();
}

bool matchesByTitle(const Record& master, const schema::RetainedGeneric& rows) {
    const QString title = upperTitle(master);
    for (const RecordPtr& row : rows) {
        if (upperTitle(*row) == title) {
            return true;
        }
    }
    return false;
}

// A master row as a new production row under the master key. Its ProductionUUID stays empty, as
// a refreshed row's always has. A row of that key the production holds already, soft-deleted
// ones too, refuses the insert (logged by the record) and stays as it is.
RecordPtr copyIn(Production& production, const TableDef& target, const Record& master) {
    RecordPtr copy = target.create();
    schema::copyFromMasterRecord(*copy, master);
    if (!copy->insertIntoDatabase(production, false)) {
        return nullptr;
    }
    return copy;
}

void refreshSimpleList(Production& production, MasterData& master, const SimpleList& list) {
    const TableDef* target = catalogue::tableNamed(DatabaseKind::Production, list.table);
    const TableDef* source = catalogue::tableNamed(DatabaseKind::Master, list.masterTable);
    if (!target || !source) {
        return;
    }
    const auto masterRows = schema::retainAllGeneric(master, *source);
    const auto productionRows = schema::retainAllGeneric(production, *target);
    bool added = false;
    for (const RecordPtr& row : masterRows) {
        if (matchesByTitle(*row, productionRows)) {
            continue;
        }
        RecordPtr copy = copyIn(production, *target, *row);
        if (copy && production.cache(*target).append(copy)) {
            copy->setUserCount(copy->userCount() + 1);
            added = true;
        }
    }
    if (added && list.sortCache) {
        production.cache(*target).sort([](const RecordPtr& first, const RecordPtr& second) {
            return schema::integerOfColumn(*first, "SortOrder") <
                   schema::integerOfColumn(*second, "SortOrder");
        });
    }
}

void refreshDepartments(Production& production, MasterData& master) {
    const TableDef* departments = catalogue::tableNamed(DatabaseKind::Production, "tblDepartment");
    const TableDef* titles =
        catalogue::tableNamed(DatabaseKind::Production, "tblDepartmentParticipantTitle");
    const TableDef* masterDepartments =
        catalogue::tableNamed(DatabaseKind::Master, "tblMasterDepartment");
    const TableDef* masterTitles =
        catalogue::tableNamed(DatabaseKind::Master, "tblMasterDepartmentParticipantTitle");
    if (!departments || !titles || !masterDepartments || !masterTitles) {
        return;
    }
    const auto masterRows = schema::retainAllGeneric(master, *masterDepartments);
    const auto productionRows = schema::retainAllGeneric(production, *departments);
    for (const RecordPtr& masterDepartment : masterRows) {
        const QString title = upperTitle(*masterDepartment);
        RecordPtr matched;
        for (const RecordPtr& row : productionRows) {
            if (upperTitle(*row) == title) {
                matched = row;
                break;
            }
        }
        const auto masterDepartmentTitles = schema::retainWhere(
            master, *masterTitles, "MasterDepartmentUUID", masterDepartment->key());
        if (matched) {
            const auto ownTitles =
                schema::retainWhere(production, *titles, "DepartmentUUID", matched->key());
            for (const RecordPtr& masterTitle : masterDepartmentTitles) {
                if (!matchesByTitle(*masterTitle, ownTitles)) {
                    copyIn(production, *titles, *masterTitle);
                }
            }
        } else {
            copyIn(production, *departments, *masterDepartment);
            for (const RecordPtr& masterTitle : masterDepartmentTitles) {
                copyIn(production, *titles, *masterTitle);
            }
        }
    }
}

}  // namespace

void SchedulingDatabaseTables::updateRecordsFromMasterDatabaseForProduction(
    Production& production, MasterData& masterData) {
    for (const SimpleList& list : kSimpleLists) {
        refreshSimpleList(production, masterData, list);
    }
    refreshDepartments(production, masterData);
}

}  // namespace kestrin
