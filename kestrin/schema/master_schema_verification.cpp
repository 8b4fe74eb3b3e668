// The master table verification run at every open: creates every missing table and index, adds
// the columns older files lack, and refills the lists that must never be empty. An existing table
// keeps its rows and columns; nothing is dropped or changed but for the additions and the one-time
// print-sides fix of the built-in titles.

#include "kestrin/core/master_data.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/logging.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/master_departments_data.h"
#include "kestrin/schema/master_schema_operations.h"
#include "kestrin/schema/schema_statements.h"

#include <QDateTime>
#include <QSet>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace kestrin {

namespace master_schema {

namespace {

// The creation of a missing table with every column it has in a file of the current version, in
// file order: the created columns, then those that older files get added. The layout is the one
// that creation followed by the additions gives, without rewriting the schema once per column.
std::string wholeCreateSql(const TableDef& table) {
    std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + table.name + " (";
    bool first = true;
    for (const ColumnDef& column : table.fileColumns) {
        if (column.origin == ColumnOrigin::ClassOnly) {
            continue;
        }
        sql += first ? "" : ", ";
        sql += column.name;
        sql += ' ';
        sql += column.declaration;
        first = false;
    }
    return sql + ")";
}

}  // namespace

const TableDef& masterTable(const char* name) {
    const TableDef* table = catalogue::tableNamed(DatabaseKind::Master, QString::fromLatin1(name));
    if (!table) {
        qCCritical(lcKestrin) << "Undeclared master table" << name;
        std::abort();
    }
    return *table;
}

void createTable(sqlite3* database, const TableDef& table) {
    schema::run(database, wholeCreateSql(table));
    for (const IndexDef& index : table.indexes) {
        schema::run(database, index.sql);
    }
}

namespace {

// The names of the file's tables and indexes, read once for a verification: a statement that
// makes one "IF NOT EXISTS" changes nothing when its name is there, so it is not run (every open
// ran some two hundred of them, each parsed anew).
struct SchemaNames {
    QSet<QString> tables;
    QSet<QString> indexes;

    static SchemaNames of(sqlite3* database) {
        SchemaNames names;
        Statement query;
        if (query.prepare(database, "SELECT type, name FROM sqlite_master")) {
            while (query.step() == SQLITE_ROW) {
                const QString type = query.columnText(0);
                if (type == QLatin1String("table") || type == QLatin1String("view")) {
                    names.tables.insert(query.columnText(1));
                } else if (type == QLatin1String("index")) {
                    names.indexes.insert(query.columnText(1));
                }
            }
        }
        return names;
    }
};

// createTable, passing over the table and the indexes the file has; what it makes joins `names`.
// A refused statement is passed over unlogged: the open goes on without it.
void createMissingTable(sqlite3* database, const TableDef& table, SchemaNames& names) {
    const QString tableName = QString::fromLatin1(table.name);
    if (!names.tables.contains(tableName) && schema::run(database, wholeCreateSql(table), false)) {
        names.tables.insert(tableName);
    }
    for (const IndexDef& index : table.indexes) {
        const QString indexName = QString::fromLatin1(index.name);
        if (!names.indexes.contains(indexName) && schema::run(database, index.sql, false)) {
            names.indexes.insert(indexName);
        }
    }
}

const char* const kContinuityTables[] = {"tblMasterCameraModeType",
                                         "tblMasterCameraType",
                                         "tblMasterFilmStockType",
                                         "tblMasterSelectType",
                                         "tblMasterShutterAngleType",
                                         "tblMasterFOrTStopType",
                                         "tblMasterLensHeightType",
                                         "tblMasterCharacterDistanceType",
                                         "tblMasterColorTemperatureType",
                                         "tblMasterISOType",
                                         "tblMasterTakeType",
                                         "tblMasterShotLookType",
                                         "tblMasterFrameRateType",
                                         "tblMasterOskelarReport",
                                         "tblMasterOskelarReportGroup",
                                         "tblMasterOskelarReportGroupReport",
                                         "tblMasterOskelarReportStyle",
                                         "tblMasterOskelarReportStyleField"};

}  // namespace

}  // namespace master_schema

