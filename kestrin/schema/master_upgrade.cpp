// The master schema's version ladder. The stored version picks the first step; each later step
// follows in order. A step runs in a savepoint together with the version it leads to, so its data
// statements run once per file: a step that fails is undone, stops the ladder and runs again at
// the next open, and the stored version never passes it. A file newer than this program is left
// at its version.
//
// | step | runs while the version is at most | what it does                                    |
// |------|-----------------------------------|-------------------------------------------------|
// | A    | 1  | DeletedFlag on thirty tables                                               |
// | B    | 2  | tblMasterCharacterType with the six built-in character types               |
// | C-D  | 3-4 | TextAlignment of strip style fields, SortOrder of group links             |
// | E    | 5  | AboveTheLineFlag, set on the three executive producer titles               |
// | F    | 6  | tblMasterDepartmentGroupRole                                               |
// | G    | 8  | SpecialDepartmentType, the two non-departmental departments and 17 links  |
// | H    | 9  | tblMasterSpecialEquipment                                                  |
// | I    | 10 | the pick-up place "PU"                                                     |
// | J    | 11 | call-time columns; above-the-line titles get call rule 1                   |
// | K-P  | 12-18 | SidesSize, crew colour codes, location and camera-type columns, header flag |
// | Q    | 19 | drops the lens-height and character-distance tables                        |
// | R    | 20 | tblMasterTransportationType                                                |

#include "kestrin/core/master_data.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/logging.h"
#include "kestrin/schema/master_default_records_data.h"
#include "kestrin/schema/master_schema_operations.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/schema/schema_statements.h"
#include "kestrin/settings/master_settings.h"

#include <string>

