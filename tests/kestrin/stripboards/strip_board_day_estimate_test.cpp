// A board's one day cut into shoot days by the strips' durations on a real file: only the first
// strip of a day counts its set-up, a strip that ends at the limit stays, the strips after the
// end-of-day row go along in their order; announced once after the commit, and a refused write
// leaves the file as it was. A shooting day lasts its unit calendar's hours or the default ones.

#include "kestrin/stripboards/strip_board_day_estimate.h"

#include "board_fixture.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;
using tarvo::test::SignalRecorder;

// Day 1 of board A holds s1 (30 set-up, 60), s2 (60), s3 (30 set-up, 60), s4 (60) and, after its
// end-of-day row, s5 (60); a day lasts 150 minutes.
class StripBoardDayEstimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        setSettingValueForKey(f.production(), "Y", QString::fromLatin1(TRIncludeEndOfDayBanner));
        f.board("A");
        f.day("d1", "A", 1, 1);
        for (int n = 1; n <= 5; ++n) {
            const QString key = QStringLiteral("s%1").arg(n);
            f.strip(key, key);
            f.placement(QStringLiteral("p%1").arg(n), "d1", key, n);
        }
        f.file.execute("UPDATE tblStrip SET DurationMinutes = 60");
        f.file.execute(
            "UPDATE tblStrip SET EstimatedSetupMinutes = 30 WHERE StripUUID IN ('s1', 's3')");
        f.file.execute(
            "UPDATE tblStripBoardDayStrip SET AfterEndOfDayBannerFlag = 1 WHERE StripUUID = 's5'");
    }

    // The board's live days in order, each with its strips: "1:s1,s2".
    QStringList days() {
        QStringList listed;
        for (const QString& day :
             f.file
                 .queryText("SELECT GROUP_CONCAT(StripBoardDayUUID, ',') FROM (SELECT "
                            "StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = 'A' "
                            "AND DeletedFlag = 0 ORDER BY PhaseDayNumber)")
                 .split(QLatin1Char(','))) {
            listed.append(
                f.file.queryText(
                    "SELECT PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                    {day}) +
                ":" + f.placedOnDay(day).join(','));
        }
        return listed;
    }

    BoardFixture f;
};

TEST_F(StripBoardDayEstimateTest, EachDayHoldsWhatItsMinutesAllowAndTheNewDaysFollowInOrder) {
    SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                       &StripBoardChanges::stripBoardScheduleChanged);
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(cutDayByDuration(f.production(), "A", "d1", 150.0f, work));
        EXPECT_EQ(spy.count(), 0);
        ASSERT_TRUE(work.commit());
    }
    // s1 opens with 90, s2 ends at 150 and stays; s3 opens day 2 with 90 and takes s4 to 150;
    // s5, after the end-of-day row, opens day 3 there.
    EXPECT_EQ(days(), (QStringList{"1:s1:1,s2:2", "2:s3:1,s4:2", "3:s5:1e"}));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(StripBoardDayEstimateTest, ARefusedWriteLeavesTheFileAsItWasAndIsNotAnnounced) {
    const QStringList before = days();
    f.file.execute("PRAGMA query_only = ON");
    SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                       &StripBoardChanges::stripBoardScheduleChanged);
    UnitOfWork work(f.production());
    EXPECT_FALSE(cutDayByDuration(f.production(), "A", "d1", 150.0f, work) && work.commit());
    work.rollback();
    f.file.execute("PRAGMA query_only = OFF");
    EXPECT_EQ(days(), before);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(StripBoardDayEstimateTest, AShootingDayLastsTheUnitCalendarsHoursOrTheDefaultOnes) {
    setSettingValueForKey(f.production(), "7.5",
                          QString::fromLatin1(TRDefaultStripBoardHoursPerDay));
    EXPECT_FLOAT_EQ(shootingDayMinutes(f.production(), "A"), 450.0f);
    // On a calendar the unit's hours in the board's phase count, and without a unit calendar
    // there are none.
    const auto board = loadRecord<StripBoard>(f.production(), "A");
    board->setCalendarUUID("cal");
    ASSERT_TRUE(board->save());
    f.add<CalendarPhase>("cp", [](CalendarPhase& phase) {
        phase.setCalendarUUID("cal");
        phase.setPhaseUUID("phase-1");
        phase.setStartDate("03/04/2024");
        phase.setDurationDays(10);
    });
    EXPECT_FLOAT_EQ(shootingDayMinutes(f.production(), "A"), 0.0f);
    f.add<UnitCalendar>("uc", [](UnitCalendar& period) {
        period.setUnitUUID("unit-1");
        period.setCalendarPhaseUUID("cp");
        period.setFromDate("03/04/2024");
        period.setToDate("03/15/2024");
        period.setHoursPerDay(10.0f);
    });
    EXPECT_FLOAT_EQ(shootingDayMinutes(f.production(), "A"), 600.0f);
    EXPECT_FLOAT_EQ(shootingDayMinutes(f.production(), "no board"), 0.0f);
}

}  // namespace
}  // namespace kestrin
