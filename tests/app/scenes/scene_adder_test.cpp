// Scenes added by hand on real files: three scenes in an empty production, numbers, orders and
// pages that follow every current scene of the episode (not a search's list), the GENERIC set
// reused, and the refusals of the sheet.

#include "app/scenes/scene_adder.h"

#include "app/shell/document.h"
#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/scenes/scene_adding.h"
#include "kestrin/scenes/script_element_repository.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/files/scenes_test_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(SceneAdder, ThreeScenesInAnEmptyProduction) {
    test::ScenesTestFile data;
    const QString episode = data.firstEpisode();
    EXPECT_EQ(proposedStartingSceneNumber(data.production(), episode), 1);
    // Three scenes are asked for, starting at number 1.
    kestrin::RecordList<kestrin::Scene> added =
        addScenesToEpisode(data.production(), episode, 3, 1);
    ASSERT_EQ(added.size(), 3u);
    // Each entry reads number/order/page, so 2/2/1 is scene 2, second in order, on page 1. Number
    // and order rise with each scene while the page stays the same. The inner query sorts the rows
    // before they are joined.
    EXPECT_EQ(data.text("SELECT GROUP_CONCAT(SceneNumber || '/' || SortOrder || '/' || "
                        "ScriptPageNumber) FROM (SELECT * FROM tblScene ORDER BY SortOrder)"),
              QStringLiteral("1/1/1,2/2/1,3/3/1"));
    // The three scenes share one revision, which belongs to their episode, instead of getting one
    // each.
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblScriptRevision WHERE Title = 'MANUALLY ADDED' "
                           "AND EpisodeUUID = ?",
                           {episode}),
              1);
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblSceneLocation WHERE Title = 'GENERIC'"), 1);
    // One distinct text among all paragraphs means that the single row read next speaks for every
    // scene.
    EXPECT_EQ(data.integer("SELECT COUNT(DISTINCT ScriptText) FROM tblScriptPart"), 1);
    EXPECT_EQ(data.text("SELECT ScriptText FROM tblScriptPart LIMIT 1"),
              QStringLiteral("INT. GENERIC"));
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblScene WHERE ScriptedEighths = 1 AND "
                           "HasHeadingFlag = 1 AND IncludedFlag = 1 AND CurrentVersionFlag = 1"),
              3);
    // Each returned scene is held once on behalf of the caller, who has to give it back with
    // releaseRecords when done.
    for (const auto& scene : added) {
        EXPECT_EQ(scene->userCount(), 1);
    }
    // Released before the variable is assigned again, because the next addition replaces the only
    // list of these scenes.
    kestrin::releaseRecords(data.production(), added, false);

    // A second addition reuses the set and goes on after the last scene.
    EXPECT_EQ(proposedStartingSceneNumber(data.production(), episode), 4);
    added = addScenesToEpisode(data.production(), episode, 1, 4);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.front()->sortOrder(), 4);
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblSceneLocation WHERE Title = 'GENERIC'"), 1);
    kestrin::releaseRecords(data.production(), added, false);
}

TEST(SceneAdder, TheEpisodesLastSceneGivesOrderAndPage) {
    test::ScenesTestFile data;
    const QString episode = data.firstEpisode();
    test::insertScriptRevision(data.file, QStringLiteral("rev"), episode, 1);
    // Scene 57 is inserted first but has the higher order, 60 against 2, so the row inserted last
    // is not the episode's last scene.
    data.addScene(QStringLiteral("s57"), QStringLiteral("rev"), QStringLiteral("57"), 60);
    data.addScene(QStringLiteral("s12a"), QStringLiteral("rev"), QStringLiteral("12A"), 2);
    // The heading's page, 42, is what the page of the added scenes is worked out from.
    test::insertScriptPart(data.file, QStringLiteral("p"), QStringLiteral("s57"), 1,
                           kestrin::kPartSceneHeading, QStringLiteral("EXT. FIELD"), QString(),
                           QStringLiteral("42"));
    EXPECT_EQ(proposedStartingSceneNumber(data.production(), episode), 58);
    kestrin::RecordList<kestrin::Scene> added =
        addScenesToEpisode(data.production(), episode, 2, 58);
    ASSERT_EQ(added.size(), 2u);
    // Orders go on from the last scene's 60, giving 60 + 1 and 60 + 2. The count of scenes, which
    // is two, has no say in it.
    EXPECT_EQ(added[0]->sortOrder(), 61);
    EXPECT_EQ(added[1]->sortOrder(), 62);
    // The second added scene is on page 43, one after 42. The page moves on once for the whole
    // addition and not once for each scene.
    EXPECT_EQ(added[1]->scriptPageNumber(), QStringLiteral("43"));
    kestrin::releaseRecords(data.production(), added, false);
    // Only the leading digits count: 12A is read as 12 and gives 13. Text without leading digits
    // comes back unchanged, and an empty page gives 1.
    EXPECT_EQ(kestrin::pageNumberAfter(QStringLiteral("12A"), true), QStringLiteral("13"));
    EXPECT_EQ(kestrin::pageNumberAfter(QStringLiteral("A"), true), QStringLiteral("A"));
    EXPECT_EQ(kestrin::pageNumberAfter(QString(), false), QStringLiteral("1"));
}

