// Scene and episode deletes on a real, published file: which rows go, under which delete groups
// of the change log, what stays, and that a failure leaves nothing half deleted.

#include "kestrin/scenes/scene_deletion.h"

#include "kestrin/records/episode.h"
#include "support/files/catalogue_files.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::SceneRow;

// Deletes scenes, their strips and whole episodes in a published file, and reads the results from
// the deleted flags and the change log. The helpers store scenes and place a strip on a board, and
// groupOf() finds the delete group under which a record was logged, so that a test can tell what
// was deleted together. Where nothing may change, the tests compare a snapshot of the database
// from before the call with one from after it.
class SceneDeletionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        // The file is marked as published before the first row is stored, so each test's deletes
        // run in that state.
        file.production().setPublishedDate(QStringLiteral("03/01/2024"));
        tarvo::test::insertEpisode(file, QStringLiteral("ep"), QStringLiteral("5"), 5);
        tarvo::test::insertScriptRevision(file, QStringLiteral("r1"), QStringLiteral("ep"), 1);
        tarvo::test::insertScriptRevision(file, QStringLiteral("r2"), QStringLiteral("ep"), 2);
    }

    // The key also serves as the scene number, so scenes with different keys never share a number.
    // The flag for the current version is 1 unless a test wants a scene of an older revision.
    void scene(const char* key, const char* revision, qint64 current = 1) {
        SceneRow row(QString::fromLatin1(key), QString::fromLatin1(revision),
                     QString::fromLatin1(key));
        row.current = current;
        tarvo::test::insertScene(file, row);
    }

    // The delete group of the record's "D" row in the change log; "" without one.
    QString groupOf(const char* table, const QString& key) {
        // Only rows of change type "D" count, so other logged changes to the same record are not
        // mistaken for its deletion.
        return file.queryText(
            "SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType = 'D' AND TableName = ? "
            "AND RecordUUID = ?",
            {QString::fromLatin1(table), key});
    }

    // Runs whatever integer query it is given: the tests use it for single deleted flags and for a
    // count as well.
    qint64 deleted(const char* sql) { return file.queryInteger(sql); }

    // The strip as the only strip of a stripboard's one day.
    void placeOnBoard(const char* strip) {
        file.execute("INSERT INTO tblStripBoard (StripBoardUUID, Title) VALUES ('board', 'Board')");
        file.execute(
            "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID) VALUES "
            "('day', 'board')");
        file.execute(
            "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
            "StripUUID) VALUES ('placed', 'day', ?)",
            {QString::fromLatin1(strip)});
    }

    tarvo::test::ProductionFile file;
};

TEST_F(SceneDeletionTest, EmptyGroupGivesOneGroupForTheSceneAndAnotherForItsEmptiedStrip) {
    scene("s1", "r2");
    scene("s2", "r2");
    tarvo::test::insertCharacter(file, QStringLiteral("c"), QStringLiteral("1"),
                                 QStringLiteral("ANN"));
    tarvo::test::linkCharacter(file, QStringLiteral("link"), QStringLiteral("s1"),
                               QStringLiteral("c"), 1);
    tarvo::test::insertScriptPart(file, QStringLiteral("p1"), QStringLiteral("s1"), 1, 1,
                                  QStringLiteral("INT. ROOM"));
    tarvo::test::insertScriptPart(file, QStringLiteral("p2"), QStringLiteral("s1"), 2, 2,
                                  QStringLiteral("Quiet."));
    // "alone" has no scene but s1 and is emptied by the delete. "shared" still has s2 and must
    // survive. The keys of the link rows are made of strip and scene, as in "alone-s1".
    tarvo::test::insertStripWithScenes(file, QStringLiteral("alone"), {QStringLiteral("s1")});
    tarvo::test::insertStripWithScenes(file, QStringLiteral("shared"),
                                       {QStringLiteral("s1"), QStringLiteral("s2")});
    placeOnBoard("alone");

    // The empty group asks for a new one to be made, and the last argument allows the board to go
    // when it is left empty.
    ASSERT_TRUE(deleteSceneUUIDInDeleteGroupUUIDDeleteStripBoardIfEmpty(
        file.production(), QStringLiteral("s1"), QString(), true));

    const QString sceneGroup = groupOf("tblScene", QStringLiteral("s1"));
    // 36 is the length of a UUID written with hyphens and without braces. The check matters
    // because two missing log rows would both give "" and pass the comparisons below as equal.
    EXPECT_EQ(sceneGroup.size(), 36);
    EXPECT_EQ(groupOf("tblCharacterInScene", QStringLiteral("link")), sceneGroup);
    EXPECT_EQ(groupOf("tblScriptPart", QStringLiteral("p1")), sceneGroup);
    EXPECT_EQ(groupOf("tblScriptPart", QStringLiteral("p2")), sceneGroup);
    EXPECT_EQ(groupOf("tblStripScene", QStringLiteral("alone-s1")), sceneGroup);
    EXPECT_EQ(groupOf("tblStripScene", QStringLiteral("shared-s1")), sceneGroup);

    const QString stripGroup = groupOf("tblStrip", QStringLiteral("alone"));
    EXPECT_EQ(stripGroup.size(), 36);
    // The emptied strip does not go with the scene but under a group of its own, which it shares
    // with its board.
    EXPECT_NE(stripGroup, sceneGroup);
    EXPECT_EQ(groupOf("tblStripBoard", QStringLiteral("board")), stripGroup);
    // "shared" loses its link to s1 only: neither the strip nor its link to s2 is deleted.
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblStrip WHERE StripUUID = 'shared'"), 0);
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblStripScene WHERE StripSceneUUID = 'shared-s2'"),
              0);
    EXPECT_EQ(deleted("SELECT COUNT(*) FROM tblScene WHERE DeletedFlag = 0"), 1);
}

