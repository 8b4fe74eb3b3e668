// A scene's breakdown list and its shots on a real file: the entries in view order, a character's
// own and the scene's elements in one item, default departments for a scene without any, and the
// scenes and episodes of a day's shots.

#include "kestrin/scenes/scene_breakdown.h"

#include "kestrin/crew/current_user.h"
#include "kestrin/scenes/scene_shots.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/catalogue_files.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::SceneRow;

// Builds the breakdown list of a scene from a production file and a master file, and looks up the
// scenes and episodes behind a day's shots. SetUp prepares both databases and stores the scene
// "s", to which the tests add departments, elements, notes or shots by SQL. The list is a vector
// of variants, and shape() turns it into one string, so that a single comparison covers kinds,
// number and order of the entries. The breakdown tests release the entries they retained, and
// TearDown closes the master database.
class SceneBreakdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        ASSERT_TRUE(master.openConnection(folder.filePath("master.db"), true));
        tarvo::test::createTables(master.database(), DatabaseKind::Master);
        tarvo::test::insertScriptRevision(file, "rev", "ep", 1);
        tarvo::test::insertScene(file, SceneRow("s", "rev", "1", 1));
    }

    void TearDown() override { master.closeDatabase(); }

    // The kinds of the entries, as letters: P placeholder, L link, I item, D department,
    // E element, H notes heading, N note.
    static QString shape(const std::vector<BreakdownEntity>& entities) {
        QString letters;
        for (const auto& entity : entities) {
            // The letter is picked by the position of the held type in the variant, so index 0
            // gives P and index 2 gives I. The string must keep the order of the variant's types:
            // a type added in the middle would shift the letters after it.
            letters += QStringLiteral("PLIDEHN").at(static_cast<qsizetype>(entity.index()));
        }
        return letters;
    }

    // Declared before the master data and therefore destroyed after it, so the folder outlives the
    // database file that was opened in it.
    tarvo::test::TempFolder folder;
    tarvo::test::ProductionFile file;
    MasterData master;
};

TEST_F(SceneBreakdownTest, OwnAndSceneElementsOfACharacterShareOneItem) {
    file.execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder) VALUES "
        "('wardrobe', 'Wardrobe', 1)");
    file.execute(
        "INSERT INTO tblElement (ElementUUID, Title) VALUES ('hat', 'Hat'), ('coat', "
        "'Coat'), ('scarf', 'Scarf')");
    tarvo::test::insertCharacter(file, "ann", "1", "ANN");
    tarvo::test::linkCharacter(file, "link", "s", "ann", 1);
    // Hat and coat belong to the character herself, in any scene. The scarf below is tied to her
    // only through the department section of this scene, so the two sources have to be joined.
    file.execute(
        "INSERT INTO tblCharacterElementDepartment (CharacterElementDepartmentUUID, "
        "CharacterUUID, ElementUUID, DepartmentUUID) VALUES ('own-hat', 'ann', 'hat', "
        "'wardrobe'), ('own-coat', 'ann', 'coat', 'wardrobe')");
    // The StripUUID column takes the scene's key here, which is how the section comes to belong to
    // "s".
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID) "
        "VALUES ('section', 's', 'wardrobe')");
    file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
        "StripDepartmentUUID, ElementUUID, CharacterUUID) VALUES ('scene-scarf', "
        "'section', 'scarf', 'ann')");
    // The note is attached to the department section through EntityUUID, not to the scene.
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note) VALUES ('n', 'section', 'Iron "
        "it')");

    std::vector<BreakdownEntity> entities;
    ASSERT_TRUE(
        retainBreakdownEntitiesForSceneUUID(file.production(), entities, "s", master, "user-1"));
    // Each kind occurs once, in the order placeholder, link, item, department, element, heading,
    // note.
    EXPECT_EQ(shape(entities), QStringLiteral("PLIDEHN"));
    const auto& item = std::get<CharacterSceneDepartment>(entities[2]);
    // The titles are in alphabetical order whatever their source: the hat was inserted before the
    // coat, and the scarf comes from the scene.
    EXPECT_EQ(item.deparmentAndElements, QStringLiteral("Wardrobe: Coat, Hat, Scarf"));
    EXPECT_EQ(item.characterInSceneUUID, QStringLiteral("link"));
    // Only the scarf has a row in the scene's section. Hat and coat are in the item's text but
    // have no such record.
    ASSERT_EQ(item.stripDepartmentElements.size(), 1u);
    EXPECT_EQ(item.stripDepartmentElements.front()->userCount(), 2);  // item and entry
    releaseBreakdownEntities(file.production(), entities);
    EXPECT_TRUE(entities.empty());
}

