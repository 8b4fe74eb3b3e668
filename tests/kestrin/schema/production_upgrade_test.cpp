// The version ladder on old files built from SQL fixtures: what each start version receives, that
// a failed step stays retryable and never runs its data twice, that table rebuilds keep their
// rows, and that a newer file is left alone.

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_approval.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "schema_test_support.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <QFile>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kestrin::SchedulingDatabaseTables;
using kestrin::SchemaUpdateResult;
using tarvo::test::Connection;
using tarvo::test::count;
using tarvo::test::exec;
using tarvo::test::scalar;
using tarvo::test::schemaFixture;

QString version(sqlite3* db) {
    return scalar(db,
                  "SELECT SettingValue FROM tblSetting WHERE SettingKey = "
                  "'tarvoProductionDatabaseVersion'");
}

class UpgradeTest : public testing::Test {
protected:
    QString path(const char* name) { return folder.filePath(QLatin1String(name)); }
    tarvo::test::TempFolder folder;
};

TEST_F(UpgradeTest, Version20FileRunsStep20AndLater) {
    Connection db(path("v20.tarvo"));
    exec(db, schemaFixture("production_v20.sql"));
    EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db), SchemaUpdateResult::Updated);
    EXPECT_EQ(version(db), QStringLiteral("107"));
    // Steps 20 and 21: unit calendars take their phase's dates and become main-unit calendars.
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(FromDate || '|' || ToDate || '|' || "
                     "MainUnitCalendarFlag, ';') FROM tblUnitCalendar"),
              QStringLiteral("2024-03-01 00:00:00|2024-03-10 00:00:00|1;"
                             "2024-03-01 00:00:00|2024-03-10 00:00:00|1"));
    // Steps 23, 43 and 52: built-in titles by key.
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(Title || ':' || AboveTheLineFlag || PrintSidesFlag "
                     "|| ':' || CallSheetTimeType) FROM (SELECT * FROM "
                     "tblDepartmentParticipantTitle ORDER BY Title)"),
              QStringLiteral("Director:01:10,Producer:10:1,Runner:00:10"));
    // Steps 32, 47, 58 and 65.
    EXPECT_EQ(scalar(db, "SELECT ActorType || CallSheetNameType || SidesSize FROM tblActor"),
              QStringLiteral("122"));
    EXPECT_EQ(scalar(db, "SELECT ProductionType FROM tblProduction"), QStringLiteral("1"));
    EXPECT_EQ(scalar(db,
                     "SELECT SettingValue FROM tblSetting WHERE SettingKey = "
                     "'tarvoReportDepartmentsOnly'"),
              QStringLiteral("N"));
    // Steps 33 and 92 rebuild their tables and keep every row.
    EXPECT_EQ(scalar(db,
                     "SELECT ActorUUID || '|' || Notes || '|' || StripBoardDayUUID FROM "
                     "tblScheduledActor WHERE ScheduledActorUUID = 'sa-1'"),
              QStringLiteral("a-1|bring an umbrella|d-1"));
    EXPECT_EQ(tarvo::test::columnNames(db, QStringLiteral("tblScheduledActor")).size(), 49);
    EXPECT_EQ(scalar(db,
                     "SELECT Quantity || '|' || DeletedFlag || '|' || "
                     "DepartmentParticipantTitleUUID FROM tblStripDepartmentAdditionalCrew"),
              QStringLiteral("3|0|"));
    EXPECT_FALSE(tarvo::test::indexNames(db).contains(QStringLiteral("idxScheduledActor")));
    EXPECT_FALSE(
        tarvo::test::tableNames(db).contains(QStringLiteral("tblScheduledActor_previous")));
    // Opened, the production reads its row.
    auto production = kestrin::Production::openWithDatabase(db);
    EXPECT_EQ(production->title(), QStringLiteral("Old Show"));
    EXPECT_EQ(production->productionType(), 1);
    production->finalizeAllStatements();
}

