// The links of shots and scenes on a real file with the continuity tables: their order by the
// start of their shots and by ShotOrder, and moving a scene's live links to another scene.

#include "kestrin/continuity/shot_scene_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"

#include "continuity_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;
using tarvo::test::keysOf;

// The tests write shots, takes and scene links into a new continuity file, then either sort the
// loaded links or move them inside a unit of work. Sorting needs the production as well as the
// list, because the start belongs to the linked shot and not to the link. Moved links are read
// back with SQL after the commit.
class ShotSceneLinks : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(file.isOpen()); }
    ContinuityFile file;
};

// "unshot" has no start, so its link comes first in spite of ShotOrder 5. The shot of 09:00
// precedes the one of 15:00, and only between the two links of "late" does ShotOrder decide, 1
// before 2, against the order they were inserted in.
TEST_F(ShotSceneLinks, LinksOrderByTheirShotsStartThenByShotOrder) {
    file.shot({"late", "1"});
    file.shot({"early", "2"});
    file.shot({"unshot", "3"});
    file.filmedTake("late", "late", 1, "camera-a", "2026-03-02 15:00:00");
    file.filmedTake("early", "early", 1, "camera-a", "2026-03-02 09:00:00");
    file.shotScene("late-2", "late", "scene-1", 2);
    file.shotScene("late-1", "late", "scene-2", 1);
    file.shotScene("early-1", "early", "scene-3", 1);
    file.shotScene("unshot-5", "unshot", "scene-4", 5);
    RetainedRecords<ShotScene> links(file.production());
    retainRecordsAll(file.production(), links.list());
    sortShotScenesByShotOrder(file.production(), links.list());
    EXPECT_EQ(keysOf(links.list()),
              (QStringList{QStringLiteral("unshot-5"), QStringLiteral("early-1"),
                           QStringLiteral("late-1"), QStringLiteral("late-2")}));
    // Equal ShotOrder of one shot answers 1 whichever is the receiver.
    const ShotScenePtr late = links[2];
    EXPECT_EQ(sortByShotOrder(file.production(), *late, *late), 1);
}

TEST_F(ShotSceneLinks, MovingAScenesLinksTakesOnlyItsLiveLinks) {
    file.shotScene("live", "shot-1", "old", 1);
    file.shotScene("deleted", "shot-2", "old", 1, 1);
    file.shotScene("elsewhere", "shot-3", "other", 1);
    {
        // The unit of work gets its own scope so that it is committed and gone before the queries
        // below read the table.
        UnitOfWork work(file.production());
        // Moving links to the scene they already have succeeds and leaves them in place, so the
        // second call still finds "live" under "old".
        EXPECT_TRUE(updateShotScenesForOldSceneUUID(file.production(), work, QStringLiteral("old"),
                                                    QStringLiteral("old")));
        EXPECT_TRUE(updateShotScenesForOldSceneUUID(file.production(), work, QStringLiteral("old"),
                                                    QStringLiteral("new")));
        ASSERT_TRUE(work.commit());
    }
    // group_concat joins the keys of all links now on "new", so a wrongly moved "deleted" or
    // "elsewhere" would show up in the text.
    EXPECT_EQ(file.queryText("SELECT group_concat(ShotSceneUUID) FROM tblShotScene WHERE "
                             "SceneUUID = 'new'"),
              QStringLiteral("live"));
    EXPECT_EQ(file.queryText("SELECT SceneUUID FROM tblShotScene WHERE ShotSceneUUID = 'deleted'"),
              QStringLiteral("old"));
}

}  // namespace
}  // namespace kestrin
