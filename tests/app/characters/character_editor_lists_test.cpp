// The character editor's lists: the scenes, in a series under every episode; elements under their
// departments without the links another department owns, and the strip breakdown rows under their
// elements.

#include "app/characters/character_editor_lists.h"
#include "characters_test_file.h"
#include "kestrin/records/scene.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

// Flattens the mixed rows to strings, so one comparison checks both content and order. A
// department becomes its title after D:, and a link its notes, which the test data sets to the
// element's title in lower case.
QStringList texts(const std::vector<CharacterElementRow>& rows) {
    QStringList list;
    for (const auto& row : rows) {
        if (const auto* department = std::get_if<kestrin::DepartmentPtr>(&row)) {
            list << QStringLiteral("D:") + (*department)->title();
        } else {
            // std::get throws if the row holds another type, so a third kind of row added to the
            // variant would fail here and not pass unseen.
            list << std::get<kestrin::CharacterElementDepartmentPtr>(row)->notes();
        }
    }
    return list;
}

// The user's department decides which links are listed: one owned by another department is left
// out, and a department left with no links loses its heading as well.
TEST(CharacterEditorLists, ElementsUnderTheirDepartmentsForTheUsersDepartment) {
    CharactersTestFile test;
    test.addCharacter(QStringLiteral("c"), QStringLiteral("1"), QStringLiteral("ANNA"), QString());
    test.file.execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) "
        "VALUES ('wardrobe', 'Wardrobe', 1, 0), ('props', 'Props', 2, 0)");
    test.file.execute(
        "INSERT INTO tblElement (ElementUUID, Title, DeletedFlag) VALUES "
        "('coat', 'Coat', 0), ('hat', 'Hat', 0), ('cane', 'Cane', 0)");
    // The hat is inserted before the coat and has the lower link key, yet the coat is expected
    // first, so neither of these may set the order. Only the cane's link names an owner, props.
    test.file.execute(
        "INSERT INTO tblCharacterElementDepartment (CharacterElementDepartmentUUID, "
        "CharacterUUID, ElementUUID, DepartmentUUID, Notes, DepartmentOwnerUUID, DeletedFlag) "
        "VALUES ('l1', 'c', 'hat', 'wardrobe', 'hat', '', 0), "
        "('l2', 'c', 'coat', 'wardrobe', 'coat', '', 0), "
        "('l3', 'c', 'cane', 'props', 'cane', 'props', 0)");
    CharacterEditorLists lists(test.production());
    // No department is given, so the cane is hidden, and with it the Props heading, since the cane
    // was its only link.
    lists.refreshElements(QStringLiteral("c"), QString());
    EXPECT_EQ(
        texts(lists.elements()),
        (QStringList{QStringLiteral("D:Wardrobe"), QStringLiteral("coat"), QStringLiteral("hat")}));
    // Refreshing the same object replaces its rows: the result is the five rows below, not these
    // added to the three from before.
    lists.refreshElements(QStringLiteral("c"), QStringLiteral("props"));
    EXPECT_EQ(
        texts(lists.elements()),
        (QStringList{QStringLiteral("D:Wardrobe"), QStringLiteral("coat"), QStringLiteral("hat"),
                     QStringLiteral("D:Props"), QStringLiteral("cane")}));
}

// The rows as "E:<number>" for an episode and the scene's number for a link.
QStringList sceneTexts(kestrin::Production& production,
                       const std::vector<CharacterSceneRow>& rows) {
    QStringList list;
    for (const auto& row : rows) {
        if (const auto* episode = std::get_if<kestrin::EpisodePtr>(&row)) {
            list << QStringLiteral("E:") + (*episode)->episodeNumber();
        } else {
            const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(
                production, std::get<kestrin::CharacterInScenePtr>(row)->sceneUUID());
            // A link whose scene can't be found becomes a question mark, so the comparison fails
            // with a readable list and the null scene is never dereferenced.
            list << (scene ? scene->sceneNumber() : QStringLiteral("?"));
        }
    }
    return list;
}

TEST(CharacterEditorLists, ScenesInSceneOrderAndInASeriesUnderEveryEpisode) {
    // The same data runs through both kinds of production: type 1 lists the scenes alone, type 2
    // is a series and puts them under episode rows.
    for (const qint64 productionType : {1, 2}) {
        // Adds the production type to each failure message, as both passes run the same lines.
        SCOPED_TRACE(productionType);
        CharactersTestFile test(productionType);
        test.addCharacter(QStringLiteral("c"), QStringLiteral("1"), QStringLiteral("ANNA"),
                          QString());
        // Episode 102 sorts first; 101 has the scenes 7 and 3; an old version of 3 is passed.
        insertEpisode(test.file, QStringLiteral("e1"), QStringLiteral("101"), 2);
        insertEpisode(test.file, QStringLiteral("e2"), QStringLiteral("102"), 1);
        // The only script revision belongs to e1, so 102 has no scenes. It is still expected as a
        // row, unlike a department without links.
        insertScriptRevision(test.file, QStringLiteral("r1"), QStringLiteral("e1"), 1);
        // Scene 7 is inserted before scene 3, so the expected 3, 7 can't come from the order of
        // insertion.
        SceneRow seven(QStringLiteral("s7"), QStringLiteral("r1"), QStringLiteral("7"), 7);
        SceneRow three(QStringLiteral("s3"), QStringLiteral("r1"), QStringLiteral("3"), 3);
        SceneRow old(QStringLiteral("s3old"), QStringLiteral("r1"), QStringLiteral("3"), 3);
        // Marks this row as no longer the current version. It shares number 3 with s3 and is
        // linked to the character too, so if it weren't passed over, the list would show 3 twice.
        old.current = 0;
        for (const SceneRow& scene : {seven, three, old}) {
            insertScene(test.file, scene);
            linkCharacter(test.file, QStringLiteral("l") + scene.uuid, scene.uuid,
                          QStringLiteral("c"), 1);
        }
        CharacterEditorLists lists(test.production());
        lists.refreshScenes(QStringLiteral("c"));
        // Episode 102 sorts at 1 and 101 at 2, so the series gives E:102, E:101, 3, 7: the empty
        // episode first, then 101 with its two scenes.
        const QStringList expected =
            productionType == 1 ? QStringList{QStringLiteral("3"), QStringLiteral("7")}
                                : QStringList{QStringLiteral("E:102"), QStringLiteral("E:101"),
                                              QStringLiteral("3"), QStringLiteral("7")};
        EXPECT_EQ(sceneTexts(test.production(), lists.scenes()), expected);
    }
}

}  // namespace
}  // namespace tarvo::test