namespace {

using master_schema::masterTable;

// One step of the verification, in the order it runs.
enum class Operation {
    Create,           // the table with its indexes, if missing
    AddColumns,       // the column additions of the table
    RepairCostTypes,  // refill the cost types when the table is empty
    RepairDispositionTypes,
    RepairNoteColorCodes,
    CreateContinuityTables,
};

struct VerificationStep {
    Operation operation;
    const char* table;
};

constexpr VerificationStep kVerificationSteps[] = {
    {Operation::Create, "tblDataChangeLog"},
    {Operation::Create, "tblMasterIntExt"},
    {Operation::Create, "tblMasterDayNight"},
    {Operation::Create, "tblMasterStripStripColor"},
    {Operation::Create, "tblMasterStripBorderColor"},
    {Operation::Create, "tblMasterStripTextColor"},
    {Operation::Create, "tblMasterDepartment"},
    {Operation::AddColumns, "tblMasterDepartment"},
    {Operation::Create, "tblMasterDepartmentParticipantTitle"},
    {Operation::AddColumns, "tblMasterDepartmentParticipantTitle"},
    {Operation::Create, "tblMasterDepartmentGroup"},
    {Operation::Create, "tblMasterDepartmentGroupRole"},
    {Operation::Create, "tblMasterDepartmentGroupDepartment"},
    {Operation::Create, "tblMasterLocation"},
    {Operation::AddColumns, "tblMasterLocation"},
    {Operation::Create, "tblMasterParticipant"},
    {Operation::AddColumns, "tblMasterParticipant"},
    {Operation::Create, "tblMasterAttachment"},
    {Operation::Create, "tblMasterActor"},
    {Operation::AddColumns, "tblMasterActor"},
    {Operation::Create, "tblMasterSetting"},
    {Operation::Create, "tblMasterNote"},
    {Operation::AddColumns, "tblMasterNote"},
    {Operation::Create, "tblMasterReportSetting"},
    {Operation::AddColumns, "tblMasterReportSetting"},
    {Operation::Create, "tblMasterReportPickup"},
    {Operation::Create, "tblMasterOnSiteItem"},
    {Operation::Create, "tblMasterBump"},
    {Operation::AddColumns, "tblMasterBump"},
    {Operation::Create, "tblMasterDefaultAttachment"},
    {Operation::Create, "tblMasterDefaultNote"},
    {Operation::Create, "tblMasterCostType"},
    {Operation::RepairCostTypes, nullptr},
    {Operation::Create, "tblMasterDispositionType"},
    {Operation::RepairDispositionTypes, nullptr},
    {Operation::Create, "tblMasterElement"},
    {Operation::Create, "tblMasterStripType"},
    {Operation::Create, "tblMasterElementLink"},
    {Operation::Create, "tblMasterNoteColorCode"},
    {Operation::RepairNoteColorCodes, nullptr},
    {Operation::Create, "tblMasterStripStyle"},
    {Operation::Create, "tblMasterStripStyleField"},
    {Operation::Create, "tblMasterBanner"},
    {Operation::Create, "tblMasterShotLook"},
    {Operation::Create, "tblMasterSpecialEquipment"},
    {Operation::Create, "tblMasterCallSheetCrewColorCode"},
    {Operation::Create, "tblMasterTransportationType"},
    {Operation::AddColumns, "tblMasterCallSheetCrewColorCode"},
    {Operation::CreateContinuityTables, nullptr},
};

// The columns each addition step makes sure of, in order. Files of older versions lack some of
// them; a new file has most in its creation already. Declarations come from the catalogue.
struct ColumnAdditions {
    const char* table;
    std::initializer_list<const char*> columns;
};

const ColumnAdditions kColumnAdditions[] = {
    {"tblMasterDepartment",
     {"WalkieChannel", "CallSheetTimeType", "CallSheetTimePlusMinus", "DefaultWrapTimeType",
      "BackOfCallSheetColumn", "CallSheetSubstitutePhrase", "IncludeInSceneBreakdownFlag"}},
    {"tblMasterDepartmentParticipantTitle",
     {"IncludeInCallSheetHeaderFlag", "IncludeInCallSheetFooterFlag", "AboveTheLineFlag",
      "PrintSidesFlag", "CallSheetTimeType", "CallSheetTimePlusMinus", "DefaultWrapTimeType"}},
    {"tblMasterLocation", {"NearestHospitalName", "ParkingAddress"}},
    {"tblMasterParticipant",
     {"NameForSignature", "SignatureFont", "SignatureFontSize", "SidesSize"}},
    {"tblMasterActor", {"HeadShotAttachmentUUID", "SAGFlag", "SidesSize"}},
    {"tblMasterNote", {"SortOrder"}},
    {"tblMasterReportSetting", {"PrinterSettings"}},
    {"tblMasterBump", {"Abbreviation"}},
    {"tblMasterCallSheetCrewColorCode", {"SortOrder"}},
};

// The one row of tblMasterData, written with the table: a new file counts as published from the
// day it was made. The creation and the row commit together, so a table never lacks its row.
void createTableForMasterData(sqlite3* database) {
    const TableDef& table = masterTable("tblMasterData");
    if (schema::tableExists(database, table.name)) {
        return;
    }
    Transaction transaction(database);
    if (!schema::run(database, table.createSql)) {
        return;
    }
    Statement insert;
    if (!insert.prepare(database,
                        "INSERT INTO tblMasterData (MasterDataUUID,PublishedUTCDateTime,"
                        "LastDataSharingBatchIDDownloaded,LastTableVersion) VALUES (?,?,0,1)")) {
        return;
    }
    insert.bindText(1, stringWithUUID());
    insert.bindText(2, stringForSavingUTCDateOnlyFromDate(QDateTime::currentDateTimeUtc()) +
                           QStringLiteral(" 00:00:00"));
    if (insert.step() != SQLITE_DONE) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(database));
        return;
    }
    insert.finalize();
    transaction.commit();
}

