// The strip shots' rules over a real production file: drops, renumbering, storing and deleting,
// who drags, and row heights.

#include "app/breakdown/strip_shots.h"
#include "support/files/breakdown_test_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Four shots numbered 10, 20, 30 and 40. The gaps make a renumbering to 1, 2, 3 and 4 visible, and
// show when numbers were left alone.
class StripShotsTest : public ::testing::Test {
protected:
    StripShotsTest() {
        strip = file.addStrip(QStringLiteral("1"));
        for (int index = 0; index < 4; ++index) {
            keys.append(file.addShot(strip->stripUUID(), QStringLiteral("Shot %1").arg(index),
                                     (index + 1) * 10));
        }
        shots.setStrip(strip);
    }

    // Joins description and number, so one comparison covers both the order and the numbering held
    // in memory.
    QStringList order() {
        QStringList list;
        for (const auto& shot : shots.shots()) {
            list.append(shot->description() + "=" + QString::number(shot->sortOrder()));
        }
        return list;
    }

    test::BreakdownTestFile file;
    kestrin::StripPtr strip;
    QStringList keys;
    // Initialised from `file`, so it has to stay declared after it.
    StripShots shots{file.production()};
};

TEST_F(StripShotsTest, DroppedShotsLandInPlaceAndAreNumberedOneToN) {
    // The place is counted before the dragged shot is taken out: dropping Shot 0 at 3 puts it
    // before Shot 3, not at the end.
    ASSERT_EQ(shots.dropShots({"StripShot:" + keys[0]}, 3), StripShots::Drop::Moved);
    EXPECT_EQ(order(), QStringList({"Shot 1=1", "Shot 2=2", "Shot 0=3", "Shot 3=4"}));
    ASSERT_EQ(shots.dropShots({"StripShot:" + keys[3]}, 0), StripShots::Drop::Moved);
    EXPECT_EQ(order(), QStringList({"Shot 3=1", "Shot 1=2", "Shot 2=3", "Shot 0=4"}));
    EXPECT_EQ(file.count("SELECT SortOrder FROM tblStripShot WHERE StripShotUUID = ?", {keys[3]}),
              1);
    // Texts naming no shot of the list, or another kind, move nothing.
    EXPECT_EQ(shots.dropShots({QStringLiteral("StripShot:unknown"), QStringLiteral("none")}, 1),
              StripShots::Drop::Unmoved);
    // The key is a real one; the kind in front of it is what rules it out.
    EXPECT_EQ(shots.dropShots({"StripDepartment:" + keys[1]}, 0), StripShots::Drop::Unmoved);
    EXPECT_FALSE(StripShots::acceptsDrop(false, false));
    EXPECT_FALSE(StripShots::acceptsDrop(true, true));
    EXPECT_TRUE(StripShots::acceptsDrop(true, false));
}

TEST_F(StripShotsTest, OnlyTheFileOwnerDrags) {
    EXPECT_TRUE(shots.userMayDrag());
    // The same object must answer differently after the sign-in, so the right may not be
    // remembered.
    file.signInAs(file.addParticipant(QStringLiteral("Kai"), QStringLiteral("Crew")));
    EXPECT_FALSE(shots.userMayDrag());
}

TEST_F(StripShotsTest, ANewShotIsNumberedAfterEveryShotAndADeleteLeavesAGap) {
    const auto other = file.addStrip(QStringLiteral("2"));
    file.addShot(other->stripUUID(), QStringLiteral("elsewhere"), 90);
    auto shot = shots.newShot();
    ASSERT_TRUE(shots.storeShot(shot, QString(), QStringLiteral("New")));
    // The highest number on any strip counts: 90 on the other strip gives 91, where this strip's
    // own 40 would give 41.
    EXPECT_EQ(shot->sortOrder(), 91);
    EXPECT_EQ(shots.shots().back(), shot);
    ASSERT_TRUE(shots.deleteShot(1));
    EXPECT_EQ(order(), QStringList({"Shot 0=10", "Shot 2=30", "Shot 3=40", "New=91"}));
    shots.refreshShots();
    // Reads the list again to prove that the deleted shot does not come back.
    EXPECT_EQ(shots.shots().size(), 4u);
}

TEST(StripShotRowHeight, FollowsTheMeasuredDescription) {
    // The values fit the measured height plus 5, cut to a whole number and at least 20: 12 would
    // give 17 and becomes 20, 40.7 gives 45.
    EXPECT_EQ(stripShotRowHeight(12), 20);
    EXPECT_EQ(stripShotRowHeight(20), 25);
    EXPECT_EQ(stripShotRowHeight(40.7f), 45);
}

}  // namespace
}  // namespace tarvo
