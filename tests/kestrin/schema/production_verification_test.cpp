// The verification on a file whose tables predate its added columns: each column arrives with
// its one-time data for the rows that were there, and a second run changes nothing.

#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "schema_test_support.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using kestrin::SchedulingDatabaseTables;
using tarvo::test::Connection;
using tarvo::test::exec;
using tarvo::test::scalar;

// The table as it was made before any column was added to it.
void createAsFirstMade(sqlite3* db, const char* table) {
    const kestrin::TableDef* def =
        kestrin::catalogue::tableNamed(kestrin::DatabaseKind::Production, QLatin1String(table));
    ASSERT_NE(def, nullptr) << table;
    exec(db, def->createSql);
}

TEST(ProductionVerification, AddedColumnsFillTheRowsThatWereThere) {
    tarvo::test::TempFolder folder;
    Connection db(folder.filePath(QStringLiteral("old.tarvo")));
    for (const char* table :
         {"tblParticipant", "tblStrip", "tblStripBoardDayStrip", "tblStripType", "tblElement"}) {
        createAsFirstMade(db, table);
    }
    exec(db,
         "INSERT INTO tblParticipant (ParticipantUUID, FileOwnerFlag) VALUES ('owner', 1), "
         "('guest', 0);"
         "INSERT INTO tblStrip (StripUUID, ScheduledTime) VALUES ('strip-1', '2024-01-01 "
         "09:30:00');"
         "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripUUID) VALUES "
         "('placed', 'strip-1'), ('orphan', 'no-such-strip');"
         "INSERT INTO tblStripType (StripTypeUUID, Title) VALUES ('type-1', 'Call');"
         "INSERT INTO tblElement (ElementUUID, Title) VALUES ('element-1', 'Hat');");

    SchedulingDatabaseTables::verifyTablesInDatabase(db);

    const struct {
        const char* query;
        const char* expected;
    } cases[] = {
        // An owner of the file becomes its creator, shares data and manages the script.
        {"SELECT FileCreatorFlag || DataSharingStatus || ScriptManagerFlag FROM tblParticipant "
         "WHERE ParticipantUUID = 'owner'",
         "131"},
        {"SELECT FileCreatorFlag || DataSharingStatus || ScriptManagerFlag FROM tblParticipant "
         "WHERE ParticipantUUID = 'guest'",
         "000"},
        {"SELECT ScheduledEndTime FROM tblStrip", "0001-01-01 00:00:00"},
        // A placement takes its strip's times; one whose strip is missing holds none.
        {"SELECT FromTime || '|' || ToTime FROM tblStripBoardDayStrip WHERE "
         "StripBoardDayStripUUID = 'placed'",
         "2024-01-01 09:30:00|0001-01-01 00:00:00"},
        {"SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripBoardDayStripUUID = 'orphan' AND "
         "FromTime IS NULL AND ToTime IS NULL",
         "1"},
        {"SELECT Alpha FROM tblStripType", "255"},
        {"SELECT AcquisitionDate || '|' || DispositionDate FROM tblElement",
         "0001-01-01 00:00:00|0001-01-01 00:00:00"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(scalar(db, entry.query), QLatin1String(entry.expected)) << entry.query;
    }

    // A row added later takes the column's default; a second run changes no row and no schema.
    exec(db,
         "INSERT INTO tblStripType (StripTypeUUID, Title) VALUES ('type-2', 'Buy');"
         "UPDATE tblParticipant SET DataSharingStatus = 6 WHERE ParticipantUUID = 'owner';");
    const QString schemaBefore = tarvo::test::schemaText(db);
    SchedulingDatabaseTables::verifyTablesInDatabase(db);
    EXPECT_EQ(tarvo::test::schemaText(db), schemaBefore);
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(StripTypeUUID || ':' || Alpha) FROM (SELECT * FROM "
                     "tblStripType ORDER BY StripTypeUUID)"),
              QStringLiteral("type-1:255,type-2:0"));
    EXPECT_EQ(scalar(db,
                     "SELECT DataSharingStatus FROM tblParticipant WHERE ParticipantUUID = "
                     "'owner'"),
              QStringLiteral("6"));
}

}  // namespace