TEST(SceneAdder, TheSheetRefusesNoScenesAndNoStartingNumber) {
    EXPECT_EQ(checkAddScenes(QStringLiteral("0"), QStringLiteral("1")),
              AddScenesRefusal::NumberOfScenes);
    EXPECT_EQ(checkAddScenes(QStringLiteral("-2"), QStringLiteral("1")),
              AddScenesRefusal::NumberOfScenes);
    // A starting number must begin with digits. A12 does not and is refused, while 12A is
    // accepted.
    EXPECT_EQ(checkAddScenes(QStringLiteral("3"), QStringLiteral("A12")),
              AddScenesRefusal::StartingSceneNumber);
    EXPECT_EQ(checkAddScenes(QStringLiteral("3"), QStringLiteral("12A")), AddScenesRefusal::None);
}

TEST(SceneAdder, ARefusedParagraphLeavesNoSceneRevisionOrSet) {
    test::ScenesTestFile data;
    const QString episode = data.firstEpisode();
    // The trigger lets the first paragraph in and aborts the second, when the table holds exactly
    // one row. The failure thus comes after rows have been written, which makes the checks below a
    // test of undoing and not merely of stopping early.
    data.file.execute(
        "CREATE TRIGGER refuseSecond BEFORE INSERT ON tblScriptPart WHEN (SELECT COUNT(*) FROM "
        "tblScriptPart) = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Counted beforehand so that the comparison holds whatever rows a new file starts with.
    const qint64 revisionsBefore = data.integer("SELECT COUNT(*) FROM tblScriptRevision");
    const qint64 setsBefore = data.integer("SELECT COUNT(*) FROM tblSceneLocation");
    test::LogCapture log;
    // An empty list means that nothing was added: the first scene is not handed back although its
    // paragraph was accepted.
    EXPECT_TRUE(addScenesToEpisode(data.production(), episode, 3, 1).empty());
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblScene"), 0);
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblScriptPart"), 0);
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblScriptRevision"), revisionsBefore);
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblSceneLocation"), setsBefore);
    // Asked through the repository as well as by counting rows, since a later addition that got
    // the key of an undone set would point at nothing.
    EXPECT_TRUE(
        kestrin::sceneLocationUUIDForTitle(data.production(), QStringLiteral("GENERIC")).isEmpty());
}

// A scene row the file refuses is told in the application's alert, with SQLite's message, once
// the action has given up.
TEST(SceneAdder, ARefusedSceneIsToldInTheAlert) {
    test::ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Refused.tarvo"));
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    // This trigger refuses the very first scene row. It is created on the document's own
    // connection, and its text, refused, is what the alert has to carry.
    ASSERT_EQ(kestrin::executeStatement(production.database(),
                                        "CREATE TRIGGER refuse BEFORE INSERT ON tblScene BEGIN "
                                        "SELECT RAISE(ABORT, 'refused'); END"),
              SQLITE_DONE);
    const auto& episodes = production.cache(kestrin::Episode::tableDef()).records();
    // An episode has to exist before front() may be used on the list.
    ASSERT_FALSE(episodes.empty());
    // The driver has to be in place before the scenes are added, as a modal alert waits for an
    // answer that nobody else here would give.
    test::ModalAlertDriver driver(1);
    test::LogCapture log;
    EXPECT_TRUE(addScenesToEpisode(production, episodes.front()->key(), 2, 1).empty());
    // The alert may come up after the call has returned, so the test waits for its title before
    // comparing.
    EXPECT_TRUE(test::waitFor([&driver] { return !driver.titles().isEmpty(); }));
    // Comparing the whole list also shows that there was a single alert, although two scenes were
    // asked for.
    EXPECT_EQ(driver.titles(), QStringList{QStringLiteral("Error Inserting Scene")});
    EXPECT_EQ(driver.messages(), QStringList{QStringLiteral("Error: refused")});
}

}  // namespace
}  // namespace tarvo
