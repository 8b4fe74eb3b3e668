// Credits and totals of scenes on a real file: credited sums per day, scenes shot in part on a
// day (with other units of the report group), owed and remaining scenes, new scenes of a day, the
// pages scenes stand on, and the values derived from the scene statistics.

#include "kestrin/scenes/scene_totals.h"

#include "kestrin/scenes/scene_credited_repository.h"
#include "kestrin/scenes/scene_credits.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::SceneRow;

// Each test gets its own production file holding one episode and one script revision, fills it
// with scene, credit and day rows through the helpers, and checks what the totals functions read
// back. The helpers write to the file itself, so the functions have to find everything by key. A
// fatal failure in SetUp keeps the test body from running on a file that did not open.
class SceneTotalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        tarvo::test::insertEpisode(file, "ep", "1", 1);
        tarvo::test::insertScriptRevision(file, "rev", "ep", 1);
    }

    // The order also becomes the scene number, so scene("s1", 1) has number "1". By default a
    // scene is included and 8 eighths long, which is one page.
    void scene(const char* key, qint64 order, qint64 included = 1, qint64 eighths = 8) {
        SceneRow row(key, "rev", QString::number(order), order);
        row.included = included;
        row.eighths = eighths;
        tarvo::test::insertScene(file, row);
    }

    // The day is only a key here: tests credit "monday" without inserting a day row for it. A
    // completed value of 1 marks the row that finishes the scene.
    void credit(const char* key, const char* sceneKey, const char* day, qint64 eighths,
                qint64 seconds, qint64 completed) {
        file.execute(
            "INSERT INTO tblSceneCredited (SceneCreditedUUID, SceneUUID, "
            "StripBoardDayUUID, EighthsCredited, SecondsCredited, FullyCreditedThisDay) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {key, sceneKey, day, QString::number(eighths), QString::number(seconds),
             QString::number(completed)});
    }

    // Days with the same report group count as units working together, which is what the
    // include-other-units argument widens the search to.
    void day(const char* key, qint64 reportGroup) {
        file.execute("INSERT INTO tblStripBoardDay (StripBoardDayUUID, ReportGroup) VALUES (?, ?)",
                     {key, QString::number(reportGroup)});
    }

    // Keeps the order of the list, so the comparisons check the sorting as well as the content.
    static QStringList keysOf(const RecordList<Scene>& scenes) {
        QStringList keys;
        for (const auto& scene : scenes) {
            keys << scene->sceneUUID();
        }
        return keys;
    }

    tarvo::test::ProductionFile file;
};

TEST_F(SceneTotalsTest, CreditedSumsAndTheCompletingDay) {
    scene("s", 1);
    scene("none", 2);
    credit("c1", "s", "monday", 3, 40, 0);
    credit("c2", "s", "tuesday", 5, 60, 1);
    Production& production = file.production();
    EXPECT_EQ(eighthsCreditedForSceneUUID(production, "s"), 8);
    EXPECT_EQ(eighthsCreditedForSceneUUIDOnShootDayUUID(production, "s", "monday"), 3);
    // An empty day key means no limit to one day: 3 + 5 eighths, the same as the sum over the
    // whole scene.
    EXPECT_EQ(eighthsCreditedForSceneUUIDOnShootDayUUID(production, "s", ""), 8);
    EXPECT_EQ(secondsCreditedForSceneUUIDOnShootDayUUID(production, "s", "tuesday"), 60);
    EXPECT_TRUE(isSceneFullyCredited(production, "s"));
    // A scene without a single credit row counts as not fully credited, not as an error.
    EXPECT_FALSE(isSceneFullyCredited(production, "none"));
    const auto stored = loadRecord<Scene>(production, "s");
    // The two calls below take no production argument, so they can reach the credit rows only
    // through the one set on the scene.
    stored->setProduction(&production);
    EXPECT_EQ(stripBoardDayCreditedUUID(*stored), QStringLiteral("tuesday"));
    EXPECT_FLOAT_EQ(totalSecondsCredited(*stored), 100.0f);
}

