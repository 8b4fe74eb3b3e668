// The removal of a day break on a real file: the day's strips join the day above (after its own,
// each side of the end-of-day row kept, or all after it when that day already holds strips
// there) or the head of the board (keeping their numbers); the days are numbered again; the
// change is announced once after the commit, and a refused write leaves file and memory as they
// were.

#include "kestrin/stripboards/strip_board_day_removal.h"

#include "board_fixture.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <memory>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;
using tarvo::test::SignalRecorder;

// Board A with end-of-day rows: day 1 holds a1 (1) and after its end-of-day row e1 (2); day 2
// holds b1, b2 (1, 2); day 3 holds c1 (4) and after its row e3 (5); h1 stands at the head (7).
class StripBoardDayRemovalTest : public ::testing::Test {
protected:
    void SetUp() override { build(); }

    // A new file laid out as above.
    void build() {
        file = std::make_unique<BoardFixture>();
        BoardFixture& f = *file;
        setSettingValueForKey(f.production(), "Y", QString::fromLatin1(TRIncludeEndOfDayBanner));
        f.board("A");
        f.day("d1", "A", 1, 1);
        f.day("d2", "A", 2, 2);
        f.day("d3", "A", 3, 3);
        for (const char* strip : {"a1", "e1", "b1", "b2", "c1", "e3", "h1"}) {
            f.strip(strip, strip);
        }
        f.placement("pa1", "d1", "a1", 1);
        f.placement("pe1", "d1", "e1", 2);
        f.placement("pb1", "d2", "b1", 1);
        f.placement("pb2", "d2", "b2", 2);
        f.placement("pc1", "d3", "c1", 4);
        f.placement("pe3", "d3", "e3", 5);
        f.placement("ph1", "A", "h1", 7);
        f.file.execute(
            "UPDATE tblStripBoardDayStrip SET AfterEndOfDayBannerFlag = 1 WHERE StripUUID IN "
            "('e1', 'e3')");
    }

    BoardFixture& f() { return *file; }

    QStringList onDay(const QString& day) { return f().placedOnDay(day); }
    // The live days of the board as "day#number", in that order.
    QString days() {
        return f().file.queryText(
            "SELECT GROUP_CONCAT(day, ',') FROM (SELECT StripBoardDayUUID || '#' || "
            "PhaseDayNumber AS day FROM tblStripBoardDay WHERE StripBoardUUID = 'A' AND "
            "DeletedFlag = 0 ORDER BY PhaseDayNumber)");
    }
    bool remove(const QString& day, const QString& into) {
        UnitOfWork work(f().production());
        if (!removeDay(f().production(), "A", day, into, work) || !work.commit()) {
            work.rollback();
            return false;
        }
        return true;
    }

    std::unique_ptr<BoardFixture> file;
};

