// The scene totals of an episode on a real new file: included scenes, eighths changes and credits.

#include "kestrin/scenes/scene_statistics.h"

#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(SceneStatistics, CountIncludedScenesChangesAndCredits) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    file.execute(
        "INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID) VALUES ('rev', 'ep')");
    const char* scene =
        "INSERT INTO tblScene (SceneUUID, SceneNumber, CurrentVersionFlag, SortOrder, "
        "IncludedFlag, PlaceholderSceneFlag, ScriptRevisionUUID, ScriptedEighths, "
        "EstimatedRunningTime) VALUES (?, ?, 1, ?, ?, ?, 'rev', ?, ?)";
    file.execute(scene, {"s1", "1", "1", "1", "0", "12", "60"});
    file.execute(scene, {"s2", "2", "2", "1", "0", "4", "30"});
    file.execute(scene, {"s3", "3", "3", "0", "0", "8", "99"});  // omitted
    file.execute(scene, {"s4", "4", "4", "1", "1", "8", "99"});  // placeholder
    file.execute(
        "INSERT INTO tblSceneCredited (SceneCreditedUUID, SceneUUID, StripBoardDayUUID, "
        "EighthsCredited, SecondsCredited, FullyCreditedThisDay) VALUES ('c1', 's1', 'day', "
        "12, 45, 1)");
    const char* change =
        "INSERT INTO tblEighthsChanged (EighthsChangedUUID, StripBoardDayUUID, ChangeType, "
        "Eighths, ScriptRevisionUUID) VALUES (?, ?, ?, ?, 'rev')";
    file.execute(change, {"e1", "", "1", "5"});
    file.execute(change, {"e2", "", "4", "2"});
    file.execute(change, {"e3", "day", "2", "3"});

    const CurrentScenesStatistics totals =
        currentScenesStatistics(file.production(), QStringLiteral("ep"), 0);
    EXPECT_EQ(totals.totalScenes, 2);
    EXPECT_EQ(totals.totalEighths, 16);
    EXPECT_EQ(totals.estimatedTime, 90);
    EXPECT_FLOAT_EQ(totals.creditedScenes, 1.0f);
    EXPECT_EQ(totals.creditedEighths, 12);
    EXPECT_EQ(totals.actualTime, 45);
    EXPECT_EQ(totals.totalRemainingEstimatedTime, 45 + 30);
    EXPECT_EQ(totals.totalScriptedScenes, 1);
    EXPECT_EQ(totals.totalScriptedEighths, 3);
    EXPECT_EQ(totals.totalCutScenes, 1);
    EXPECT_EQ(totals.totalCutEighths, 3);
}

}  // namespace
}  // namespace kestrin