TEST_F(UpgradeTest, Version76FileGetsLinesBeforeTextOnlyWhenTheColumnWasMissing) {
    Connection db(path("v76.tarvo"));
    exec(db, schemaFixture("production_v76.sql"));
    SchedulingDatabaseTables::prepareDatabaseForOpen(db);
    EXPECT_EQ(version(db), QStringLiteral("107"));
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(ElementType || ':' || LinesBeforeText) FROM (SELECT "
                     "* FROM tblScriptElement ORDER BY ScriptElementUUID)"),
              QStringLiteral("Scene Heading:2,Dialogue:0,Transition:1,Shot:0"));
    EXPECT_EQ(scalar(db, "SELECT ReportGroup FROM tblStripBoardDay"), QStringLiteral("0"));
    EXPECT_EQ(scalar(db,
                     "SELECT SettingValue FROM tblSetting WHERE SettingKey = "
                     "'tarvoReportDepartmentsOnly'"),
              QStringLiteral("Y"));

    Connection other(path("v76-with-column.tarvo"));
    exec(other, schemaFixture("production_v76.sql"));
    exec(other,
         "ALTER TABLE tblScriptElement ADD COLUMN LinesBeforeText integer NOT NULL "
         "DEFAULT 0; UPDATE tblScriptElement SET LinesBeforeText = 5");
    SchedulingDatabaseTables::prepareDatabaseForOpen(other);
    EXPECT_EQ(count(other, "SELECT COUNT(*) FROM tblScriptElement WHERE LinesBeforeText = 5"), 4);
}

// Step 98: every episode names the file's live script manager; in a file without one the episodes
// keep the empty text, and the file still reaches the current version.
TEST_F(UpgradeTest, Version98EpisodesTakeTheLiveScriptManager) {
    const struct {
        const char* participants;
        const char* expected;
    } cases[] = {
        {"('gone', 1, 1), ('manager', 1, 0), ('crew', 0, 0)", "manager,manager"},
        {"('gone', 1, 1), ('crew', 0, 0)", ","},
    };
    int round = 0;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.participants);
        Connection db(path(("v98-" + std::to_string(round++) + ".tarvo").c_str()));
        SchedulingDatabaseTables::prepareDatabaseForOpen(db);
        exec(db,
             std::string("ALTER TABLE tblEpisode DROP COLUMN ScriptManagerParticipantUUID; "
                         "UPDATE tblSetting SET SettingValue = '98' WHERE SettingKey = "
                         "'tarvoProductionDatabaseVersion'; INSERT INTO tblEpisode (EpisodeUUID, "
                         "EpisodeNumber) VALUES ('e-1', '101'), ('e-2', '102'); INSERT INTO "
                         "tblParticipant (ParticipantUUID, ScriptManagerFlag, DeletedFlag) "
                         "VALUES ") +
                 entry.participants);
        EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db),
                  SchemaUpdateResult::Updated);
        EXPECT_EQ(version(db), QStringLiteral("107"));
        EXPECT_EQ(scalar(db,
                         "SELECT group_concat(ScriptManagerParticipantUUID) FROM (SELECT * FROM "
                         "tblEpisode ORDER BY EpisodeUUID)"),
                  QLatin1String(entry.expected));
    }
}

TEST_F(UpgradeTest, AFileWithoutVersionRowRunsEveryStep) {
    Connection db(path("empty.tarvo"));
    EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db), SchemaUpdateResult::Updated);
    EXPECT_EQ(version(db), QStringLiteral("107"));
    EXPECT_EQ(count(db,
                    "SELECT COUNT(*) FROM tblSetting WHERE SettingKey = "
                    "'tarvoProductionDatabaseVersion'"),
              1);
    EXPECT_EQ(SchedulingDatabaseTables::updateDatabaseForCurrentVersion(db),
              SchemaUpdateResult::Current);
}

