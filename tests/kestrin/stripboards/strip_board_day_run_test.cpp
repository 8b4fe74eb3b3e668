// A run of empty days made ahead of a board's strips on a real file: without a calendar a count
// of days, the first included, each counted as worked, and the first day's strips on the last
// one with their numbers and sides; other counts make nothing; announced once after the commit.

#include "kestrin/stripboards/strip_board_day_run.h"

#include "board_fixture.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;
using tarvo::test::SignalRecorder;

TEST(StripBoardDayRunTest, ACountOfDaysTakesTheStripsOfTheFirstDayToTheLast) {
    BoardFixture f;
    f.board("A");
    f.day("d1", "A", 1, 1);
    f.strip("s1", "s1");
    f.strip("s2", "s2");
    f.placement("p1", "d1", "s1", 4);
    f.placement("p2", "d1", "s2", 7);
    const auto days = [&] {
        return f.file.queryText(
            "SELECT GROUP_CONCAT(day, ',') FROM (SELECT PhaseDayNumber || '/' || "
            "AccountingDayNumber AS day FROM tblStripBoardDay WHERE StripBoardUUID = 'A' AND "
            "DeletedFlag = 0 ORDER BY PhaseDayNumber)");
    };
    SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                       &StripBoardChanges::stripBoardScheduleChanged);
    for (const qint64 nothing : {1, -2}) {
        UnitOfWork work(f.production());
        ASSERT_TRUE(insertDayRun(f.production(), "A", "d1", nothing, work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(days(), "1/1");
    EXPECT_EQ(spy.count(), 0);
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(insertDayRun(f.production(), "A", "d1", 3, work));
        EXPECT_EQ(spy.count(), 0);
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(days(), "1/1,2/2,3/3");
    EXPECT_EQ(f.placedOnDay("d1"), QStringList{});
    const QString last = f.file.queryText(
        "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = 'A' AND "
        "PhaseDayNumber = 3");
    EXPECT_EQ(f.placedOnDay(last), (QStringList{"s1:4", "s2:7"}));
    EXPECT_EQ(spy.count(), 1);

    // A refused write makes no day.
    f.file.execute("PRAGMA query_only = ON");
    UnitOfWork work(f.production());
    EXPECT_FALSE(insertDayRun(f.production(), "A", "d1", 2, work) && work.commit());
    work.rollback();
    f.file.execute("PRAGMA query_only = OFF");
    EXPECT_EQ(days(), "1/1,2/2,3/3");
    EXPECT_EQ(spy.count(), 1);
}

}  // namespace
}  // namespace kestrin
