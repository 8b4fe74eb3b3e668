// Eighths changes on a real file: their order, renumbering within an episode, the delete of a
// revision's changes, and the reset that rebuilds an episode's baseline from its own scenes.

#include "kestrin/scenes/eighths_changed_repository.h"

#include "kestrin/scenes/scene_repository.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::SceneRow;

// Checks the records of eighths changes against a production file that is set up anew for each
// test. The fixture gives episode "ep" the revisions r1 and r3 and episode "ep2" the revision
// "other"; a change names no episode itself and belongs to one through its revision. Tests insert
// rows by SQL, call the repository function and then read back records or raw columns. Deleted
// rows stay in the table with their flag set, so the tests look at the flag and not for a missing
// row.
class EighthsChangedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        tarvo::test::insertScriptRevision(file, "r1", "ep", 1);
        tarvo::test::insertScriptRevision(file, "r3", "ep", 3);
        tarvo::test::insertScriptRevision(file, "other", "ep2", 1);
    }

    // Type and eighths have defaults because most tests care just about the key, number and
    // revision.
    void change(const char* key, const char* number, const char* revision, qint64 type = 1,
                qint64 eighths = 4) {
        file.execute(
            "INSERT INTO tblEighthsChanged (EighthsChangedUUID, SceneNumber, "
            "ScriptRevisionUUID, ChangeType, Eighths) VALUES (?, ?, ?, ?, ?)",
            {key, number, revision, QString::number(type), QString::number(eighths)});
    }

    EighthsChangedPtr record(const char* key) {
        return loadRecord<EighthsChanged>(file.production(), key);
    }

    tarvo::test::ProductionFile file;
};

TEST_F(EighthsChangedTest, OrderBySceneNumberTextThenImportOrder) {
    change("a", "12", "r1");
    change("b", "12", "r3");
    change("c", "10", "r1");
    change("d", "9", "r1");
    // Both have number "12", so the revision decides, and r1 comes before r3.
    EXPECT_EQ(sortBySceneRevision(*record("a"), *record("b")), -1);
    EXPECT_EQ(sortBySceneRevision(*record("b"), *record("a")), 1);
    // Even a record compared with itself gives 1, so the result cannot serve as a test for
    // equality.
    EXPECT_EQ(sortBySceneRevision(*record("a"), *record("a")), 1);
    // Numbers compare as text: "10" comes before "9" because '1' sorts before '9'.
    EXPECT_EQ(sortBySceneRevision(*record("c"), *record("d")), -1);
}

TEST_F(EighthsChangedTest, RenumberingStaysInTheEpisodeAndExactNumber) {
    change("mine", "12A", "r1");
    change("lower", "12a", "r1");
    change("theirs", "12A", "other");
    // "lower" differs in letter case alone and "theirs" belongs to ep2, so "mine" is the one row
    // to change.
    EXPECT_TRUE(updateEighthsChangesForSceneNumberNewSceneNumberInEpisodeUUID(file.production(),
                                                                              "12A", "12B", "ep"));
    EXPECT_EQ(record("mine")->sceneNumber(), QStringLiteral("12B"));
    EXPECT_EQ(record("lower")->sceneNumber(), QStringLiteral("12a"));
    EXPECT_EQ(record("theirs")->sceneNumber(), QStringLiteral("12A"));
}

TEST_F(EighthsChangedTest, RevisionDeleteUsesTheCallersGroup) {
    file.production().setPublishedDate(QStringLiteral("03/01/2024"));
    change("a", "1", "r1");
    change("b", "2", "r3");
    ASSERT_TRUE(deleteEighthsChangedForScriptRevisionUUIDWithDeletedGroupUUID(file.production(),
                                                                              "r1", "group"));
    EXPECT_EQ(record("a")->deletedFlag(), 1);
    EXPECT_EQ(record("b")->deletedFlag(), 0);
    // The logged delete carries the group the caller passed in, which lets one group span several
    // deletes.
    EXPECT_EQ(file.queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE RecordUUID = 'a'"),
              QStringLiteral("group"));
}

TEST_F(EighthsChangedTest, ResetCountsTheEpisodesOwnCurrentScenes) {
    change("stale", "1", "r3", 3, 2);
    SceneRow included("in", "r3", "1", 1);
    included.eighths = 6;
    SceneRow omitted("out", "r3", "2", 2);
    omitted.included = 0;
    omitted.eighths = 3;
    // Not current, yet it shares number "1" with the included scene: counting it would add another
    // row for that number.
    SceneRow older("older", "r1", "1", 1);
    older.current = 0;
    tarvo::test::insertScene(file, included);
    tarvo::test::insertScene(file, omitted);
    tarvo::test::insertScene(file, older);
    tarvo::test::insertScene(file, SceneRow("elsewhere", "other", "7", 1));
    // Scenes held elsewhere in the program do not count.
    RetainedRecords<Scene> everything(file.production());
    // Holds the older scene and the one of ep2 in memory before the reset, so a reset that counted
    // held scenes would give a different result.
    everything.retainAll();

    ASSERT_TRUE(resetEighthsChangesForEpisodeUUID(file.production(), "ep"));
    EXPECT_EQ(record("stale")->deletedFlag(), 1);
    // Scene 1 is included and yields one change of type 1 with its 6 eighths; scene 2 is left out
    // and yields types 1 and 2 with 3 each. All stand under r1, although both scenes belong to r3.
    // The day must be an empty text and not NULL, since a NULL would make the joined row NULL and
    // group_concat would skip it.
    EXPECT_EQ(file.queryText("SELECT group_concat(SceneNumber || ':' || ChangeType || ':' || "
                             "Eighths || ':' || Method || ':' || ScriptRevisionUUID || ':' || "
                             "StripBoardDayUUID) FROM (SELECT * FROM tblEighthsChanged WHERE "
                             "DeletedFlag = 0 ORDER BY SceneNumber, ChangeType)"),
              QStringLiteral("1:1:6:I:r1:,2:1:3:I:r1:,2:2:3:I:r1:"));
    RetainedRecords<EighthsChanged> episodeChanges(file.production());
    retainEighthsChangedsForEpisodeUUID(file.production(), episodeChanges.list(), "ep");
    EXPECT_EQ(episodeChanges.size(), 3u);
}

TEST_F(EighthsChangedTest, ShootDayFinderSkipsDeletedChanges) {
    file.execute(
        "INSERT INTO tblEighthsChanged (EighthsChangedUUID, StripBoardDayUUID, "
        "DeletedFlag) VALUES ('live', 'day', 0), ('gone', 'day', 1)");
    // The two rows differ in key and deleted flag alone, so the flag must be what keeps "gone"
    // out.
    RetainedRecords<EighthsChanged> changes(file.production());
    retainEighthsChangedsForStripBoardDayUUID(file.production(), changes.list(), "day");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front()->key(), QStringLiteral("live"));
}

}  // namespace
}  // namespace kestrin