TEST_F(UpgradeTest, AVersionQueryThatCannotBePreparedIsLogged) {
    Connection db(path("bare.tarvo"));
    tarvo::test::LogCapture log;
    SchedulingDatabaseTables::updateDatabaseForCurrentVersion(db);
    EXPECT_TRUE(log.contains(QStringLiteral("Error :'no such table: tblSetting'")))
        << log.lines().join(u'\n').toStdString();
}

TEST_F(UpgradeTest, ANewerFileKeepsItsVersion) {
    Connection db(path("newer.tarvo"));
    SchedulingDatabaseTables::prepareDatabaseForOpen(db);
    exec(db,
         "UPDATE tblSetting SET SettingValue = '150' WHERE SettingKey = "
         "'tarvoProductionDatabaseVersion'");
    const QString schemaBefore = tarvo::test::schemaText(db);
    EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db),
              SchemaUpdateResult::NewerThanProgram);
    EXPECT_EQ(version(db), QStringLiteral("150"));
    EXPECT_EQ(tarvo::test::schemaText(db), schemaBefore);
}

TEST_F(UpgradeTest, AFailedStepIsUndoneRetriedAndItsDataRunsOnce) {
    Connection db(path("failing.tarvo"));
    exec(db, schemaFixture("production_v20.sql"));
    exec(db,
         "CREATE TRIGGER lockActors BEFORE UPDATE ON tblActor BEGIN SELECT RAISE(ABORT, "
         "'locked'); END;");
    EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db), SchemaUpdateResult::StepFailed);
    // Steps 20 to 31 went through; step 32 was undone and the version stays at it.
    EXPECT_EQ(version(db), QStringLiteral("32"));
    EXPECT_EQ(scalar(db, "SELECT ActorType FROM tblActor"), QStringLiteral("0"));
    EXPECT_FALSE(tarvo::test::columnNames(db, QStringLiteral("tblActor"))
                     .contains(QStringLiteral("CallSheetNameType")));

    exec(db, "DROP TRIGGER lockActors");
    EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db), SchemaUpdateResult::Updated);
    EXPECT_EQ(version(db), QStringLiteral("107"));
    EXPECT_EQ(scalar(db, "SELECT ActorType FROM tblActor"), QStringLiteral("1"));

    // A user's value after the upgrade is never overwritten by a later open.
    exec(db, "UPDATE tblActor SET ActorType = 4, SidesSize = 1");
    SchedulingDatabaseTables::prepareDatabaseForOpen(db);
    EXPECT_EQ(scalar(db, "SELECT ActorType || SidesSize FROM tblActor"), QStringLiteral("41"));
}

TEST_F(UpgradeTest, AnOpenFillsColumnsTheFileLacks) {
    Connection db(path("missing.tarvo"));
    SchedulingDatabaseTables::prepareDatabaseForOpen(db);
    // A file of the current version whose table lost columns (written by a faulty program).
    exec(db,
         "DROP TABLE tblBump; CREATE TABLE tblBump (BumpUUID varchar(50) PRIMARY KEY, "
         "DeletedFlag integer NOT NULL DEFAULT 0); INSERT INTO tblBump VALUES ('b-1', 0);");
    SchedulingDatabaseTables::prepareDatabaseForOpen(db);
    EXPECT_EQ(tarvo::test::columnNames(db, QStringLiteral("tblBump")).size(), 8);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblBump WHERE Abbreviation = '' AND Title = ''"), 1);
}