TEST_F(SceneBreakdownTest, SceneWithoutDepartmentsGetsTheDefaultOnes) {
    // A current user is needed because the sections made below carry that user's department,
    // "mine", as their owner.
    ASSERT_TRUE(setCurrentUserForTarvoSystemUserUUID(
        file.production(), QString::fromLatin1(tarvo::test::ProductionFile::kOwnerUserUUID)));
    file.production().currentUser()->setDepartmentUUID(QStringLiteral("mine"));
    // The title differs from the master's "Property" only in case. The existing row has to be
    // used, not a second department made beside it.
    file.execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder) VALUES ('props', "
        "'PROPERTY', 3)");
    const char* masterDepartment =
        "INSERT INTO tblMasterDepartment (MasterDepartmentUUID, Title, SortOrder, "
        "IncludeInSceneBreakdownFlag) VALUES (?, ?, ?, ?)";
    // Binds each value as text, with parameters counted from 1 while the list is counted from 0.
    // The assertion inside leaves only the lambda, so a failed insert marks the test as failed but
    // does not end it.
    const auto run = [&](const QStringList& values) {
        Statement statement(master.database(), masterDepartment);
        for (int index = 0; index < values.size(); ++index) {
            statement.bindText(index + 1, values[index]);
        }
        ASSERT_EQ(statement.step(), SQLITE_DONE);
    };
    run({"m-hair", "Hair", "2", "1"});
    run({"m-props", "Property", "1", "1"});
    // Its last value, the flag for the scene breakdown, is 0, so Sound must not appear among the
    // defaults.
    run({"m-sound", "Sound", "3", "0"});

    std::vector<BreakdownEntity> entities;
    ASSERT_TRUE(
        retainBreakdownEntitiesForSceneUUID(file.production(), entities, "s", master, "user-1"));
    EXPECT_EQ(shape(entities), QStringLiteral("PDD"));
    // Property stands before Hair as in the master's sort order, 1 before 2, although the
    // production's own row for it has 3.
    EXPECT_EQ(std::get<StripDepartmentPtr>(entities[1])->departmentUUID(), QStringLiteral("props"));
    const auto hair = std::get<StripDepartmentPtr>(entities[2]);
    EXPECT_EQ(hair->stripDepartmentOwnerDepartmentUUID(), QStringLiteral("mine"));
    // The production had no such department, so one was made with the master's title. It has a key
    // of its own, as the inequality below checks.
    EXPECT_EQ(file.queryText("SELECT Title FROM tblDepartment WHERE DepartmentUUID = ?",
                             {hair->departmentUUID()}),
              QStringLiteral("Hair"));
    EXPECT_NE(hair->departmentUUID(), QStringLiteral("m-hair"));
    releaseBreakdownEntities(file.production(), entities);

    // The first call wrote the default sections to the file. The second has to find them there;
    // making them again would give more than two D entries.
    ASSERT_TRUE(
        retainBreakdownEntitiesForSceneUUID(file.production(), entities, "s", master, "user-1"));
    EXPECT_EQ(shape(entities), QStringLiteral("PDD"));  // made once
    releaseBreakdownEntities(file.production(), entities);
}

TEST_F(SceneBreakdownTest, ScenesAndEpisodesOfADaysShots) {
    tarvo::test::insertScene(file, SceneRow("t", "rev", "2", 2));
    tarvo::test::insertScriptRevision(file, "gone", "ep2", 1);
    tarvo::test::insertScene(file, SceneRow("orphan", "gone", "3", 3));
    file.execute("UPDATE tblScriptRevision SET DeletedFlag = 1 WHERE ScriptRevisionUUID = 'gone'");
    // The shot "empty" lies on the day "quiet" and has no scenes, which tests a day that has shots
    // but nothing to list.
    file.execute(
        "INSERT INTO tblShot (ShotUUID, StripBoardDayUUID) VALUES ('shot1', 'day'), "
        "('shot2', 'day'), ('empty', 'quiet')");
    // "t" is linked through both shots, "orphan" once, and the only link of "s" is marked deleted.
    file.execute(
        "INSERT INTO tblShotScene (ShotSceneUUID, ShotUUID, SceneUUID, DeletedFlag) "
        "VALUES ('a', 'shot1', 't', 0), ('b', 'shot1', 'orphan', 0), ('c', 'shot2', 't', "
        "0), ('d', 'shot2', 's', 1)");

    RecordList<Scene> scenes;
    retainScenesForShotsOnStripBoardDayUUID(file.production(), scenes, "day");
    // "t" comes once despite its two links, "orphan" is the second, and "s" is left out because
    // its link is deleted.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]->sceneUUID(), QStringLiteral("t"));
    // The list is passed in still filled. A day without scenes adds nothing to it and does not
    // clear it either.
    retainScenesForShotsOnStripBoardDayUUID(file.production(), scenes, "quiet");
    EXPECT_EQ(scenes.size(), 2u);
    releaseRecords(file.production(), scenes, false);

    const RecordList<Episode> episodes = episodesForStripBoardDayUUID(file.production(), "day");
    ASSERT_EQ(episodes.size(), 2u);
    EXPECT_EQ(episodes[0]->episodeUUID(), QStringLiteral("ep"));
    // Unlike the scene list above, this one keeps a scene twice when two shots link it, so "t"
    // alone accounts for both entries.
    EXPECT_EQ(episodes[0]->scenesForReport().size(), 2u);  // one entry per link
    // The revision of "orphan" is deleted, so no episode can be reached from it. The scene is
    // still reported, under an episode with an empty key.
    EXPECT_EQ(episodes[1]->episodeUUID(), QString());
    EXPECT_TRUE(episodesForStripBoardDayUUID(file.production(), "quiet").empty());

    EXPECT_TRUE(sceneInAnyShotsForSceneUUID(file.production(), "s"));
    EXPECT_FALSE(anyShotsForSceneUUIDExceptShotUUID(file.production(), "s", "other"));
    // "t" is also in shot2, so leaving out shot1 still finds a shot.
    EXPECT_TRUE(anyShotsForSceneUUIDExceptShotUUID(file.production(), "t", "shot1"));
}

}  // namespace
}  // namespace kestrin
