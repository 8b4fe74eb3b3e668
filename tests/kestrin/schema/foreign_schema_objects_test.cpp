// SQL of a file's own in its schema: a production file holding a trigger, a view or another
// object that no file of the system holds is refused before anything writes to it, byte for byte
// as it was, so its trigger never fires; files of older versions, with the indexes the ladder
// gave them or names it no longer uses, pass and open.

#include "kestrin/schema/foreign_schema_objects.h"

#include "kestrin/core/production.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/schema/production_file_access.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "schema_test_support.h"
#include "support/file_damage.h"
#include "support/file_hash.h"
#include "support/files/production_file.h"
#include "support/temp_folder.h"

#include <string>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::exec;
using tarvo::test::joinedLines;
using tarvo::test::schemaFixture;

TEST(ForeignSchemaObjects, AProductionFileWithSqlOfItsOwnIsRefusedUnwritten) {
    const struct {
        const char* name;
        const char* sql;      // run on the closed file through a plain connection
        const char* finding;  // among the findings
    } cases[] = {
        {"a trigger on the shot looks the open copies in", tarvo::test::kScriptWipingTrigger,
         "the trigger “wipe” on tblShotLook"},
        {"a trigger on every scene write",
         "CREATE TRIGGER headings AFTER UPDATE ON tblScene BEGIN UPDATE tblScene SET Slug = "
         "'GONE'; END",
         "the trigger “headings” on tblScene"},
        {"a view", "CREATE VIEW vScenes AS SELECT * FROM tblScene", "the view “vScenes”"},
        {"a virtual table", "CREATE VIRTUAL TABLE tblFinder USING fts5(Text)",
         "the virtual table “tblFinder”"},
        {"an index on an expression", "CREATE INDEX idxSlugs ON tblScene (lower(Slug))",
         "the index “idxSlugs” on an expression"},
        {"an index of the catalogue's name on an expression",
         "DROP INDEX idxSceneShotID; CREATE INDEX idxSceneShotID ON tblSceneShot "
         "(upper(SceneShotUUID))",
         "the index “idxSceneShotID” on an expression"},
        {"a partial index",
         "CREATE INDEX idxLiveScenes ON tblScene (SceneNumber) WHERE DeletedFlag = 0",
         "the index “idxLiveScenes” with a WHERE clause"},
        {"a generated column", "ALTER TABLE tblScene ADD COLUMN Shouted AS (upper(Slug))",
         "the generated column tblScene.Shouted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tarvo::test::ProductionFile production;
        ASSERT_TRUE(production.isOpen());
        production.close();
        const QString path = production.path();
        {
            tarvo::test::Connection db(path);
            exec(db, c.sql);
        }
        const QByteArray before = tarvo::test::fileHash(path);
        EXPECT_TRUE(foreignSchemaObjectsOfFile(path).contains(QString::fromUtf8(c.finding)))
            << joinedLines(foreignSchemaObjectsOfFile(path));
        const ProductionFileAccess access = inspectProductionFile(
            path, {QString::fromLatin1(tarvo::test::ProductionFile::kOwnerUserUUID)});
        EXPECT_EQ(access.state, DatabaseFileState::Damaged);
        EXPECT_TRUE(access.holdsForeignSchema);
        QString error;
        EXPECT_EQ(openProductionFile(path, false, nullptr, &error), nullptr);
        EXPECT_TRUE(error.contains(QStringLiteral("holds SQL of its own"))) << error.toStdString();
        EXPECT_EQ(openProductionFileBeforeCheck(path), nullptr);
        EXPECT_EQ(tarvo::test::fileHash(path), before);
    }
}

// What the catalogue, the ladder and SQLite make: indexes over columns under any name (with a
// collation, unique), SQLite's statistics, the old files' tables before and after the ladder, and
// files of older versions, which open.
TEST(ForeignSchemaObjects, FilesOfEveryVersionHoldNoneAndOpen) {
    tarvo::test::TempFolder folder;
    for (const char* old : {"production_v20.sql", "production_v76.sql"}) {
        SCOPED_TRACE(old);
        tarvo::test::Connection db(folder.filePath(QLatin1String(old)));
        exec(db, schemaFixture(old));
        EXPECT_TRUE(foreignSchemaObjects(db).isEmpty()) << joinedLines(foreignSchemaObjects(db));
        EXPECT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(db),
                  SchemaUpdateResult::Updated);
        EXPECT_TRUE(foreignSchemaObjects(db).isEmpty()) << joinedLines(foreignSchemaObjects(db));
    }
    for (const qint64 version : {20, 76, 90, 0}) {
        SCOPED_TRACE(version);
        tarvo::test::ProductionFile production;
        ASSERT_TRUE(production.isOpen());
        if (version > 0) {
            tarvo::test::makeVersion(production, version);
        }
        production.close();
        {
            tarvo::test::Connection db(production.path());
            exec(db,
                 "CREATE INDEX idxOldSceneNumbers ON tblScene (SceneNumber COLLATE NOCASE, Slug "
                 "DESC); CREATE UNIQUE INDEX idxOldShotLooks ON tblShotLook (ShotLookUUID); "
                 "ANALYZE;");
        }
        QString error;
        std::unique_ptr<Production> opened =
            openProductionFile(production.path(), false, nullptr, &error);
        ASSERT_NE(opened, nullptr) << error.toStdString();
        EXPECT_TRUE(foreignSchemaObjects(opened->database()).isEmpty())
            << joinedLines(foreignSchemaObjects(opened->database()));
        EXPECT_EQ(opened->closeDatabase(), SQLITE_OK);
    }
}

}  // namespace
}  // namespace kestrin
