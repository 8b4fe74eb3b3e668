// The scene finders on a real file: versions by number within and across episodes, retiring a
// number, older versions through the revisions, numbers and sort orders, acts and episode texts.

#include "kestrin/scenes/scene_repository.h"

#include "kestrin/strips/scene_ordering.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::SceneRow;

class SceneRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        tarvo::test::insertEpisode(file, QStringLiteral("ep1"), QStringLiteral("1"), 1);
        tarvo::test::insertEpisode(file, QStringLiteral("ep2"), QStringLiteral("2"), 2);
        tarvo::test::insertScriptRevision(file, QStringLiteral("r1"), QStringLiteral("ep1"), 1);
        tarvo::test::insertScriptRevision(file, QStringLiteral("r2"), QStringLiteral("ep1"), 2);
        tarvo::test::insertScriptRevision(file, QStringLiteral("r3"), QStringLiteral("ep1"), 3);
        tarvo::test::insertScriptRevision(file, QStringLiteral("other"), QStringLiteral("ep2"), 1);
    }

    void scene(const char* key, const char* revision, const char* number, qint64 order,
               qint64 current = 1, const char* act = "") {
        SceneRow row(QString::fromLatin1(key), QString::fromLatin1(revision),
                     QString::fromLatin1(number), order);
        row.current = current;
        row.act = QString::fromLatin1(act);
        tarvo::test::insertScene(file, row);
    }

    Production& production() { return file.production(); }

    tarvo::test::ProductionFile file;
};

TEST_F(SceneRepositoryTest, CurrentVersionByNumberIgnoresCaseOnlyWhereSaid) {
    scene("s12a", "r1", "12A", 1);
    const auto found = currentVersionOfScene(production(), QStringLiteral("12a"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->sceneUUID(), QStringLiteral("s12a"));
    EXPECT_FALSE(
        sceneNumberInUseInEpisodeUUID(production(), QStringLiteral("12a"), QStringLiteral("ep1")));
    EXPECT_TRUE(
        sceneNumberInUseInEpisodeUUID(production(), QStringLiteral("12A"), QStringLiteral("ep1")));
    EXPECT_FALSE(sceneWithSceneNumberForScriptRevisionUUID(production(), QStringLiteral("12a"),
                                                           QStringLiteral("r1")));
    EXPECT_FALSE(copyOfCurrentVersionOfScene(production(), QStringLiteral("12a")));
    const auto copy = copyOfCurrentVersionOfScene(production(), QStringLiteral("12A"));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, found);  // a record of its own, outside the cache
}

TEST_F(SceneRepositoryTest, RetireActsWithinTheEpisodeOnly) {
    scene("first", "other", "5", 1);  // another episode, earlier in sort order
    scene("mine", "r1", "5", 2);
    EXPECT_EQ(currentVersionOfScene(production(), QStringLiteral("5"))->sceneUUID(),
              QStringLiteral("first"));
    EXPECT_TRUE(
        retireSceneNumberInEpisodeUUID(production(), QStringLiteral("5"), QStringLiteral("ep1")));
    EXPECT_EQ(file.queryInteger("SELECT CurrentVersionFlag FROM tblScene WHERE SceneUUID = 'mine'"),
              0);
    EXPECT_EQ(
        file.queryInteger("SELECT CurrentVersionFlag FROM tblScene WHERE SceneUUID = 'first'"), 1);
    EXPECT_FALSE(
        retireSceneNumberInEpisodeUUID(production(), QStringLiteral("5"), QStringLiteral("ep1")));
}

TEST_F(SceneRepositoryTest, PreviousVersionWalksBackThroughEarlierRevisions) {
    scene("v1", "r1", "7", 1, 0);
    scene("v3", "r3", "7", 1);
    const auto previous = previousVersionOfSceneThisScriptRevisionUUID(
        production(), QStringLiteral("7"), QStringLiteral("r3"));
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->sceneUUID(), QStringLiteral("v1"));
    EXPECT_FALSE(previousVersionOfSceneThisScriptRevisionUUID(production(), QStringLiteral("7"),
                                                              QStringLiteral("r1")));
    EXPECT_FALSE(previousVersionOfSceneThisScriptRevisionUUID(production(), QStringLiteral("7"),
                                                              QStringLiteral("other")));
}