TEST_F(StripBoardDayRemovalTest, TheStripsJoinTheDayAboveOrTheHeadAndTheDaysCountAgain) {
    const struct {
        const char* name;
        const char* day;
        const char* into;
        const char* target;
        QStringList placed;
        const char* days;
    } cases[] = {
        // Day 1 holds e1 after its end-of-day row: every strip of day 2 follows it there.
        {"into a day with strips after its row",
         "d2",
         "d1",
         "d1",
         {"a1:1", "e1:2e", "b1:3e", "b2:4e"},
         "d1#1,d3#2"},
        // Day 2 holds none there: each strip of day 3 keeps its side, after day 2's own.
        {"into a day without", "d3", "d2", "d2", {"b1:1", "b2:2", "c1:3", "e3:4e"}, "d1#1,d2#2"},
        // At the head the strips keep their numbers and stand before any row.
        {"into the head", "d1", "A", "A", {"a1:1", "e1:2", "h1:7"}, "d2#1,d3#2"},
    };
    for (const auto& removal : cases) {
        SCOPED_TRACE(removal.name);
        build();
        SignalRecorder spy(f().production().changes<StripBoardChanges>(),
                           &StripBoardChanges::stripBoardScheduleChanged);
        ASSERT_TRUE(remove(removal.day, removal.into));
        EXPECT_EQ(onDay(removal.target), removal.placed);
        EXPECT_EQ(f().deletedFlag("tblStripBoardDay", "StripBoardDayUUID", removal.day), 1);
        EXPECT_EQ(days(), removal.days);
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(StripBoardDayRemovalTest, ARefusedWriteLeavesTheFileAndTheRecordsAsTheyWere) {
    RetainedRecords<StripBoardDayStrip> placements(f().production());
    retainStripBoardDayStripsForStripBoardUUID(f().production(), placements.list(), "A");
    RetainedRecords<StripBoardDay> held(f().production());
    retainStripBoardDaysForStripBoardUUID(f().production(), held.list(), "A");
    const QStringList before = onDay("d1") + onDay("d2");
    const QString daysBefore = days();
    f().file.execute("PRAGMA query_only = ON");
    SignalRecorder spy(f().production().changes<StripBoardChanges>(),
                       &StripBoardChanges::stripBoardScheduleChanged);
    EXPECT_FALSE(remove("d2", "d1"));
    f().file.execute("PRAGMA query_only = OFF");
    EXPECT_EQ(onDay("d1") + onDay("d2"), before);
    EXPECT_EQ(days(), daysBefore);
    EXPECT_EQ(spy.count(), 0);
    for (const StripBoardDayStripPtr& placement : placements) {
        EXPECT_EQ(placement->stripBoardDayUUID() + ":" + QString::number(placement->sortOrder()) +
                      ":" + QString::number(placement->afterEndOfDayBannerFlag()),
                  f().file.queryText("SELECT StripBoardDayUUID || ':' || SortOrder || ':' || "
                                     "AfterEndOfDayBannerFlag FROM tblStripBoardDayStrip WHERE "
                                     "StripBoardDayStripUUID = ?",
                                     {placement->key()}));
    }
    for (const StripBoardDayPtr& day : held) {
        EXPECT_EQ(day->deletedFlag(), 0);
        EXPECT_EQ(QString::number(day->phaseDayNumber()),
                  f().file.queryText(
                      "SELECT PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                      {day->key()}));
    }
}

TEST_F(StripBoardDayRemovalTest, ADayOfAnotherBoardOrIntoItselfIsRefused) {
    f().board("B");
    f().day("x1", "B", 1, 1);
    EXPECT_FALSE(remove("x1", "d1"));
    EXPECT_FALSE(remove("d1", "d1"));
    EXPECT_EQ(days(), "d1#1,d2#2,d3#3");
}

TEST_F(StripBoardDayRemovalTest, DaysMergeIntoTheFirstClosedByTheLastDaysEndOfDayRow) {
    // b2 is a banner: before a sort it leaves the days, then the days merge, in one unit.
    f().file.execute("UPDATE tblStrip SET StripType = 2 WHERE StripUUID = 'b2'");
    SignalRecorder spy(f().production().changes<StripBoardChanges>(),
                       &StripBoardChanges::stripBoardScheduleChanged);
    {
        UnitOfWork work(f().production());
        ASSERT_TRUE(takeBannersOffDays(f().production(), "A", {"d1", "d2", "d3"}, work));
        ASSERT_TRUE(mergeDays(f().production(), "A", "d1", {"d2", "d3"}, "d3", work));
        EXPECT_EQ(spy.count(), 0);
        ASSERT_TRUE(work.commit());
    }
    // e1 stood after day 1's row, which is gone: only day 3's strips after its row stay there.
    EXPECT_EQ(onDay("d1"), (QStringList{"a1:1", "e1:2", "b1:3", "c1:4", "e3:5e"}));
    EXPECT_EQ(f().deletedFlag("tblStripBoardDayStrip", "StripBoardDayStripUUID", "pb2"), 1);
    EXPECT_EQ(days(), "d1#1");
    EXPECT_EQ(onDay("A"), QStringList{"h1:7"});
    EXPECT_EQ(spy.count(), 1);
}

}  // namespace
}  // namespace kestrin
