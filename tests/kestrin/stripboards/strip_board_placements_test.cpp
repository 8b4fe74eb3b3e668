// Strips put on a board's schedule and taken off it on a real file: a new placement stands at the
// position given and the day numbers its strips as it shows them; a placement taken off leaves
// the day numbered again; each announced once after its commit, and a refused write leaves the
// file as it was.

#include "kestrin/stripboards/strip_board_placements.h"

#include "board_fixture.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;
using tarvo::test::SignalRecorder;

// Board A: day 1 holds s1, s2 (1, 2), day 2 holds s3, s4 (1, 2), h1 stands at the head (1);
// n1 is on no board.
class StripBoardPlacementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.board("A");
        f.day("d1", "A", 1, 1);
        f.day("d2", "A", 2, 2);
        for (const char* strip : {"s1", "s2", "s3", "s4", "h1", "n1"}) {
            f.strip(strip, strip);
        }
        f.placement("p1", "d1", "s1", 1);
        f.placement("p2", "d1", "s2", 2);
        f.placement("p3", "d2", "s3", 1);
        f.placement("p4", "d2", "s4", 2);
        f.placement("ph", "A", "h1", 1);
    }

    StripBoardDayStripPtr place(const DayPosition& to) {
        UnitOfWork work(f.production());
        const StripBoardDayStripPtr placed = placeStrip(f.production(), "A", "n1", to, work);
        if (!placed || !work.commit()) {
            work.rollback();
            return nullptr;
        }
        return placed;
    }

    BoardFixture f;
};

TEST_F(StripBoardPlacementsTest, ANewPlacementStandsAtThePositionGivenAndIsAnnouncedOnce) {
    const struct {
        const char* name;
        DayPosition to;
        const char* day;
        QStringList placed;
    } cases[] = {
        {"position 1 of day 2", {"d2", 1}, "d2", {"s3:1", "n1:2", "s4:3"}},
        {"past the end of day 1", {"d1", 9}, "d1", {"s1:1", "s2:2", "n1:3"}},
        {"first at the head", {"A", 0}, "A", {"n1:1", "h1:2"}},
    };
    for (const auto& placing : cases) {
        SCOPED_TRACE(placing.name);
        bool committed = true;
        SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                           &StripBoardChanges::stripBoardScheduleChanged, [&](const auto&) {
                               committed = sqlite3_get_autocommit(f.file.database()) != 0;
                           });
        const StripBoardDayStripPtr placed = place(placing.to);
        ASSERT_TRUE(placed);
        EXPECT_EQ(f.placedOnDay(placing.day), placing.placed);
        // The placement returned is the one the cache holds.
        EXPECT_EQ(getRecordForUUID<StripBoardDayStrip>(f.production(), placed->key()), placed);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_TRUE(committed);
        UnitOfWork work(f.production());
        ASSERT_TRUE(unplaceStrip(f.production(), "A", "n1", work));
        ASSERT_TRUE(work.commit());
    }
}

TEST_F(StripBoardPlacementsTest, AfterTheEndOfDayRowTheNewPlacementKeepsThatSide) {
    setSettingValueForKey(f.production(), "Y", QString::fromLatin1(TRIncludeEndOfDayBanner));
    ASSERT_TRUE(place({"d1", 0, true}));
    EXPECT_EQ(f.placedOnDay("d1"), (QStringList{"s1:1", "s2:2", "n1:3e"}));
}

TEST_F(StripBoardPlacementsTest, AStripTakenOffLeavesItsDayNumberedAgain) {
    SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                       &StripBoardChanges::stripBoardScheduleChanged);
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(unplaceStrip(f.production(), "A", "s1", work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(f.placedOnDay("d1"), QStringList{"s2:1"});
    EXPECT_EQ(f.deletedFlag("tblStripBoardDayStrip", "StripBoardDayStripUUID", "p1"), 1);
    EXPECT_EQ(spy.count(), 1);
    // A strip the board does not hold changes nothing and is not announced.
    UnitOfWork work(f.production());
    ASSERT_TRUE(unplaceStrip(f.production(), "A", "n1", work));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(StripBoardPlacementsTest, ARefusedWriteLeavesTheFileAsItWas) {
    const QStringList before = f.placedOnDay("d2");
    f.file.execute("PRAGMA query_only = ON");
    SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                       &StripBoardChanges::stripBoardScheduleChanged);
    EXPECT_FALSE(place({"d2", 0}));
    UnitOfWork work(f.production());
    EXPECT_FALSE(unplaceStrip(f.production(), "A", "s3", work) && work.commit());
    work.rollback();
    f.file.execute("PRAGMA query_only = OFF");
    EXPECT_EQ(f.placedOnDay("d2"), before);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = 'n1'"), 0);
    EXPECT_EQ(spy.count(), 0);
    const auto held = getRecordForUUID<StripBoardDayStrip>(f.production(), "p3");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->deletedFlag(), 0);
}

}  // namespace
}  // namespace kestrin
