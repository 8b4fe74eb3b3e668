// The verification of a production file: every table of the verification in its fixed order,
// created when missing, with its key index, the columns added later by ALTER TABLE and the
// one-time data each added column needs; then the secondary indexes. Also the continuity tables
// with every index of each, which only their own operation creates.

#include "kestrin/schema/scheduling_database_tables.h"

#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/schema_statements.h"

#include <string>
#include <string_view>

namespace kestrin {

namespace {

// The order in which the verification handles the tables; the call-sheet note tables that only
// the verification here creates come with the secondary indexes below.
constexpr const char* kVerifiedTables[] = {
    "tblProduction",
    "tblPhase",
    "tblUnit",
    "tblSetting",
    "tblStripStripColor",
    "tblStripBorderColor",
    "tblStripTextColor",
    "tblCostType",
    "tblDispositionType",
    "tblShotLook",
    "tblSpecialEquipment",
    "tblSceneShot",
    "tblDataChangeLog",
    "tblScriptRevision",
    "tblEpisode",
    "tblScene",
    "tblScriptPart",
    "tblIntExt",
    "tblSceneLocation",
    "tblDayNight",
    "tblScriptElement",
    "tblSceneLocationElementDepartment",
    "tblCharacter",
    "tblCharacterInScene",
    "tblCharacterElementDepartment",
    "tblActor",
    "tblDepartment",
    "tblParticipant",
    "tblDepartmentParticipantTitle",
    "tblDepartmentGroup",
    "tblDepartmentGroupDepartment",
    "tblUnitParticipant",
    "tblUnitParticipantRole",
    "tblStrip",
    "tblStripScene",
    "tblStripShot",
    "tblLocation",
    "tblStripCharacter",
    "tblExtraType",
    "tblStripExtra",
    "tblStripScriptPart",
    "tblStripScriptPartSelection",
    "tblStripDepartment",
    "tblElement",
    "tblElementLink",
    "tblElementScriptPart",
    "tblElementDepartment",
    "tblStripDepartmentElement",
    "tblStripBoardStripDepartmentParticipant",
    "tblStripDepartmentAdditionalCrew",
    "tblStripDepartmentSpecialEquipment",
    "tblStripBoard",
    "tblStripBoardDay",
    "tblStripBoardDayStrip",
    "tblStripBoardApproval",
    "tblStripBoardDayExtraTypeActor",
    "tblStripBoardDaySharedExtraType",
    "tblAdditionalCrew",
    "tblStripBoardDayCoverSetStrip",
    "tblCalendar",
    "tblCalendarPhase",
    "tblUnitCalendar",
    "tblCalendarDateBlocked",
    "tblEntityAvailabilityDate",
    "tblAttachment",
    "tblObjectForum",
    "tblNote",
    "tblDefaultAttachment",
    "tblDefaultNote",
    "tblCallSheet",
    "tblCallSheetNote",
    "tblCallSheetApproval",
    "tblCallSheetAttachment",
    "tblScheduledActor",
    "tblScheduledDepartment",
    "tblScheduledParticipant",
    "tblScheduledDepartmentParticipant",
    "tblScheduledDepartmentItem",
    "tblScheduledDepartmentAdditionalCrew",
    "tblScheduledExtra",
    "tblScheduledExtraTime",
    "tblScheduledExtraScheduledActor",
    "tblOnSiteItem",
    "tblReportPickup",
    "tblEntityBump",
    "tblBump",
    "tblCallSheetCrewColorCode",
    "tblScheduledTransportation",
    "tblProductionReport",
    "tblProductionReportDay",
    "tblStripType",
    "tblStripTypeRole",
    "tblNoteColorCode",
    "tblStripStyle",
    "tblStripStyleField",
    "tblBanner",
    "tblNoteScriptPart",
    "tblProductionReportVersion",
    "tblProductionReportVersionApproval",
    "tblTransportationType",
    "tblSidesLog",
};
static_assert(std::size(kVerifiedTables) == 101);

// Indexes that follow the key index of a table, by table.
struct FollowingIndexes {
    const char* table;
    const char* indexes[2];
};
constexpr FollowingIndexes kFollowingIndexes[] = {
    {"tblDataChangeLog", {"idxDeDup", "idxDataChangeLogTRT"}},
    {"tblStripTypeRole", {"idxStripType", nullptr}},
};

// The secondary indexes, made after tblTransportationType and before tblSidesLog.
constexpr const char* kSecondaryIndexes[] = {
    "idxStripBoardDayStripStripBoardDay",
    "idxStripCharacterStrip",
    "idxStripExtraStrip",
    "idxStripBoardDayStripStrip",
    "idxStripDepartmentStrip",
    "idxStripDepartmentParticipantStripDepartmentStripBoard",
    "idxCurrentScene",
    "idxScriptPart",
    "idxCharacterInScene",
    "idxCharacterElementDepartment",
    "idxDepartmentParticipantTitle",
    "idxDepartmentGroupDepartment",
    "idxUnitParticipant",
    "idxUnitParticipantRole",
    "idxStripBoardDay",
    "idxStripBoardDayExtraTypeActor",
    "idxStripsForPhase",
    "idxStripScene",
    "idxStripCharacterStripDeleted",
    "idxStripExtraStripDeleted",
    "idxStripBoardDayStripStripDeleted",
    "idxStripDepartmentStripDeleted",
    "idxStripScriptPart",
    "idxStripScriptPartSelection",
    "idxElementScriptPart",
    "idxStripDepartmentElement",
    "idxStripDepartmentParticipant",
    "idxAttachment",
    "idxObjectForum",
    "idxNote",
    "idxCallSheet",
    "idxCallSheetApproval",
    "idxScheduledActor",
    "idxScheduledDepartment",
    "idxScheduledParticipant",
    "idxScheduledDepartmentParticipant",
    "idxScheduledDepartmentParticipant2",
    "idxScheduledDepartmentItem",
    "idxScheduledExtra",
    "idxScheduledExtraScheduledActor",
    "idxCallSheetTransporationNote",
    "idxCallSheetOnSiteNote",
    "idxEntityBump",
};

// The call-sheet note tables whose record classes read and write them but which no other
// statement creates: made right before their indexes so that their rows are kept.
constexpr const char* kNoteTablesBeforeIndex = "idxCallSheetTransporationNote";
constexpr const char* kNeverCreatedTables[] = {"tblCallSheetTransportationNote",
                                               "tblCallSheetOnSiteNote"};

// The step that rebuilds tblScheduledActor without idxScheduledActor; a file past it does not get
// the index back.
constexpr qint64 kScheduledActorRebuildStep = 92;

// One-time data of a column added by the verification; a null statement sets the null date in
// every row.
struct OneTimeData {
    const char* table;
    const char* column;
    const char* sql;
};
constexpr OneTimeData kOneTimeData[] = {
    {"tblParticipant", "FileCreatorFlag",
     "UPDATE tblParticipant SET FileCreatorFlag = 1 WHERE FileOwnerFlag = 1"},
    {"tblParticipant", "DataSharingStatus",
     "UPDATE tblParticipant SET DataSharingStatus = 3 WHERE FileCreatorFlag = 1"},
    {"tblParticipant", "ScriptManagerFlag",
     "UPDATE tblParticipant SET ScriptManagerFlag = 1 WHERE FileCreatorFlag = 1"},
    {"tblStrip", "ScheduledEndTime", nullptr},
    {"tblElement", "AcquisitionDate", nullptr},
    {"tblElement", "DispositionDate", nullptr},
    {"tblStripBoardDay", "Sunrise", nullptr},
    {"tblStripBoardDay", "Sunset", nullptr},
    {"tblStripBoardDay", "NextDayCrewCallTime", nullptr},
    {"tblStripBoardDay", "TimeOutLunch", nullptr},
    {"tblStripBoardDay", "TimeInLunch", nullptr},
    {"tblStripBoardDay", "TimeOutDinner", nullptr},
    {"tblStripBoardDay", "TimeInDinner", nullptr},
    {"tblStripBoardDay", "RehearsalTime", nullptr},
    {"tblStripBoardDayStrip", "FromTime", nullptr},
    {"tblStripBoardDayStrip", "FromTime",
     "UPDATE tblStripBoardDayStrip SET FromTime = (SELECT ScheduledTime FROM tblStrip WHERE "
     "tblStrip.StripUUID = tblStripBoardDayStrip.StripUUID)"},
    {"tblStripBoardDayStrip", "ToTime", nullptr},
    {"tblStripBoardDayStrip", "ToTime",
     "UPDATE tblStripBoardDayStrip SET ToTime = (SELECT ScheduledEndTime FROM tblStrip WHERE "
     "tblStrip.StripUUID = tblStripBoardDayStrip.StripUUID)"},
    {"tblScheduledDepartment", "CallTime", nullptr},
    {"tblScheduledDepartment", "TimeIn", nullptr},
    {"tblScheduledDepartment", "TimeOut", nullptr},
    {"tblScheduledDepartment", "TimeOutLunch", nullptr},
    {"tblScheduledDepartment", "TimeInLunch", nullptr},
    {"tblScheduledDepartment", "TimeOutDinner", nullptr},
    {"tblScheduledDepartment", "TimeInDinner", nullptr},
    {"tblScheduledDepartment", "SecondTime", nullptr},
    {"tblScheduledParticipant", "TimeOutLunch", nullptr},
    {"tblScheduledParticipant", "TimeInLunch", nullptr},
    {"tblScheduledParticipant", "TimeOutDinner", nullptr},
    {"tblScheduledParticipant", "TimeInDinner", nullptr},
    {"tblScheduledParticipant", "SecondTime", nullptr},
    {"tblScheduledDepartmentAdditionalCrew", "CallTime", nullptr},
    {"tblScheduledDepartmentAdditionalCrew", "SecondTime", nullptr},
    {"tblStripType", "Alpha", "UPDATE tblStripType SET Alpha = 255"},
};

std::string nullDateFill(const char* table, const char* column) {
    return std::string("UPDATE ") + table + " SET " + column + " = '0001-01-01 00:00:00'";
}

void runOneTimeData(sqlite3* database, const char* table, const char* column) {
    for (const OneTimeData& data : kOneTimeData) {
        if (std::string_view(data.table) == table && std::string_view(data.column) == column) {
            schema::run(database, data.sql ? std::string(data.sql) : nullDateFill(table, column));
        }
    }
}

void createIndexNamed(sqlite3* database, const char* name) {
    if (const IndexDef* index = schema::productionIndex(name)) {
        schema::run(database, index->sql, false);
    }
}

void createTableWithKeyIndex(sqlite3* database, const TableDef& table) {
    schema::createTableInCurrentLayout(database, table);
    if (!table.indexes.empty()) {
        schema::run(database, table.indexes[0].sql, false);
    }
}

void verifyTable(sqlite3* database, const TableDef& table) {
    schema::createTableInCurrentLayout(database, table);
    if (!table.keyIndexAfterAddedColumns && !table.indexes.empty()) {
        schema::run(database, table.indexes[0].sql, false);
    }
    for (const ColumnDef& column : table.fileColumns) {
        if (column.origin != ColumnOrigin::Verification) {
            continue;
        }
        bool added = false;
        schema::addColumnIfMissing(database, table.name, column.name, column.declaration, &added);
        if (added) {
            runOneTimeData(database, table.name, column.name);
        }
    }
    if (table.keyIndexAfterAddedColumns && !table.indexes.empty()) {
        schema::run(database, table.indexes[0].sql, false);
    }
    for (const FollowingIndexes& following : kFollowingIndexes) {
        if (std::string_view(following.table) != table.name) {
            continue;
        }
        for (const char* index : following.indexes) {
            if (index) {
                createIndexNamed(database, index);
            }
        }
    }
}

void createSecondaryIndexes(sqlite3* database) {
    const bool scheduledActorRebuilt =
        SchedulingDatabaseTables::storedDatabaseVersion(database) >= kScheduledActorRebuildStep;
    for (const char* index : kSecondaryIndexes) {
        const std::string_view name(index);
        if (name == kNoteTablesBeforeIndex) {
            for (const char* table : kNeverCreatedTables) {
                createTableWithKeyIndex(database, schema::productionTable(table));
            }
        }
        if (name == "idxScheduledActor" && scheduledActorRebuilt) {
            continue;
        }
        createIndexNamed(database, index);
    }
}

}  // namespace

void SchedulingDatabaseTables::verifyTablesInDatabase(sqlite3* database) {
    if (!database) {
        return;
    }
    for (const char* name : kVerifiedTables) {
        verifyTable(database, schema::productionTable(name));
        if (std::string_view(name) == "tblTransportationType") {
            createSecondaryIndexes(database);
        }
    }
}

void SchedulingDatabaseTables::createInitialOskelarTables(sqlite3* database) {
    if (!database) {
        return;
    }
    for (const TableDef* table : catalogue::tablesOf(DatabaseKind::Production)) {
        if (table->creation != TableCreation::Continuity) {
            continue;
        }
        schema::createTableInCurrentLayout(database, *table);
        // Every index of the table, its 12 secondary ones too (shots by day, shot links by scene,
        // takes and slates by shot, camera settings by camera, take settings by take and by
        // setting, action notes and dialogue changes by paragraph, their take links by note or
        // change, clips by take setting): no upgrade step or verification makes them, so this is
        // their one place. The continuity finders look their rows up through them, and the goal
        // of a shoot day's clip rows is set with them (bench/continuity_clip_rows_bench.cpp: at
        // most 5x one bare join, nothing growing faster than the day's rows): with key indexes
        // alone each day would read every shot and take of the production.
        for (const IndexDef& index : table->indexes) {
            schema::run(database, index.sql, false);
        }
    }
}

}  // namespace kestrin