// Step 99: a file whose approvals kept their day (in the saved form, the saved long form or the
// day form) keeps each day as its midnight, which the record reads as a date and time; a pending
// approval stays pending.
TEST_F(UpgradeTest, AnOlderFilesApprovalsKeepTheirDays) {
    Connection db(path("approvals.tarvo"));
    SchedulingDatabaseTables::prepareDatabaseForOpen(db);
    exec(db,
         "UPDATE tblSetting SET SettingValue = '99' WHERE SettingKey = "
         "'tarvoProductionDatabaseVersion'; INSERT INTO tblStripBoardApproval "
         "(StripBoardApprovalUUID, StripBoardUUID, ParticipantUUID, ApprovedDateTime, "
         "ApprovalMethod, ApprovedByUUID) VALUES ('saved', 'b', 'p', '2025-03-03 00:00:00', 2, "
         "'p'), ('long', 'b', 'p', '2025-03-04 00:00:00.000+0000', 2, 'p'), ('day', 'b', 'p', "
         "'2025-03-05', 1, 'p'), ('pending', 'b', 'q', '0001-01-01 00:00:00', 0, '');");
    EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db), SchemaUpdateResult::Updated);
    EXPECT_EQ(version(db), QStringLiteral("107"));
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(StripBoardApprovalUUID || '=' || ApprovedDateTime, ',') "
                     "FROM (SELECT * FROM tblStripBoardApproval ORDER BY StripBoardApprovalUUID)"),
              QStringLiteral("day=2025-03-05 00:00:00,long=2025-03-04 00:00:00,pending=0001-01-01 "
                             "00:00:00,saved=2025-03-03 00:00:00"));
    auto production = kestrin::Production::openWithDatabase(db);
    const auto approval =
        kestrin::loadRecord<kestrin::StripBoardApproval>(*production, QStringLiteral("long"));
    ASSERT_TRUE(approval);
    EXPECT_EQ(approval->approvedDateTime(), QStringLiteral("03/04/2025 00:00:00"));
    EXPECT_TRUE(
        kestrin::loadRecord<kestrin::StripBoardApproval>(*production, QStringLiteral("pending"))
            ->approvedDateTime()
            .isEmpty());
    production->finalizeAllStatements();
}

// Drops the indexes that upgrade step `step` makes, as a file of the version before it lacks
// them; gives each as its table and name.
std::vector<std::pair<QString, QString>> dropIndexesOfStep(Connection& db, int step) {
    std::vector<std::pair<QString, QString>> stepIndexes;
    for (const kestrin::TableDef* table :
         kestrin::catalogue::tablesOf(kestrin::DatabaseKind::Production)) {
        for (const kestrin::IndexDef& index : table->indexes) {
            if (index.upgradeStep == step) {
                stepIndexes.emplace_back(QString::fromLatin1(table->name),
                                         QString::fromLatin1(index.name));
                exec(db, std::string("DROP INDEX ") + index.name);
            }
        }
    }
    return stepIndexes;
}

// Step 100: a file of version 100, as the program before it left it (without the step's indexes;
// here without its cast-note table too), gains every index of the step and keeps every row; the
// table it lacked comes with its indexes.
TEST_F(UpgradeTest, AVersion100FileGainsTheIndexesOfStep100AndKeepsItsRows) {
    Connection db(path("v100.tarvo"));
    SchedulingDatabaseTables::prepareDatabaseForOpen(db);
    const std::vector<std::pair<QString, QString>> stepIndexes = dropIndexesOfStep(db, 100);
    ASSERT_GT(stepIndexes.size(), 5u);
    exec(db,
         "DROP TABLE tblCallSheetCastNote; UPDATE tblSetting SET SettingValue = '100' WHERE "
         "SettingKey = 'tarvoProductionDatabaseVersion'; INSERT INTO tblScheduledActor "
         "(ScheduledActorUUID, StripBoardDayUUID, ActorUUID) VALUES ('cast-1', 'day-1', "
         "'actor-1'), ('cast-2', 'day-2', 'actor-1'); INSERT INTO tblStripDepartmentElement "
         "(StripDepartmentElementUUID, StripDepartmentUUID, ElementUUID) VALUES ('booking-1', "
         "'section-1', 'element-1'); INSERT INTO tblScheduledTransportation "
         "(ScheduledTransportationUUID, StripBoardDayUUID, EntityUUID) VALUES ('ride-1', "
         "'day-1', 'cast-1');");
    const std::map<QString, qint64> rowsBefore = tarvo::test::rowCounts(db);

    EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db), SchemaUpdateResult::Updated);
    EXPECT_EQ(version(db), QStringLiteral("107"));
    for (const auto& [table, index] : stepIndexes) {
        EXPECT_TRUE(tarvo::test::indexNamesOfTable(db, table).contains(index))
            << index.toStdString();
    }
    std::map<QString, qint64> rowsAfter = tarvo::test::rowCounts(db);
    EXPECT_EQ(rowsAfter.erase(QStringLiteral("tblCallSheetCastNote")), 1u);
    EXPECT_EQ(rowsAfter, rowsBefore);
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(ScheduledActorUUID) FROM tblScheduledActor WHERE "
                     "StripBoardDayUUID = 'day-1' AND DeletedFlag = 0"),
              QStringLiteral("cast-1"));
    EXPECT_EQ(scalar(db,
                     "SELECT StripDepartmentElementUUID || ScheduledTransportationUUID FROM "
                     "tblStripDepartmentElement, tblScheduledTransportation WHERE ElementUUID = "
                     "'element-1' AND EntityUUID = 'cast-1'"),
              QStringLiteral("booking-1ride-1"));
    EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db), SchemaUpdateResult::Current);
}

