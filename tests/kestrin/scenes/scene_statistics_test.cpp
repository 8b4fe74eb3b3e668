// The scene totals of an episode on a real new file: included scenes, eighths changes and credits.

#include "kestrin/scenes/scene_statistics.h"

#include "kestrin/platform/user_defaults.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/production_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Fills a new file with scenes, credits and eighths changes small enough to add up by hand, then
// compares the calculated totals with those sums. The first test asks for the totals of one
// episode directly and gets them as a value. The second goes through the production, which holds
// the result between calls, so a calculation has to run before its totals can be read.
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
    // s1 and s2 are the scenes that count: 12 + 4 = 16 eighths and 60 + 30 = 90 seconds. The 99
    // seconds of the other two would stand out in a wrong sum.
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
    // The credited s1 counts with its 45 credited seconds instead of its estimate of 60, and s2
    // with its estimate of 30, giving 75.
    EXPECT_EQ(totals.totalRemainingEstimatedTime, 45 + 30);
    // Change type 1 counts a scene and adds its 5 eighths; type 4 takes 2 away without counting a
    // scene, which leaves 3.
    EXPECT_EQ(totals.totalScriptedScenes, 1);
    EXPECT_EQ(totals.totalScriptedEighths, 3);
    // The type 2 change alone makes up the cut totals: one scene of 3 eighths.
    EXPECT_EQ(totals.totalCutScenes, 1);
    EXPECT_EQ(totals.totalCutEighths, 3);
}

// The production keeps the totals of its last calculation; the user default chooses one episode
// or all, while the scripted, added and cut totals stay the given episode's.
TEST(SceneStatistics, ProductionKeepsTheLastCalculationByTheTotalsTab) {
    tarvo::test::TempFolder folder;
    // Set before anything reads the defaults, so the tab stored below goes to a file of this test
    // and not to the user's own settings.
    UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    file.execute(
        "INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID) VALUES ('rev', 'ep'), "
        "('other', 'ep2')");
    const char* scene =
        "INSERT INTO tblScene (SceneUUID, SceneNumber, CurrentVersionFlag, IncludedFlag, "
        "ScriptRevisionUUID, ScriptedEighths) VALUES (?, ?, 1, 1, ?, ?)";
    file.execute(scene, {"s1", "1", "rev", "8"});
    file.execute(scene, {"s2", "1", "other", "3"});
    file.execute(
        "INSERT INTO tblEighthsChanged (EighthsChangedUUID, ChangeType, Eighths, "
        "ScriptRevisionUUID) VALUES ('e1', 1, 8, 'rev'), ('e2', 1, 3, 'other')");
    // Before any calculation the totals are zero, although the scenes are already in the file.
    EXPECT_EQ(statistics(file.production()).totalScenes, 0);

    calcStatisticsForEpisodeUUID(file.production(), QStringLiteral("ep"));
    // Repeated on purpose: a calculation replaces the kept totals. Were they added up, the scene
    // count below would be 2.
    calcStatisticsForEpisodeUUID(file.production(), QStringLiteral("ep"));
    EXPECT_EQ(statistics(file.production()).totalScenes, 1);
    EXPECT_EQ(statistics(file.production()).totalScriptedScenes, 1);
    EXPECT_EQ(statistics(file.production()).totalEighths, 8);

    UserDefaults::standard().setInteger(QString::fromLatin1(OSKELARSceneTotalsSelectedTab), 1);
    calcStatisticsForEpisodeUUID(file.production(), QStringLiteral("ep"));
    // Tab 1 takes in both episodes: two scenes with 8 + 3 = 11 eighths.
    EXPECT_EQ(statistics(file.production()).totalScenes, 2);
    EXPECT_EQ(statistics(file.production()).totalEighths, 11);
    EXPECT_EQ(statistics(file.production()).totalScriptedScenes, 1);
    // Stays at the 8 eighths of "ep"; with the change of the other episode it would be 11.
    EXPECT_EQ(statistics(file.production()).totalScriptedEighths, 8);
    // The override is static and outlives the test, so it is cleared for the tests that follow.
    UserDefaults::setPathOverride(QString());
}

}  // namespace
}  // namespace kestrin
