// The takes of a scene and of an episode, the circle test of a take and the order of takes by
// their start; the order of cameras by their camera type and the pick-list look-ups it rests on.

#include "kestrin/continuity/camera_repository.h"
#include "kestrin/continuity/continuity_type_lookups.h"
#include "kestrin/continuity/shot_start_order.h"
#include "kestrin/continuity/take_repository.h"
#include "kestrin/core/repository.h"

#include "continuity_rows.h"
#include "support/statement_count.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;
using tarvo::test::keysOf;

// Runs the finders and orderings of takes and cameras against rows written to a ContinuityFile.
// The tests give their rows short readable keys, call a finder or a sort and compare the keys or
// answers that come back. Rows are often added in an order that differs from the expected one, and
// some are flagged deleted, so that neither insertion order nor a forgotten flag check can give
// the right result by chance.
class TakeFinders : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a file that did not open.
    void SetUp() override { ASSERT_TRUE(file.isOpen()); }
    ContinuityFile file;
};

TEST_F(TakeFinders, AllTakesOfASceneComeShotByShotByStartThenByNumber) {
    file.shot({"later", "2"});
    file.shot({"earlier", "1"});
    file.shot({"unlinked", "3"});
    // The last argument runs against the expected result: later has 1 and earlier has 2, yet the
    // takes of earlier come first, so the finder cannot be ordering by that number.
    file.shotScene("l1", "later", "scene-1", 1);
    file.shotScene("l2", "earlier", "scene-1", 2);
    // The trailing 1 marks the link as deleted. Its take is live and has the earliest start given,
    // 09:00, so it would head the list if the flag were ignored.
    file.shotScene("l3", "unlinked", "scene-1", 1, 1);
    file.take("later-2", "later", 2, "2026-03-02 12:00:00");
    file.take("later-1", "later", 1, "2026-03-02 11:00:00");
    file.take("earlier-3", "earlier", 3, "2026-03-02 10:30:00");
    file.take("earlier-1", "earlier", 1, "2026-03-02 10:00:00");
    // Deleted, so the expected keys step from earlier-1 to earlier-3.
    file.take("earlier-2", "earlier", 2, "", 1);
    file.take("unlinked-1", "unlinked", 1, "2026-03-02 09:00:00");
    const RecordList<Take> takes = allTakesForScene(file.production(), QStringLiteral("scene-1"));
    EXPECT_EQ(keysOf(takes), (QStringList{QStringLiteral("earlier-1"), QStringLiteral("earlier-3"),
                                          QStringLiteral("later-1"), QStringLiteral("later-2")}));
    // No use stays counted: nothing of it is left in the cache.
    EXPECT_FALSE(recordForUUID<Take>(file.production(), QStringLiteral("earlier-1")));
    EXPECT_TRUE(allTakesForScene(file.production(), QStringLiteral("scene-9")).empty());
}

TEST_F(TakeFinders, TakesOfAnEpisodeAreTheLiveTakesOfItsLiveShots) {
    file.shot({"in", "1", "Regular", "", "episode-1"});
    // The shot is deleted while its take gone-1 stays live: the take must drop out because of its
    // shot.
    file.shot({"gone", "2", "Regular", "", "episode-1", 0, 1});
    file.shot({"out", "3", "Regular", "", "episode-2"});
    file.take("in-1", "in", 1);
    file.take("in-2", "in", 2, "", 1);
    file.take("gone-1", "gone", 1);
    file.take("out-1", "out", 1);
    RetainedRecords<Take> takes(file.production());
    retainTakesForShotsInEpisodeUUID(file.production(), takes.list(), QStringLiteral("episode-1"));
    EXPECT_EQ(keysOf(takes.list()), QStringList{QStringLiteral("in-1")});
}

TEST_F(TakeFinders, ATakeIsCircledWithoutSettingsOrWithALiveClipStatusCircle) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> clips;  // status, deleted
        bool withSetting;
        bool circled;
    };
    // A take with no camera setting counts as circled. Once it has a setting, it needs a live clip
    // whose status is Circle in exactly that spelling; lower case or a deleted clip does not do.
    const Case cases[] = {
        {"no-settings", {}, false, true},
        {"setting-without-clips", {}, true, false},
        {"circle", {{"Hold", 0}, {"Circle", 0}}, true, true},
        {"lower-case", {{"circle", 0}, {"Active", 0}}, true, false},
        {"deleted-circle", {{"Circle", 1}, {"Hold", 0}}, true, false},
    };
    // Runs on across the cases, since they share one file and clip keys must not repeat: circle
    // makes clip-1 and clip-2, lower-case clip-3 and clip-4.
    int clipNumber = 0;
    for (const Case& c : cases) {
        // Kept in a named array because constData points into it; the bytes of a temporary would
        // be gone after the statement.
        const QByteArray take = QByteArray("take-") + c.name;
        const QByteArray setting = QByteArray("tcs-") + c.name;
        file.take(take.constData(), "shot-1", 1);
        if (c.withSetting) {
            file.takeCameraSetting(setting.constData(), take.constData(), "setting-1");
        }
        for (const auto& [status, deleted] : c.clips) {
            const QByteArray clip = "clip-" + QByteArray::number(++clipNumber);
            file.clip(clip.constData(), setting.constData(), "", status, "", deleted);
        }
        EXPECT_EQ(takeUUIDHasCircle(file.production(), QString::fromLatin1(take)), c.circled)
            << c.name;
    }
}