// Steps that add indexes: a file of the version before gains the step's indexes (step 102: those
// by which the pick-list entries' in-use tests count the strips, scenes and scheduled rows that
// name them; step 103: a board's days in day order; step 104: a section's live bookings with their
// elements; step 105: the cues of each scene's parts and the scenes of each character's links;
// step 106: an element's live bookings with their sections and notes, in place of the index of
// its bookings alone, which goes; step 107: an element's links by either end) and keeps its rows.
TEST_F(UpgradeTest, AFileOfTheVersionBeforeGainsTheIndexesOfItsStep) {
    for (const auto& [step, made] : {std::pair{102, 8u}, std::pair{103, 1u}, std::pair{104, 1u},
                                     std::pair{105, 2u}, std::pair{106, 1u}, std::pair{107, 2u}}) {
        SCOPED_TRACE(step);
        Connection db(path(("before-" + std::to_string(step) + ".tarvo").c_str()));
        SchedulingDatabaseTables::prepareDatabaseForOpen(db);
        const std::vector<std::pair<QString, QString>> stepIndexes = dropIndexesOfStep(db, step);
        ASSERT_EQ(stepIndexes.size(), made);
        if (step == 106) {
            // The index the step replaces, as the version before made it.
            exec(db,
                 "CREATE INDEX idxStripDepartmentElementElement ON tblStripDepartmentElement "
                 "(ElementUUID)");
        }
        exec(db, "UPDATE tblSetting SET SettingValue = '" + std::to_string(step - 1) +
                     "' WHERE SettingKey = 'tarvoProductionDatabaseVersion'; INSERT INTO tblScene "
                     "(SceneUUID, DayNightUUID) VALUES ('scene-1', 'dusk')");
        const std::map<QString, qint64> rowsBefore = tarvo::test::rowCounts(db);

        EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db),
                  SchemaUpdateResult::Updated);
        EXPECT_EQ(version(db), QStringLiteral("107"));
        for (const auto& [table, index] : stepIndexes) {
            EXPECT_TRUE(tarvo::test::indexNamesOfTable(db, table).contains(index))
                << index.toStdString();
        }
        EXPECT_EQ(tarvo::test::rowCounts(db), rowsBefore);
        if (step == 106) {
            EXPECT_EQ(scalar(db,
                             "SELECT group_concat(name) FROM (SELECT name FROM "
                             "pragma_index_info('idxStripDepartmentElementElement') ORDER BY "
                             "seqno)"),
                      QStringLiteral("ElementUUID,DeletedFlag,StripDepartmentUUID,Notes"));
        }
        EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db),
                  SchemaUpdateResult::Current);
    }
}

}  // namespace