TEST_F(SceneTotalsTest, ScenesShotInPartOnADay) {
    day("d", 4);
    day("other-unit", 4);
    day("later", 5);
    scene("single", 1);   // completed in one row on d: not in part
    scene("spread", 2);   // shot over two days, completed on the second
    scene("started", 3);  // begun on another unit's day of the group
    credit("a", "single", "d", 8, 0, 1);
    credit("b", "spread", "d", 3, 0, 0);
    credit("c", "spread", "later", 5, 0, 1);
    credit("e", "started", "other-unit", 2, 0, 0);
    Production& production = file.production();
    // "single" is left out because its one row completes it, and "started" because its credit lies
    // on the other unit's day.
    EXPECT_EQ(keysOf(partiallyCreditedScenesForStripBoardDayUUIDIncludeOtherUnitsInEpisode(
                  production, "d", false, "ep")),
              QStringList{"spread"});
    // "other-unit" shares report group 4 with "d", so "started" joins. The day "later" is in group
    // 5 and stays outside.
    EXPECT_EQ(keysOf(partiallyCreditedScenesForStripBoardDayUUIDIncludeOtherUnitsInEpisode(
                  production, "d", true, "ep")),
              (QStringList{"spread", "started"}));
    // The completing day also counts as a part day when an earlier day holds some of the credit: 3
    // eighths on "d", then 5 here.
    EXPECT_EQ(keysOf(partiallyCreditedScenesForStripBoardDayUUIDIncludeOtherUnitsInEpisode(
                  production, "later", false, "ep")),
              QStringList{"spread"});
}

TEST_F(SceneTotalsTest, EpisodeTotalsOwedAndRemainingScenes) {
    scene("a", 1, 1, 8);
    scene("b", 2, 1, 4);
    scene("omitted", 3, 0, 9);
    // Sets the flag and the time on all three scenes, so "omitted" can drop out of the results
    // below only through its included value of 0. The totals are then 8 + 4 = 12 eighths and 2 x
    // 30 = 60 seconds.
    file.execute("UPDATE tblScene SET OweInsertsFlag = 1, EstimatedRunningTime = 30");
    Production& production = file.production();
    EXPECT_EQ(totalScenesForEpisodeUUID(production, "ep"), 2);
    EXPECT_EQ(totalEighthsForEpisodeUUID(production, "ep"), 12);
    EXPECT_EQ(totalEstimatedRunningTimeSecondsForEpisodeUUID(production, "ep"), 60);
    RecordList<Scene> owed;
    retainScenesOwedForEpisodeUUID(production, owed, "ep");
    // The second call must neither list a scene twice nor retain it again, hence the user count of
    // 1 below. A double retain would outlive the single release.
    retainScenesOwedForEpisodeUUID(production, owed, "ep");
    EXPECT_EQ(keysOf(owed), (QStringList{"a", "b"}));
    EXPECT_EQ(owed[0]->userCount(), 1);
    releaseRecords(production, owed, false);

    tarvo::test::insertCharacter(file, "ann", "1", "ANN");
    // The character is in all three scenes. "b" drops out once it is fully credited and "omitted"
    // because it isn't included, which leaves "a".
    for (const char* key : {"a", "b", "omitted"}) {
        tarvo::test::linkCharacter(file, QStringLiteral("l-%1").arg(key), key, "ann", 1);
    }
    credit("done", "b", "d", 4, 0, 1);
    RecordList<Scene> remaining;
    retainRemainingScenesForCharacter(production, remaining, "ann");
    EXPECT_EQ(keysOf(remaining), QStringList{"a"});
    releaseRecords(production, remaining, false);
}