namespace kestrin {

namespace {

using master_schema::masterTable;

constexpr char kVersionSettingUUID[] = "5f489ad8-8407-4097-a484-a4bfc4051019";

// The column look-up of the running ladder, prepared once for all its steps (preparing it costs
// more than running it); finalized when the ladder ends, before the connection can close.
thread_local Statement* t_columnProbe = nullptr;

bool columnPresent(sqlite3* database, const char* table, const char* column) {
    if (!t_columnProbe || !t_columnProbe->isPrepared()) {
        return schema::columnExists(database, table, column);
    }
    t_columnProbe->bindText(1, QString::fromLatin1(table));
    t_columnProbe->bindText(2, QString::fromLatin1(column));
    const bool present = t_columnProbe->step() == SQLITE_ROW;
    t_columnProbe->reset();
    return present;
}

// How a refused addition is reported.
enum class Report { Silent, Error };

// Adds a column the table lacks; gives whether the table has it afterwards. A column that is
// there already is no failure and is not reported.
bool addColumn(sqlite3* database, const char* table, const char* column, const char* declaration,
               Report report = Report::Silent) {
    if (columnPresent(database, table, column)) {
        return true;
    }
    const std::string sql =
        std::string("ALTER TABLE ") + table + " ADD COLUMN " + column + " " + declaration;
    if (schema::run(database, sql, false)) {
        return true;
    }
    if (report == Report::Error) {
        logSqliteError(database);
    }
    return false;
}

constexpr char kInteger[] = "integer NOT NULL DEFAULT 0";

// Runs a bound insert of a built-in row; a row that exists under its key already is no failure.
bool insertBuiltIn(Statement& insert, Report report) {
    const int result = insert.step();
    insert.reset();
    if (result == SQLITE_DONE) {
        return true;
    }
    sqlite3* database = sqlite3_db_handle(insert.handle());
    if (report == Report::Error) {
        logSqliteError(database);
    }
    return (result & 0xff) == SQLITE_CONSTRAINT;
}

// Creates a table of the catalogue; gives whether the file has it afterwards.
bool createFromCatalogue(sqlite3* database, const char* table) {
    master_schema::createTable(database, masterTable(table));
    return schema::tableExists(database, table);
}

bool stepA(MasterData& masterData) {
    for (const char* table : {"tblMasterIntExt",
                              "tblMasterDayNight",
                              "tblMasterStripStripColor",
                              "tblMasterStripBorderColor",
                              "tblMasterStripTextColor",
                              "tblMasterDepartment",
                              "tblMasterDepartmentParticipantTitle",
                              "tblMasterDepartmentGroup",
                              "tblMasterDepartmentGroupDepartment",
                              "tblMasterLocation",
                              "tblMasterParticipant",
                              "tblMasterAttachment",
                              "tblMasterActor",
                              "tblMasterSetting",
                              "tblMasterNote",
                              "tblMasterReportSetting",
                              "tblMasterReportPickup",
                              "tblMasterOnSiteItem",
                              "tblMasterBump",
                              "tblMasterDefaultAttachment",
                              "tblMasterDefaultNote",
                              "tblMasterCostType",
                              "tblMasterDispositionType",
                              "tblMasterElement",
                              "tblMasterStripType",
                              "tblMasterElementLink",
                              "tblMasterNoteColorCode",
                              "tblMasterStripStyleField",
                              "tblMasterBanner",
                              "tblMasterShotLook"}) {
        if (!addColumn(masterData.database(), table, "DeletedFlag", kInteger, Report::Error)) {
            return false;
        }
    }
    return true;
}

bool stepB(MasterData& masterData) {
    sqlite3* database = masterData.database();
    if (!createFromCatalogue(database, "tblMasterCharacterType")) {
        return false;
    }
    Statement insert;
    if (!insert.prepare(database,
                        "INSERT INTO tblMasterCharacterType (MasterCharacterTypeUUID,"
                        "TarvoSystemUserUUID,Title,FirstNumber,Suffix,SortOrder,DeletedFlag) "
                        "VALUES (?,?,?,?,?,?,0)")) {
        logSqliteError(database);
        return false;
    }
    for (const master_data::BuiltInCharacterType& row : master_data::characterTypes()) {
        insert.bindText(1, QString::fromUtf8(row.uuid));
        insert.bindText(2, masterData.currentUserTarvoSystemUUID());
        insert.bindText(3, QString::fromUtf8(row.title));
        insert.bindInteger(4, row.firstNumber);
        insert.bindText(5, QString::fromUtf8(row.suffix));
        insert.bindInteger(6, row.sortOrder);
        if (!insertBuiltIn(insert, Report::Silent)) {
            return false;
        }
    }
    return true;
}

bool stepC(MasterData& masterData) {
    return addColumn(masterData.database(), "tblMasterStripStyleField", "TextAlignment", kInteger,
                     Report::Error);
}

bool stepD(MasterData& masterData) {
    return addColumn(masterData.database(), "tblMasterDepartmentGroupDepartment", "SortOrder",
                     kInteger);
}

// The flag is set whether or not the column was just added: the verification adds it first.
bool stepE(MasterData& masterData) {
    sqlite3* database = masterData.database();
    if (!addColumn(database, "tblMasterDepartmentParticipantTitle", "AboveTheLineFlag", kInteger)) {
        return false;
    }
    Statement update;
    if (!update.prepare(database,
                        "UPDATE tblMasterDepartmentParticipantTitle SET "
                        "AboveTheLineFlag=1 WHERE MasterDepartmentParticipantTitleUUID=?")) {
        return false;
    }
    for (const char* uuid :
         {"8ebda7f6-571c-493c-b567-82136d6d9a64", "f74bd4f6-35d1-4c7a-a98d-922aa3d91f1f",
          "3dbbe934-0e4f-4c99-8c1f-655fe7193a64"}) {
        update.bindText(1, QString::fromLatin1(uuid));
        const int result = update.step();
        update.reset();
        if (result != SQLITE_DONE) {
            return false;
        }
    }
    return true;
}

bool stepF(MasterData& masterData) {
    return createFromCatalogue(masterData.database(), "tblMasterDepartmentGroupRole");
}

bool stepG(MasterData& masterData) {
    sqlite3* database = masterData.database();
    if (!addColumn(database, "tblMasterDepartment", "SpecialDepartmentType", kInteger,
                   Report::Error)) {
        return false;
    }
    Statement department;
    if (!department.prepare(database,
                            "INSERT INTO tblMasterDepartment (MasterDepartmentUUID,"
                            "TarvoSystemUserUUID,Title,SystemLockedFlag,SortOrder,"
                            "SpecialDepartmentType) VALUES (?,?,?,1,?,?)")) {
        logSqliteError(database);
        return false;
    }
    for (const master_data::BuiltInSpecialDepartment& row : master_data::specialDepartments()) {
        department.bindText(1, QString::fromUtf8(row.uuid));
        department.bindText(2, masterData.currentUserTarvoSystemUUID());
        department.bindText(3, QString::fromUtf8(row.title));
        department.bindInteger(4, row.sortOrder);
        department.bindInteger(5, row.specialDepartmentType);
        if (!insertBuiltIn(department, Report::Error)) {
            return false;
        }
    }
    Statement link;
    if (!link.prepare(database,
                      "INSERT INTO tblMasterDepartmentGroupDepartment ("
                      "MasterDepartmentGroupDepartmentUUID,MasterDepartmentGroupUUID,"
                      "MasterDepartmentUUID,SortOrder) VALUES (?,?,?,?)")) {
        logSqliteError(database);
        return false;
    }
    for (const master_data::BuiltInKeyedLink& row : master_data::specialDepartmentLinks()) {
        link.bindText(1, QString::fromUtf8(row.uuid));
        link.bindText(2, QString::fromUtf8(row.groupUUID));
        link.bindText(3, QString::fromUtf8(row.departmentUUID));
        link.bindInteger(4, row.sortOrder);
        if (!insertBuiltIn(link, Report::Error)) {
            return false;
        }
    }
    return true;
}

bool stepH(MasterData& masterData) {
    return createFromCatalogue(masterData.database(), "tblMasterSpecialEquipment");
}

bool stepI(MasterData& masterData) {
    Statement insert;
    if (!insert.prepare(masterData.database(),
                        "INSERT INTO tblMasterReportPickup (MasterReportPickupUUID,"
                        "TarvoSystemUserUUID,Title,SortOrder) VALUES (?,?,?,?)")) {
        return false;
    }
    const master_data::BuiltInListRow& row = master_data::kUpgradeReportPickup;
    insert.bindText(1, QString::fromUtf8(row.uuid));
    insert.bindText(2, masterData.currentUserTarvoSystemUUID());
    insert.bindText(3, QString::fromUtf8(row.title));
    insert.bindInteger(4, row.sortOrder);
    return insertBuiltIn(insert, Report::Silent);
}

bool stepJ(MasterData& masterData) {
    sqlite3* database = masterData.database();
    const bool added =
        addColumn(database, "tblMasterDepartment", "CallSheetTimeType",
                  "integer NOT NULL DEFAULT 2") &&
        addColumn(database, "tblMasterDepartment", "CallSheetTimePlusMinus", kInteger) &&
        addColumn(database, "tblMasterDepartment", "DefaultWrapTimeType",
                  "integer NOT NULL DEFAULT 3") &&
        addColumn(database, "tblMasterDepartment", "BackOfCallSheetColumn", kInteger) &&
        addColumn(database, "tblMasterDepartmentParticipantTitle", "CallSheetTimeType",
                  "integer NOT NULL DEFAULT 10") &&
        addColumn(database, "tblMasterDepartmentParticipantTitle", "CallSheetTimePlusMinus",
                  kInteger) &&
        addColumn(database, "tblMasterDepartmentParticipantTitle", "CallSheetHeaderSortOrder",
                  kInteger) &&
        addColumn(database, "tblMasterDepartmentParticipantTitle", "CallSheetFooterSortOrder",
                  kInteger) &&
        addColumn(database, "tblMasterDepartmentParticipantTitle", "DefaultWrapTimeType",
                  "integer NOT NULL DEFAULT 10");
    return added && schema::run(database,
                                "UPDATE tblMasterDepartmentParticipantTitle SET "
                                "CallSheetTimeType=1 WHERE AboveTheLineFlag=1",
                                false);
}

bool stepK(MasterData& masterData) {
    sqlite3* database = masterData.database();
    return addColumn(database, "tblMasterActor", "SidesSize", "integer NOT NULL DEFAULT 2") &&
           addColumn(database, "tblMasterParticipant", "SidesSize", "integer NOT NULL DEFAULT 2") &&
           createFromCatalogue(database, "tblMasterCallSheetCrewColorCode");
}

bool stepL(MasterData& masterData) {
    return addColumn(masterData.database(), "tblMasterCallSheetCrewColorCode", "SortOrder",
                     kInteger);
}

bool stepM(MasterData& masterData) {
    return addColumn(masterData.database(), "tblMasterLocation", "NearestHospitalName",
                     "varchar(100) NOT NULL DEFAULT ''");
}

bool stepN(MasterData& masterData) {
    return addColumn(masterData.database(), "tblMasterLocation", "ParkingAddress",
                     "varchar(1000) NOT NULL DEFAULT ''");
}

bool stepO(MasterData& masterData) {
    return addColumn(masterData.database(), "tblMasterCameraType", "LineStyle", kInteger);
}

bool stepP(MasterData& masterData) {
    return addColumn(masterData.database(), "tblMasterDepartmentParticipantTitle",
                     "OskelarIncludeInReportHeaderFlag", kInteger, Report::Error);
}

bool stepQ(MasterData& masterData) {
    sqlite3* database = masterData.database();
    for (const char* table : {"tblMasterCharacterDistanceType", "tblMasterLensHeightType"}) {
        if (!schema::run(database, std::string("DROP TABLE ") + table) &&
            schema::tableExists(database, table)) {
            return false;
        }
    }
    return true;
}

bool stepR(MasterData& masterData) {
    return createFromCatalogue(masterData.database(), "tblMasterTransportationType");
}

struct UpgradeStep {
    qint64 lastVersion;  // the step runs while the stored version is at most this
    bool (*run)(MasterData&);
};

constexpr UpgradeStep kUpgradeSteps[] = {
    {1, stepA},  {2, stepB},  {3, stepC},  {4, stepD},  {5, stepE},  {6, stepF},
    {8, stepG},  {9, stepH},  {10, stepI}, {11, stepJ}, {12, stepK}, {13, stepL},
    {14, stepM}, {15, stepN}, {17, stepO}, {18, stepP}, {19, stepQ}, {20, stepR},
};
static_assert(kUpgradeSteps[std::size(kUpgradeSteps) - 1].lastVersion + 1 ==
              kCurrentMasterDatabaseVersion);

// Writes the version into the live version row; gives whether exactly that row changed.
bool updateVersionRow(sqlite3* database, qint64 version) {
    Statement update;
    if (!update.prepare(database,
                        "UPDATE tblMasterSetting SET SettingValue=? WHERE MasterSettingUUID=("
                        "SELECT MasterSettingUUID FROM tblMasterSetting WHERE SettingKey=? AND "
                        "DeletedFlag=0 LIMIT 1)")) {
        return false;
    }
    update.bindText(1, QString::number(version));
    update.bindText(2, QString::fromLatin1(TRMasterDatabaseVersion));
    return update.step() == SQLITE_DONE && sqlite3_changes(database) == 1;
}

// Makes the version row, holding the value, when the file has no live one. Unlike the other
// setting keys, a version row that is only there soft-deleted is brought back (holding the value,
// with the current owner) rather than left to refuse the insert on its fixed key: the ladder
// could then record no step, so every open would start again from the first step and stop
// there, and an old file would never be upgraded.
void verifyVersionRow(MasterData& masterData, const QString& value) {
    const QString key = QString::fromLatin1(TRMasterDatabaseVersion);
    const QString fixedUUID = QString::fromLatin1(kVersionSettingUUID);
    if (getMasterSettingForKey(masterData, key)) {
        return;
    }
    const auto deleted = loadRecord<MasterSetting>(masterData, fixedUUID);
    if (deleted->deletedFlag() != 0 && deleted->settingKey() == key) {
        deleted->setDeletedFlag(0);
        deleted->setSettingValue(value);
        deleted->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
        (void)deleted->save();  // a refused update is seen by the caller's update of the row
        return;
    }
    verifySettingKeyExists(masterData, key, value, masterData.currentUserTarvoSystemUUID(),
                           fixedUUID);
}

// Records the version a step leads to, making the version row when the file has no live one.
// Files older than step A can't hold the row until that step has run.
bool storeVersion(MasterData& masterData, qint64 version) {
    sqlite3* database = masterData.database();
    if (updateVersionRow(database, version)) {
        return true;
    }
    verifyVersionRow(masterData, QString::number(version));
    if (updateVersionRow(database, version)) {
        return true;
    }
    logSqliteError(database);
    return false;
}

}  // namespace

qint64 master_schema::updateMasterDataDatabaseForCurrentVersion(MasterData& masterData,
                                                                qint64 version) {
    if (version > kCurrentMasterDatabaseVersion) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral(
                   "The master preferences file has schema version %1, newer than "
                   "this program's %2; it is used as it is and keeps its version.")
                   .arg(version)
                   .arg(kCurrentMasterDatabaseVersion);
        return version;
    }
    if (version == kCurrentMasterDatabaseVersion) {
        return version;
    }
    // The ladder records each step's version as it goes, so the row must exist first.
    verifyVersionRow(masterData, QStringLiteral("0"));
    sqlite3* connection = masterData.database();
    Statement probe(connection, "SELECT 1 FROM pragma_table_info(?) WHERE name=?");
    t_columnProbe = &probe;
    qint64 reached = version;
    for (const UpgradeStep& step : kUpgradeSteps) {
        if (version > step.lastVersion) {
            continue;
        }
        Transaction stepTransaction(connection);
        if (!stepTransaction.isOpen() || !step.run(masterData) ||
            !storeVersion(masterData, step.lastVersion + 1) || !stepTransaction.commit()) {
            qCWarning(lcKestrin).noquote()
                << QStringLiteral(
                       "The master preferences file could not be brought past "
                       "version %1; the upgrade runs again at the next open.")
                       .arg(reached);
            break;
        }
        reached = step.lastVersion + 1;
    }
    t_columnProbe = nullptr;
    return reached;
}

}  // namespace kestrin
