// A file made without the continuity tables (every file the application makes) has no shots,
// camera lines or dialogue changes: the finders that read them answer none and log nothing, and
// once the tables are made they read them.

#include "kestrin/continuity/shot_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/scenes/scene_shots.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(MissingContinuityTables, FindersAnswerNoneWithoutAnErrorAndReadTheTablesOnceMade) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, ScriptText, DeletedFlag) VALUES "
        "('part-1', 'scene-1', 'Rain.', 0)");
    {
        tarvo::test::LogCapture log;
        EXPECT_EQ(maxVersionForScriptPart(production, QStringLiteral("part-1")), 0);
        EXPECT_FALSE(anyShotsForScenesInEpisode(production, QStringLiteral("episode-1")));
        EXPECT_TRUE(episodesForStripBoardDayUUID(production, QStringLiteral("day-1")).empty());
        EXPECT_TRUE(deleteScriptPartUUID(production, QStringLiteral("part-1")));
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(
        file.queryInteger("SELECT DeletedFlag FROM tblScriptPart WHERE ScriptPartUUID = 'part-1'"),
        1);

    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    file.execute(
        "INSERT INTO tblDialogChange (DialogChangeUUID, ScriptPartUUID, ChangeType, "
        "ScriptPartVersion, DeletedFlag) VALUES ('change-1', 'part-2', -1, 3, 0)");
    tarvo::test::LogCapture log;
    EXPECT_EQ(maxVersionForScriptPart(production, QStringLiteral("part-2")), 3);
    EXPECT_FALSE(anyShotsForScenesInEpisode(production, QStringLiteral("episode-1")));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace kestrin