TEST_F(TakeFinders, TakesByStartPutUnreadableStartsFirst) {
    file.take("noon", "shot-1", 1, "2026-03-02 12:00:00");
    // Has no start at all and must come before 08:00, not after the dated takes.
    file.take("unset", "shot-1", 2);
    file.take("morning", "shot-1", 3, "2026-03-02 08:00:00");
    RetainedRecords<Take> takes(file.production());
    retainRecordsAll(file.production(), takes.list());
    sortTakesByOrderShot(takes.list());
    EXPECT_EQ(keysOf(takes.list()), (QStringList{QStringLiteral("unset"), QStringLiteral("morning"),
                                                 QStringLiteral("noon")}));
    const TakePtr unset = recordForUUID<Take>(file.production(), QStringLiteral("unset"));
    ASSERT_TRUE(unset);
    // Compared with itself, a take without a readable start answers -1 and not 0.
    EXPECT_EQ(sortByOrderShot(*unset, *unset), -1);
}

TEST_F(TakeFinders, CamerasSortByTheirTypesReadingEachTypeOnce) {
    file.cameraType("type-b", "B", 2);
    file.cameraType("type-a", "A", 1);
    file.cameraType("type-gone", "Old", 0, 1);
    for (int index = 0; index < 40; ++index) {
        const QByteArray key = "camera-" + QByteArray::number(index);
        // Odd numbers get type-a and even ones type-b, 20 cameras each, so the types alternate
        // before the sort.
        file.camera(key.constData(), "shot-1", index % 2 ? "type-a" : "type-b");
    }
    RetainedRecords<Camera> cameras(file.production());
    retainCamerasForShotUUID(file.production(), cameras.list(), QStringLiteral("shot-1"));
    ASSERT_EQ(cameras.size(), 40u);
    // Created after the cameras are loaded, so that only the reads made by the sort are counted.
    tarvo::test::StatementCount typeReads(file.database(), "FROM tblCameraType WHERE");
    sortCamerasByCameraTypeSortOrder(file.production(), cameras.list());
    // Forty cameras share two types; a read per camera or per comparison would go far past two.
    EXPECT_LE(typeReads.count(), 2);
    for (size_t index = 0; index < cameras.size(); ++index) {
        EXPECT_EQ(cameras[index]->cameraTypeUUID(),
                  index < 20 ? QStringLiteral("type-a") : QStringLiteral("type-b"));
    }
}

TEST_F(TakeFinders, CameraTypeComparisonCases) {
    file.cameraType("type-1", "One", 1);
    file.cameraType("type-2", "Two", 2);
    file.cameraType("type-2b", "Two too", 2);
    // Its order 0 lies below the others, so if the deleted flag were ignored, type-gone against
    // type-1 would answer -1 instead of 0.
    file.cameraType("type-gone", "Old", 0, 1);
    struct Case {
        const char* receiver;
        const char* other;
        int expected;
    };
    // Equal orders answer 1 both ways; a receiver without a live type answers 0; an other without
    // one counts as order 0.
    const Case cases[] = {{"type-1", "type-2", -1},   {"type-2", "type-1", 1},
                          {"type-2", "type-2b", 1},   {"type-2b", "type-2", 1},
                          {"type-gone", "type-1", 0}, {"", "type-1", 0},
                          {"type-1", "missing", 1}};
    for (const Case& c : cases) {
        // Built in memory without being saved: the comparison needs only the type key of each
        // camera.
        Camera receiver;
        Camera other;
        ASSERT_TRUE(receiver.setCameraTypeUUID(QString::fromLatin1(c.receiver)));
        ASSERT_TRUE(other.setCameraTypeUUID(QString::fromLatin1(c.other)));
        EXPECT_EQ(sortByCameraTypeSortOrder(file.production(), receiver, other), c.expected)
            << c.receiver << " " << c.other;
    }
}

TEST_F(TakeFinders, FirstZoneOfShotLooksIsTheSmallestLiveZoneButAtMostFive) {
    EXPECT_EQ(firstZoneForShootLooks(file.production()), 5);
    // The live zone 7 is capped to 5, and the smaller zone 2 is deleted, so the answer does not
    // move.
    file.execute(
        "INSERT INTO tblShotLookType (ShotLookTypeUUID, Zone, DeletedFlag) VALUES ('a', 7, 0), "
        "('b', 2, 1)");
    EXPECT_EQ(firstZoneForShootLooks(file.production()), 5);
    file.execute("INSERT INTO tblShotLookType (ShotLookTypeUUID, Zone) VALUES ('c', 3)");
    EXPECT_EQ(firstZoneForShootLooks(file.production()), 3);
    // Zone 0 is a real zone and must not be mistaken for having found none.
    file.execute("INSERT INTO tblShotLookType (ShotLookTypeUUID, Zone) VALUES ('d', 0)");
    EXPECT_EQ(firstZoneForShootLooks(file.production()), 0);
}

}  // namespace
}  // namespace kestrin