TEST_F(SceneDeletionTest, StripBoardStaysWithoutTheFlagAndGivenGroupIsUsed) {
    scene("s1", "r2");
    tarvo::test::insertStripWithScenes(file, QStringLiteral("alone"), {QStringLiteral("s1")});
    placeOnBoard("alone");
    ASSERT_TRUE(deleteSceneUUIDInDeleteGroupUUIDDeleteStripBoardIfEmpty(
        file.production(), QStringLiteral("s1"), QStringLiteral("given"), false));
    // A group passed in is used as it is for the scene, and no new one is made.
    EXPECT_EQ(groupOf("tblScene", QStringLiteral("s1")), QStringLiteral("given"));
    // The flag concerns the board alone. The emptied strip is deleted either way, and the board
    // stays although nothing is left on it.
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblStrip WHERE StripUUID = 'alone'"), 1);
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblStripBoard WHERE StripBoardUUID = 'board'"), 0);
}

TEST_F(SceneDeletionTest, FailedWriteLeavesTheSceneWhole) {
    scene("s1", "r2");
    tarvo::test::insertScriptPart(file, QStringLiteral("p1"), QStringLiteral("s1"), 1, 2,
                                  QStringLiteral("Quiet."));
    tarvo::test::insertStripWithScenes(file, QStringLiteral("alone"), {QStringLiteral("s1")});
    // The trigger makes SQLite refuse to mark any scene as deleted, so the delete fails at the
    // scene itself, whatever it has already done to paragraphs and strips.
    file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF DeletedFlag ON tblScene BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    // Taken after the trigger is in place, so the delete is the only thing between the two
    // snapshots.
    const QString before = tarvo::test::snapshot(file.database(), DatabaseKind::Production);
    EXPECT_FALSE(deleteSceneUUIDInDeleteGroupUUIDDeleteStripBoardIfEmpty(
        file.production(), QStringLiteral("s1"), QString(), true));
    // The whole content is compared, not only the scene, so a paragraph, strip or log row left
    // behind by the failed call would be noticed too.
    EXPECT_EQ(tarvo::test::snapshot(file.database(), DatabaseKind::Production), before);
}

TEST_F(SceneDeletionTest, StripsOfASceneAlone) {
    scene("s1", "r2");
    scene("s2", "r2");
    scene("lonely", "r2");
    tarvo::test::insertScriptPart(file, QStringLiteral("p1"), QStringLiteral("s1"), 1, 2,
                                  QStringLiteral("Quiet."));
    tarvo::test::insertStripWithScenes(file, QStringLiteral("alone"), {QStringLiteral("s1")});
    tarvo::test::insertStripWithScenes(file, QStringLiteral("shared"),
                                       {QStringLiteral("s1"), QStringLiteral("s2")});
    const QString before = tarvo::test::snapshot(file.database(), DatabaseKind::Production);
    // A scene that is on no strip is a success, not a failure, and nothing is written for it.
    ASSERT_TRUE(deleteStripsForSceneUUID(file.production(), QStringLiteral("lonely")));
    EXPECT_EQ(tarvo::test::snapshot(file.database(), DatabaseKind::Production), before);

    // The same rule as in a scene delete: a strip with no other scene goes, a shared one only
    // loses its link. The scene and its paragraphs stay.
    ASSERT_TRUE(deleteStripsForSceneUUID(file.production(), QStringLiteral("s1")));
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblStrip WHERE StripUUID = 'alone'"), 1);
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblStrip WHERE StripUUID = 'shared'"), 0);
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblStripScene WHERE StripSceneUUID = 'shared-s1'"),
              1);
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblScene WHERE SceneUUID = 's1'"), 0);
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblScriptPart WHERE ScriptPartUUID = 'p1'"), 0);
}

