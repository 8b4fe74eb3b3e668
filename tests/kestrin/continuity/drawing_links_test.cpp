// The finders of scene lines and scene arrows and their take links: live records only, tested on
// the stored flag, so a link deleted a moment ago is gone while its record is still held.

#include "kestrin/continuity/scene_arrow_repository.h"
#include "kestrin/continuity/scene_line_repository.h"

#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Seeds one live and one deleted line, and one live and one deleted arrow, all in 'scene'. Only
// the live ones have take links, to t1 and t2. The link inserts leave DeletedFlag out, so the
// tests count on the column's default being read as live.
class DrawingLinks : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        // The tables have to exist before the first insert below.
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        file.execute(
            "INSERT INTO tblSceneLine (SceneLineUUID, SceneUUID, DeletedFlag) VALUES "
            "('line', 'scene', 0), ('gone', 'scene', 1)");
        file.execute(
            "INSERT INTO tblSceneLineTake (SceneLineTakeUUID, SceneLineUUID, TakeUUID) VALUES "
            "('l1', 'line', 't1'), ('l2', 'line', 't2')");
        file.execute(
            "INSERT INTO tblSceneArrow (SceneArrowUUID, SceneUUID, DeletedFlag) VALUES "
            "('arrow', 'scene', 0), ('gone-arrow', 'scene', 1)");
        file.execute(
            "INSERT INTO tblSceneArrowTake (SceneArrowTakeUUID, SceneArrowUUID, TakeUUID) VALUES "
            "('r1', 'arrow', 't1'), ('r2', 'arrow', 't2')");
    }

    template <class R>
    static QStringList keys(const RetainedRecords<R>& records) {
        QStringList names;
        for (const auto& record : records) {
            names.append(record->key());
        }
        // Sorting makes the comparison independent of the order in which a finder returns its
        // rows.
        names.sort();
        return names;
    }

    // The production belongs to this file. The tests keep their record lists as locals, so the
    // lists are gone before the fixture and its production are.
    tarvo::test::ProductionFile file;
};

TEST_F(DrawingLinks, ALineByItsKeyJoinsTheListOnceWithOneUse) {
    Production& production = file.production();
    RetainedRecords<SceneLine> lines(production);
    retainSceneLinesForSceneLineUUID(production, lines.list(), QStringLiteral("line"));
    // The second call finds 'line' already in the list and must add neither an entry nor a use.
    // The deleted key and the missing key then add nothing, so size and use count both stay 1.
    retainSceneLinesForSceneLineUUID(production, lines.list(), QStringLiteral("line"));
    retainSceneLinesForSceneLineUUID(production, lines.list(), QStringLiteral("gone"));
    retainSceneLinesForSceneLineUUID(production, lines.list(), QStringLiteral("missing"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->userCount(), 1);

    RetainedRecords<SceneLine> ofScene(production);
    retainSceneLinesForSceneUUID(production, ofScene.list(), QStringLiteral("scene"));
    EXPECT_EQ(keys(ofScene), QStringList{QStringLiteral("line")});
}

TEST_F(DrawingLinks, ALinkDeletedAMomentAgoIsNotFoundWhileItsRecordIsHeld) {
    Production& production = file.production();
    RetainedRecords<SceneLineTake> ofTake(production);
    retainSceneLineTakesForTakeUUID(production, ofTake.list(), QStringLiteral("t1"));
    ASSERT_EQ(ofTake.size(), 1u);
    // ofTake still holds the record of l1 when its row is marked deleted. A finder that took held
    // records without testing their stored flag would return l1 again below.
    ASSERT_TRUE(ofTake.front()->deleteFromDatabaseWithGroupUUID(QString()));
    RetainedRecords<SceneLineTake> ofLine(production);
    retainSceneLineTakesForSceneLineUUID(production, ofLine.list(), QStringLiteral("line"));
    // Both links belong to 'line'. With l1 deleted through take t1, only l2 is left.
    EXPECT_EQ(keys(ofLine), QStringList{QStringLiteral("l2")});

    RetainedRecords<SceneArrowTake> arrowLinks(production);
    retainSceneArrowTakesForSceneArrowUUID(production, arrowLinks.list(), QStringLiteral("arrow"));
    ASSERT_EQ(arrowLinks.size(), 2u);
    ASSERT_TRUE(arrowLinks.front()->deleteFromDatabaseWithGroupUUID(QString()));
    RetainedRecords<SceneArrowTake> again(production);
    retainSceneArrowTakesForSceneArrowUUID(production, again.list(), QStringLiteral("arrow"));
    // Which link came first isn't assumed, so the check is the count alone: two links less the
    // deleted one.
    EXPECT_EQ(again.size(), 1u);
}

TEST_F(DrawingLinks, AScenesArrowsAreItsLiveOnes) {
    RetainedRecords<SceneArrow> arrows(file.production());
    retainSceneArrowsForSceneUUID(file.production(), arrows.list(), QStringLiteral("scene"));
    EXPECT_EQ(keys(arrows), QStringList{QStringLiteral("arrow")});
}

}  // namespace
}  // namespace kestrin
