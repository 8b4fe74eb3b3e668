// Scene shots on a real file: a scene's live shots, their order, and the highest sort order that
// spans every scene of the production.

#include "kestrin/continuity/scene_shot_repository.h"

#include "kestrin/core/merge_sort.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(SceneShotRepository, ScenesShotsInOrderAndTheHighestSortOrderOfEveryScene) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    EXPECT_EQ(maxSceneShotSortOrder(production), 0);
    file.execute(
        "INSERT INTO tblSceneShot (SceneShotUUID, SceneUUID, SortOrder, DeletedFlag) VALUES "
        "('wide', 's1', 2, 0), ('close', 's1', 1, 0), ('gone', 's1', 90, 1), ('other', 's2', 12, "
        "0)");
    EXPECT_EQ(maxSceneShotSortOrder(production), 12);

    RetainedRecords<SceneShot> shots(production);
    retainSceneShotsForSceneUUID(production, shots.list(), QStringLiteral("s1"));
    sortWithComparison(shots.list(), sortBySortOrder);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]->key(), QStringLiteral("close"));
    EXPECT_EQ(shots[1]->key(), QStringLiteral("wide"));
    EXPECT_EQ(sortBySortOrder(*shots[0], *shots[0]), 1);  // never "same"
}

}  // namespace
}  // namespace kestrin