TEST_F(SceneDeletionTest, EpisodeWithTwoRevisionsGoesUnderOneGroup) {
    // This scene belongs to the older revision and is not the current version. The episode takes
    // it all the same, as the check of its group shows.
    scene("old", "r1", 0);
    scene("new", "r2");
    scene("kept", "r2");
    file.execute("UPDATE tblScene SET DeletedFlag = 1 WHERE SceneUUID = 'kept'");
    // This character carries the key of the episode. "series" below carries none and must outlive
    // it.
    tarvo::test::insertCharacter(file, QStringLiteral("c"), QStringLiteral("1"),
                                 QStringLiteral("ANN"), QStringLiteral("ep"));
    tarvo::test::insertCharacter(file, QStringLiteral("series"), QStringLiteral("2"),
                                 QStringLiteral("BOB"));
    // The record is retained over the delete, so the last check also covers an episode that is
    // still held in memory: it may not be found by its key any more.
    auto episode = retainRecordForUUID<Episode>(file.production(), QStringLiteral("ep"));
    ASSERT_TRUE(episode);

    ASSERT_TRUE(deleteEpisode(file.production(), QStringLiteral("ep")));
    const QString group = groupOf("tblEpisode", QStringLiteral("ep"));
    EXPECT_EQ(group.size(), 36);
    EXPECT_EQ(groupOf("tblScriptRevision", QStringLiteral("r1")), group);
    EXPECT_EQ(groupOf("tblScriptRevision", QStringLiteral("r2")), group);
    EXPECT_EQ(groupOf("tblScene", QStringLiteral("old")), group);
    EXPECT_EQ(groupOf("tblScene", QStringLiteral("new")), group);
    const QString characterGroup = groupOf("tblCharacter", QStringLiteral("c"));
    EXPECT_EQ(characterGroup.size(), 36);
    // The episode's characters are deleted under a group apart from the one that holds the
    // episode, its revisions and their scenes.
    EXPECT_NE(characterGroup, group);
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblCharacter WHERE CharacterUUID = 'series'"), 0);
    EXPECT_FALSE(recordForUUID<Episode>(file.production(), QStringLiteral("ep")));
}

TEST_F(SceneDeletionTest, EpisodeDeleteWithEmptyOrUnknownKeyDeletesNothing) {
    scene("s", "r2");
    // The revision has an empty episode key and the character below belongs to no episode. A
    // delete that searched by an empty key could match such rows, so they have to stay untouched.
    file.execute(
        "INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID) VALUES ('loose', "
        "'')");
    tarvo::test::insertCharacter(file, QStringLiteral("series"), QStringLiteral("2"),
                                 QStringLiteral("BOB"));
    const QString before = tarvo::test::snapshot(file.database(), DatabaseKind::Production);
    // An empty key is refused with false. An unknown one counts as done and gives true, and
    // neither changes the file.
    EXPECT_FALSE(deleteEpisode(file.production(), QString()));
    EXPECT_TRUE(deleteEpisode(file.production(), QStringLiteral("no-such-episode")));
    EXPECT_EQ(tarvo::test::snapshot(file.database(), DatabaseKind::Production), before);
}

// An episode row deleted already (by a participant, say) leaves live rows under its key: the
// delete takes them all the same, under one group.
TEST_F(SceneDeletionTest, DeletedEpisodeStillTakesTheRowsThatCarryItsKey) {
    scene("s", "r2");
    tarvo::test::insertCharacter(file, QStringLiteral("c"), QStringLiteral("1"),
                                 QStringLiteral("ANN"), QStringLiteral("ep"));
    // Set by plain SQL, past the delete itself, so the episode alone is gone while its revisions,
    // scenes and character are still live.
    file.execute("UPDATE tblEpisode SET DeletedFlag = 1 WHERE EpisodeUUID = 'ep'");
    ASSERT_TRUE(deleteEpisode(file.production(), QStringLiteral("ep")));
    // The group is read from a revision, since the episode has no log row of its own to read it
    // from.
    const QString group = groupOf("tblScriptRevision", QStringLiteral("r2"));
    EXPECT_EQ(group.size(), 36);
    EXPECT_EQ(groupOf("tblScene", QStringLiteral("s")), group);
    EXPECT_EQ(deleted("SELECT DeletedFlag FROM tblCharacter WHERE CharacterUUID = 'c'"), 1);
    // The episode was already marked as deleted, so this call logs no deletion for it.
    EXPECT_EQ(groupOf("tblEpisode", QStringLiteral("ep")), QString());
}

}  // namespace
}  // namespace kestrin