TEST_F(SceneRepositoryTest, NumbersSortOrdersAndActs) {
    EXPECT_EQ(newSceneSortOrderForEpisodeUUID(production(), QStringLiteral("ep1")), 1);
    scene("a", "r1", "A", 3, 1, "ACT ONE");
    scene("b", "r1", "3B", 1, 1, "ACT TWO");
    scene("c", "r1", "2", 2, 1, "ACT ONE");
    scene("d", "r1", "9", 8, 0, "OLD ACT");
    EXPECT_EQ(highestSceneNumberForEpisode(production(), QStringLiteral("ep1")), 3);
    EXPECT_EQ(newSceneSortOrderForEpisodeUUID(production(), QStringLiteral("ep1")), 4);
    EXPECT_EQ(maxSceneSortOrder(production()), 3);
    QStringList acts{QStringLiteral("ACT TWO")};
    loadActs(production(), acts);
    EXPECT_EQ(acts, (QStringList{QStringLiteral("ACT TWO"), QStringLiteral("ACT ONE")}));
    // Each act once, in the order of the scenes, never one of a deleted or unnamed scene.
    scene("e", "r1", "1", 0, 1, "PROLOGUE");
    scene("f", "r1", "4", 4);
    scene("g", "r1", "5", 5, 1, "CUT ACT");
    file.execute("UPDATE tblScene SET DeletedFlag = 1 WHERE SceneUUID = 'g'");
    acts.clear();
    loadActs(production(), acts);
    EXPECT_EQ(acts, (QStringList{QStringLiteral("PROLOGUE"), QStringLiteral("ACT TWO"),
                                 QStringLiteral("ACT ONE")}));
}

TEST_F(SceneRepositoryTest, EpisodeTextsAndDeletedRows) {
    scene("s", "r1", "1", 1);
    EXPECT_EQ(episodeUUIDForSceneUUID(production(), QStringLiteral("s")), QStringLiteral("ep1"));
    EXPECT_EQ(episodeNumberForSceneUUID(production(), QStringLiteral("s")), QStringLiteral("1"));
    file.execute("UPDATE tblEpisode SET DeletedFlag = 1 WHERE EpisodeUUID = 'ep1'");
    EXPECT_EQ(episodeNumberForSceneUUID(production(), QStringLiteral("s")), QString());
    file.execute("UPDATE tblScene SET DeletedFlag = 1 WHERE SceneUUID = 's'");
    RetainedRecords<Scene> scenes(production());
    retainSceneForSceneUUID(production(), scenes.list(), QStringLiteral("s"));
    EXPECT_TRUE(scenes.empty());
}

// An episode's list: its live current (or earlier) versions in their sort order, each read whole
// from its row, and a scene held already handed out as it stands.
TEST_F(SceneRepositoryTest, AnEpisodesScenesAreItsLiveVersionsInSortOrder) {
    scene("third", "r2", "3", 30, 1, "ACT TWO");
    scene("first", "r1", "1", 10, 1, "ACT ONE");
    scene("second", "r3", "2", 20);
    scene("old", "r1", "2", 5, 0);
    scene("older", "r1", "3", 1, 0);
    scene("gone", "r1", "4", 15);
    scene("elsewhere", "other", "1", 1);
    scene("retracted", "r2", "5", 25);
    file.execute("UPDATE tblScene SET DeletedFlag = 1 WHERE SceneUUID = 'gone'");
    // A scene of a deleted revision is not listed.
    tarvo::test::insertScriptRevision(file, QStringLiteral("r4"), QStringLiteral("ep1"), 4);
    file.execute("UPDATE tblScriptRevision SET DeletedFlag = 1 WHERE ScriptRevisionUUID = 'r4'");
    file.execute("UPDATE tblScene SET ScriptRevisionUUID = 'r4' WHERE SceneUUID = 'retracted'");
    RetainedRecords<Scene> held(production());
    retainSceneForSceneUUID(production(), held.list(), QStringLiteral("second"));
    ASSERT_EQ(held.list().size(), 1u);
    held.list()[0]->setAct(QStringLiteral("CHANGED"));

    RetainedRecords<Scene> current(production());
    retainScenesCurrentForEpisodeUUID(production(), current.list(), QStringLiteral("ep1"));
    QStringList keys;
    for (const auto& scene : current) {
        keys << scene->key();
    }
    EXPECT_EQ(keys, (QStringList{"first", "second", "third"}));
    EXPECT_EQ(current.list()[0]->sceneNumber(), QStringLiteral("1"));
    EXPECT_EQ(current.list()[0]->act(), QStringLiteral("ACT ONE"));
    EXPECT_EQ(current.list()[0]->sortOrder(), 10);
    EXPECT_FALSE(current.list()[0]->isDirty());
    EXPECT_EQ(current.list()[1], held.list()[0]);
    EXPECT_EQ(current.list()[1]->act(), QStringLiteral("CHANGED"));
    EXPECT_EQ(current.list()[2]->scriptRevisionUUID(), QStringLiteral("r2"));

    RetainedRecords<Scene> previous(production());
    retainScenesPreviousForEpisodeUUID(production(), previous.list(), QStringLiteral("ep1"));
    keys.clear();
    for (const auto& scene : previous) {
        keys << scene->key();
    }
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"old", "older"}));
}

