// The strips of a whole stripboard in one query: its days' strips and its head's, each once, and
// none of another board, of a deleted placement or of a deleted strip.

#include "kestrin/strips/strip_board_strips.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(StripBoardStripsTest, ReadsTheStripsOfTheBoardsDaysAndHeadOnce) {
    StripsFixture f;
    const QString day1 = f.addDay(f.boardA, 1);
    const QString day2 = f.addDay(f.boardA, 2);
    const QString otherDay = f.addDay(f.boardB, 1);
    const StripPtr twice = f.addStrip(QStringLiteral("on two days"));
    f.place(twice->key(), day1, 1);
    f.place(twice->key(), day2, 1);
    f.place(f.addStrip(QStringLiteral("at the head"))->key(), f.boardA, 1);
    f.place(f.addStrip(QStringLiteral("other board"))->key(), otherDay, 1);
    const QString taken = f.place(f.addStrip(QStringLiteral("taken off"))->key(), day1, 2);
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {taken});
    const StripPtr deleted = f.addStrip(QStringLiteral("deleted strip"));
    f.place(deleted->key(), day2, 2);
    ASSERT_TRUE(deleted->deleteFromDatabaseWithGroupUUID(QString()));
    const StripPtr held = f.addStrip(QStringLiteral("held before"));
    f.place(held->key(), day2, 3);

    RetainedRecords<Strip> strips(f.production());
    strips.list().push_back(retainRecordForUUID<Strip>(f.production(), held->key()));
    retainStripsOnStripBoardUUID(f.production(), strips.list(), f.boardA);
    QStringList titles;
    for (const auto& strip : strips) {
        titles << strip->title();
    }
    titles.sort();
    EXPECT_EQ(titles, QStringList({"at the head", "held before", "on two days"}));
}

TEST(StripBoardStripsTest, PlacementsComeWithTheirStripsAndWithoutOneWhoseStripIsGone) {
    StripsFixture f;
    const QString day = f.addDay(f.boardA, 1);
    const QString otherDay = f.addDay(f.boardB, 1);
    const StripPtr placed = f.addStrip(QStringLiteral("placed"));
    const QString onDay = f.place(placed->key(), day, 1);
    const QString atHead = f.place(placed->key(), f.boardA, 1);
    const StripPtr deleted = f.addStrip(QStringLiteral("deleted strip"));
    const QString ofDeleted = f.place(deleted->key(), day, 2);
    ASSERT_TRUE(deleted->deleteFromDatabaseWithGroupUUID(QString()));
    const QString ofMissing = f.place(QStringLiteral("no such strip"), day, 3);
    const QString taken = f.place(f.addStrip(QStringLiteral("taken off"))->key(), day, 4);
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {taken});
    f.place(f.addStrip(QStringLiteral("other board"))->key(), otherDay, 1);

    RetainedRecords<StripBoardDayStrip> placements(f.production());
    RetainedRecords<Strip> strips(f.production());
    retainPlacementsAndStripsOnStripBoardUUID(f.production(), placements.list(), strips.list(),
                                              f.boardA);
    QStringList keys;
    for (const auto& placement : placements) {
        keys << placement->key();
    }
    keys.sort();
    QStringList expected{onDay, atHead, ofDeleted, ofMissing};
    expected.sort();
    EXPECT_EQ(keys, expected);
    ASSERT_EQ(strips.list().size(), 1u);
    EXPECT_EQ(strips.list().front()->title(), QStringLiteral("placed"));
}

TEST(StripBoardStripsTest, SceneKeysOfEachStripInTheOrderOfItsOwnFinder) {
    StripsFixture f;
    const QString day = f.addDay(f.boardA, 1);
    const QString otherDay = f.addDay(f.boardB, 1);
    const StripPtr twoScenes = f.addStrip(QStringLiteral("two scenes"));
    const QString later = f.addScene(QStringLiteral("9"), 2);
    const QString earlier = f.addScene(QStringLiteral("8"), 1);
    f.linkScene(twoScenes->key(), later, 1);
    const QString dropped = f.linkScene(twoScenes->key(), f.addScene(QStringLiteral("7"), 3), 2);
    f.linkScene(twoScenes->key(), earlier, 3);
    f.file().execute("UPDATE tblStripScene SET DeletedFlag = 1 WHERE StripSceneUUID = ?",
                     {dropped});
    f.place(twoScenes->key(), day, 1);
    const StripPtr elsewhere = f.addStrip(QStringLiteral("elsewhere"));
    f.linkScene(elsewhere->key(), earlier, 1);
    f.place(elsewhere->key(), otherDay, 1);

    const QHash<QString, QStringList> scenes =
        sceneUUIDsOfStripsOnStripBoardUUID(f.production(), f.boardA);
    EXPECT_EQ(scenes.size(), 1);
    QStringList own;
    RetainedRecords<StripScene> rows(f.production());
    retainStripScenesForStripUUID(f.production(), rows.list(), twoScenes->key());
    for (const auto& row : rows) {
        own << row->sceneUUID();
    }
    EXPECT_EQ(scenes.value(twoScenes->key()), own);
    EXPECT_EQ(own, QStringList({later, earlier}));
}

}  // namespace
}  // namespace tarvo::test