// Sets the print-sides flag of the built-in titles that print sides (but "Key 2nd AD"), in the
// same transaction as the addition of the column, so it happens exactly once per file.
bool fixPrintSidesFlags(sqlite3* database) {
    Statement update;
    if (!update.prepare(database,
                        "UPDATE tblMasterDepartmentParticipantTitle SET "
                        "PrintSidesFlag=1 WHERE MasterDepartmentParticipantTitleUUID=?")) {
        return false;
    }
    for (const master_data::BuiltInTitle& title : master_data::titles()) {
        if (!(title.flags & master_data::kSides) ||
            std::string_view(title.uuid) == master_data::kKeySecondADTitleUUID) {
            continue;
        }
        update.bindText(1, QString::fromLatin1(title.uuid));
        if (update.step() != SQLITE_DONE) {
            return false;
        }
        update.reset();
    }
    return true;
}

// The names of the table's columns in the file.
QSet<QString> columnsInFile(sqlite3* database, const char* tableName) {
    QSet<QString> names;
    Statement query;
    if (query.prepare(database, "SELECT name FROM pragma_table_info(?)")) {
        query.bindText(1, QString::fromLatin1(tableName));
        while (query.step() == SQLITE_ROW) {
            names.insert(query.columnText(0));
        }
    }
    return names;
}

void addColumns(sqlite3* database, const char* tableName) {
    const TableDef& table = masterTable(tableName);
    const QSet<QString> present = columnsInFile(database, tableName);
    for (const ColumnAdditions& additions : kColumnAdditions) {
        if (std::string_view(additions.table) != tableName) {
            continue;
        }
        for (const char* columnName : additions.columns) {
            const ColumnDef* column = table.fileColumn(columnName);
            if (!column || present.contains(QString::fromLatin1(columnName))) {
                continue;
            }
            if (std::string_view(columnName) == "PrintSidesFlag") {
                Transaction transaction(database);
                if (schema::addColumnIfMissing(database, tableName, columnName,
                                               column->declaration) &&
                    fixPrintSidesFlags(database)) {
                    transaction.commit();
                }
                continue;
            }
            schema::addColumnIfMissing(database, tableName, columnName, column->declaration);
        }
    }
}

}  // namespace

void master_schema::verifyTablesInDatabase(MasterData& masterData) {
    sqlite3* connection = masterData.database();
    createTableForMasterData(connection);
    SchemaNames names = SchemaNames::of(connection);
    for (const VerificationStep& step : kVerificationSteps) {
        switch (step.operation) {
            case Operation::Create:
                createMissingTable(connection, masterTable(step.table), names);
                break;
            case Operation::AddColumns:
                addColumns(connection, step.table);
                break;
            case Operation::RepairCostTypes:
                master_schema::checkDefaultRecordsInMasterCostType(masterData);
                break;
            case Operation::RepairDispositionTypes:
                master_schema::checkDefaultRecordsInMasterDispositionType(masterData);
                break;
            case Operation::RepairNoteColorCodes:
                master_schema::checkDefaultRecordsInMasterNoteColorCode(masterData);
                break;
            case Operation::CreateContinuityTables:
                for (const char* name : kContinuityTables) {
                    createMissingTable(connection, masterTable(name), names);
                }
                break;
        }
    }
}

}  // namespace kestrin