// The columns of every current scene are those of the records of retainScenesCurrent, sorted by
// sortScenesByEpisodeSortOrder: deleted scenes and older versions left out, the later episode
// after the earlier whatever its keys, a revision without an episode first.
TEST_F(SceneRepositoryTest, CurrentSceneColumnsAreTheCurrentScenesInEpisodeOrder) {
    EXPECT_TRUE(currentSceneColumnsByEpisodeSortOrder(production()).empty());
    file.execute("UPDATE tblEpisode SET SortOrder = 9 WHERE EpisodeUUID = 'ep1'");
    tarvo::test::insertScriptRevision(file, QStringLiteral("lost"), QStringLiteral("none"), 1);
    scene("b", "r2", "2", 20);
    scene("a", "r1", "", 10);
    scene("c", "other", "1", 30);
    scene("d", "lost", "7", 40);
    scene("old", "r1", "2", 5, 0);
    scene("gone", "r1", "3", 15);
    scene("tie", "other", "4", 30);
    file.execute("UPDATE tblScene SET DeletedFlag = 1 WHERE SceneUUID = 'gone'");

    RetainedRecords<Scene> records(production());
    retainScenesCurrent(production(), records.list());
    sortScenesByEpisodeSortOrder(records.list());
    const std::vector<CurrentSceneColumns> columns =
        currentSceneColumnsByEpisodeSortOrder(production());
    ASSERT_EQ(columns.size(), records.size());
    QStringList keys;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const Scene& record = *records.list()[index];
        keys << columns[index].sceneUUID;
        EXPECT_EQ(columns[index].sceneUUID, record.sceneUUID());
        EXPECT_EQ(columns[index].sceneNumber, record.sceneNumber());
        EXPECT_EQ(columns[index].sortOrder, record.sortOrder());
        EXPECT_EQ(columns[index].scriptRevisionUUID, record.scriptRevisionUUID());
    }
    EXPECT_EQ(keys.front(), QStringLiteral("d"));
    EXPECT_EQ(keys.mid(3), (QStringList{"a", "b"}));
}

TEST_F(SceneRepositoryTest, CharacterTextsInNumberOrder) {
    scene("s", "r1", "1", 1);
    tarvo::test::insertCharacter(file, QStringLiteral("c10"), QStringLiteral("10"),
                                 QStringLiteral("ZED"));
    tarvo::test::insertCharacter(file, QStringLiteral("c2"), QStringLiteral("2"),
                                 QStringLiteral("ANN"));
    tarvo::test::linkCharacter(file, QStringLiteral("l1"), QStringLiteral("s"),
                               QStringLiteral("c10"), 1);
    tarvo::test::linkCharacter(file, QStringLiteral("l2"), QStringLiteral("s"),
                               QStringLiteral("c2"), 2);
    tarvo::test::linkCharacter(file, QStringLiteral("l3"), QStringLiteral("s"),
                               QStringLiteral("gone"), 1);
    EXPECT_EQ(characterNumbersInSceneUUID(production(), QStringLiteral("s")),
              QStringLiteral("2,10"));
    EXPECT_EQ(characterNamesInSceneUUID(production(), QStringLiteral("s")),
              QStringLiteral("2 - ANN, 10 - ZED"));
}

}  // namespace
}  // namespace kestrin