TEST_F(SceneTotalsTest, NewScenesOfADayAndPages) {
    scene("s1", 1);
    scene("s2", 2);
    scene("out", 3, 0);
    file.execute(
        "INSERT INTO tblEighthsChanged (EighthsChangedUUID, SceneNumber, "
        "StripBoardDayUUID, ChangeType) VALUES ('new', '1', 'd', 1), ('longer', '2', "
        "'d', 3)");
    // Looks the scene up by its number, not its key. Of the two change rows only the one with type
    // 1 makes a scene new; type 3 does not.
    EXPECT_TRUE(sceneIsNewOnStripBoardDayUUID(file.production(), "1", "d"));
    EXPECT_FALSE(sceneIsNewOnStripBoardDayUUID(file.production(), "2", "d"));

    // The last argument is the page. Page 4 is shared by both included scenes, page 9 belongs to
    // the omitted scene alone, and page 5 only to a paragraph that is then deleted.
    tarvo::test::insertScriptPart(file, "a", "s1", 1, 2, "x", "", "3");
    tarvo::test::insertScriptPart(file, "b", "s1", 2, 2, "x", "", "4");
    tarvo::test::insertScriptPart(file, "c", "s2", 1, 2, "x", "", "4");
    tarvo::test::insertScriptPart(file, "d", "out", 1, 2, "x", "", "9");
    tarvo::test::insertScriptPart(file, "gone", "s2", 2, 2, "x", "", "5");
    file.execute("UPDATE tblScriptPart SET DeletedFlag = 1 WHERE ScriptPartUUID = 'gone'");

    RetainedRecords<Scene> scenes(file.production());
    scenes.retainAll();
    QList<ScriptPage> pages;
    scriptPagesForScenes(file.production(), pages, scenes.list());
    // Repeating the call on the same list must add nothing, and page 4 must appear once although
    // "s1" and "s2" both stand on it.
    scriptPagesForScenes(file.production(), pages, scenes.list());
    EXPECT_EQ(pages, (QList<ScriptPage>{{"ep", "3"}, {"ep", "4"}}));

    RecordList<Scene> onPages;
    retainScenesForScriptPagesInEpisodeUUID(file.production(), onPages, pages, "ep");
    EXPECT_EQ(keysOf(onPages), (QStringList{"s1", "s2"}));
    EXPECT_EQ(onPages[0]->userCount(), 2);  // the list above and this one
    releaseRecords(file.production(), onPages, false);

    // Page 5 holds only the deleted paragraph. This look-up still answers true, unlike the page
    // list above.
    EXPECT_TRUE(sceneUUIDIsOnPage(file.production(), "s2", "5"));
    // The omitted scene counts here, since page 9 comes from it alone. An episode without pages
    // gives no value.
    EXPECT_EQ(lastPageNumberForEpisodeUUID(file.production(), "ep"), QStringLiteral("9"));
    EXPECT_FALSE(lastPageNumberForEpisodeUUID(file.production(), "empty-episode"));
}

TEST(SceneStatisticsValues, DerivedTextsAndRatios) {
    CurrentScenesStatistics totals;
    totals.totalScenes = 3;
    totals.estimatedTime = 90;
    // Without any actual time the ratio falls back to 1, so the projected time equals the estimate
    // of 90 seconds.
    EXPECT_FLOAT_EQ(totals.ratio(), 1.0f);
    EXPECT_FLOAT_EQ(totals.projectedTime(), 90.0f);
    EXPECT_EQ(totals.remainingScenes(), 3);
    EXPECT_EQ(totals.creditedPages(), QStringLiteral("0/8"));
    EXPECT_EQ(totals.varianceMinSec(), QStringLiteral("1:30"));
    totals.actualTime = 100;
    // The variance has no sign: 100 and 80 seconds against an estimate of 90 both read "0:10".
    EXPECT_EQ(totals.varianceMinSec(), QStringLiteral("0:10"));
    totals.actualTime = 80;
    EXPECT_EQ(totals.varianceMinSec(), QStringLiteral("0:10"));
    totals.actualTime = 90;
    EXPECT_EQ(totals.varianceMinSec(), QStringLiteral("0:00"));
    totals.creditedEighths = 16;
    totals.actualTime = 240;
    // 16 eighths are 2 pages and 240 seconds are 4 minutes, which makes 2 minutes a page.
    EXPECT_FLOAT_EQ(totals.ratio(), 2.0f);
    totals.totalEighths = 12;
    EXPECT_EQ(totals.totalPages(), QStringLiteral("1 4/8"));
}

}  // namespace
}  // namespace kestrin
