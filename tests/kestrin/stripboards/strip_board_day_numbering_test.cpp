// Numbering a stripboard's shoot days on a real file, and laying a board out again on a calendar:
// weekends, blocked dates and days not shot count 0; a phase's length appends days and stretches
// the last working-day period; a period with no working weekday ends the appending; re-laying
// keeps every strip, those of former days off included.

#include "kestrin/stripboards/strip_board_day_numbering.h"

#include "board_fixture.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/records/calendar_date_blocked.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/stripboards/strip_board_writes.h"
#include "support/files/refused_writes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;

// Board A of unit-1 in phase-1 on calendar "cal", whose phase starts on Monday 03/04/2024 and runs
// `durationDays`; one Monday-to-Friday period of unit-1 from 03/04/2024 to `toDate`.
class NumberingTest : public ::testing::Test {
protected:
    void useCalendar(qint64 durationDays, const QString& toDate, bool weekdays = true) {
        const auto board = loadRecord<StripBoard>(f.production(), "A");
        board->setCalendarUUID("cal");
        ASSERT_TRUE(board->save());
        f.add<CalendarPhase>("cp", [&](CalendarPhase& phase) {
            phase.setCalendarUUID("cal");
            phase.setPhaseUUID("phase-1");
            phase.setStartDate("03/04/2024");
            phase.setDurationDays(durationDays);
        });
        f.add<UnitCalendar>("uc", [&](UnitCalendar& period) {
            period.setUnitUUID("unit-1");
            period.setCalendarPhaseUUID("cp");
            period.setFromDate("03/04/2024");
            period.setToDate(toDate);
            for (auto set : {&UnitCalendar::setMondayFlag, &UnitCalendar::setTuesdayFlag,
                             &UnitCalendar::setWednesdayFlag, &UnitCalendar::setThursdayFlag,
                             &UnitCalendar::setFridayFlag}) {
                (period.*set)(weekdays ? 1 : 0);
            }
        });
    }
    void days(int count) {
        for (int n = 1; n <= count; ++n) {
            f.day(QStringLiteral("d%1").arg(n), "A", n);
        }
    }
    // "phase/accounting" of every live day, by phase day number.
    QString numbers() {
        return f.file.queryText(
            "SELECT group_concat(PhaseDayNumber || '/' || AccountingDayNumber, ' ') FROM (SELECT "
            "* FROM tblStripBoardDay WHERE StripBoardUUID = 'A' AND DeletedFlag = 0 ORDER BY "
            "PhaseDayNumber)");
    }

    void SetUp() override { f.board("A"); }
    BoardFixture f;
};

TEST_F(NumberingTest, WeekendsBlockedDaysAndDaysNotShotCountNothing) {
    useCalendar(0, "03/31/2024");
    days(11);
    f.add<CalendarDateBlocked>("blocked", [](CalendarDateBlocked& date) {
        date.setUnitCalendarUUID("uc");
        date.setBlockedDate("03/13/2024");  // day 10, the second Wednesday
    });
    const auto notShot = loadRecord<StripBoardDay>(f.production(), "d9");
    notShot->setNonShootingDayFlag(1);
    ASSERT_TRUE(notShot->save());

    ASSERT_TRUE(calculateAccountingDayNumbersForStripBoardUUID(f.production(), "A"));
    EXPECT_EQ(numbers(), "1/1 2/2 3/3 4/4 5/5 6/0 7/0 8/6 9/0 10/0 11/7");
}

TEST_F(NumberingTest, APhaseLengthAppendsDaysAndStretchesTheLastPeriod) {
    useCalendar(10, "03/06/2024");
    days(3);
    ASSERT_TRUE(calculateAccountingDayNumbersForStripBoardUUID(f.production(), "A"));
    EXPECT_EQ(numbers(), "1/1 2/2 3/3 4/4 5/5 6/0 7/0 8/6 9/7 10/8 11/9 12/10");
    EXPECT_EQ(loadRecord<UnitCalendar>(f.production(), "uc")->toDate(), "03/15/2024");

    // A second run adds nothing.
    ASSERT_TRUE(calculateAccountingDayNumbersForStripBoardUUID(f.production(), "A"));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = 'A'"), 12);
}

// The recount after a calendar change, in the caller's unit of work: the boards of the calendar,
// phase and unit are numbered, another unit's board is left alone, and the change is announced
// once, after commit.
TEST_F(NumberingTest, TheRecountOfACalendarsBoardsIsAnnouncedOnceAfterCommit) {
    useCalendar(10, "03/06/2024");
    days(3);
    const auto other = f.board("B", "unit-2");
    other->setCalendarUUID("cal");
    ASSERT_TRUE(other->save());
    f.day("b1", "B", 1, 7);
    tarvo::test::SignalRecorder changed(f.production().changes<CalendarChanges>(),
                                        &CalendarChanges::calendarChanged);

    UnitOfWork work(f.production());
    ASSERT_TRUE(recountStripBoardsOfCalendar(f.production(), "cal", "phase-1", "unit-1", work));
    // A second recount in the same unit changes nothing more and announces nothing more.
    ASSERT_TRUE(recountStripBoardsOfCalendar(f.production(), "cal", "phase-1", "unit-1", work));
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(work.commit());

    EXPECT_EQ(numbers(), "1/1 2/2 3/3 4/4 5/5 6/0 7/0 8/6 9/7 10/8 11/9 12/10");
    EXPECT_EQ(f.count("SELECT AccountingDayNumber FROM tblStripBoardDay WHERE "
                      "StripBoardDayUUID = 'b1'"),
              7);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.firstArguments().front(), QStringLiteral("cal"));
}

// A write refused part-way (the stretch of the period, after three days were saved and one was
// added) leaves the file, the days and the period held in memory as they were, and announces
// nothing.
TEST_F(NumberingTest, ARefusedRecountLeavesTheFileAndTheRecordsInMemoryAsTheyWere) {
    useCalendar(10, "03/06/2024");
    days(3);
    RetainedRecords<StripBoardDay> heldDays(f.production());
    retainStripBoardDaysForStripBoardUUID(f.production(), heldDays.list(), "A");
    RetainedRecords<UnitCalendar> heldPeriods(f.production());
    retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(f.production(), heldPeriods.list(), "cp",
                                                       "unit-1");
    ASSERT_EQ(heldDays.size(), 3u);
    ASSERT_EQ(heldPeriods.size(), 1u);
    const char* trigger =
        "CREATE TRIGGER refuse BEFORE UPDATE OF ToDate ON tblUnitCalendar "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END";
    tarvo::test::forEachRefusedWrite(f.file, trigger, [&] {
        tarvo::test::SignalRecorder changed(f.production().changes<CalendarChanges>(),
                                            &CalendarChanges::calendarChanged);
        UnitOfWork work(f.production());
        const bool recounted =
            recountStripBoardsOfCalendar(f.production(), "cal", "phase-1", QString(), work);
        EXPECT_FALSE(recounted && work.commit());
        work.rollback();
        EXPECT_EQ(numbers(), "1/0 2/0 3/0");
        for (const auto& day : heldDays) {
            EXPECT_EQ(day->accountingDayNumber(), 0);
        }
        EXPECT_EQ(heldPeriods.list().front()->toDate(), "03/06/2024");
        EXPECT_EQ(changed.count(), 0);
    });
}

TEST_F(NumberingTest, APeriodWithoutAWorkingWeekdayEndsTheAppending) {
    useCalendar(10, "03/06/2024", false);
    days(2);
    ASSERT_TRUE(calculateAccountingDayNumbersForStripBoardUUID(f.production(), "A"));
    EXPECT_EQ(numbers(), "1/0 2/0");
}

TEST_F(NumberingTest, WithoutACalendarEveryDayCountsInOrder) {
    f.day("d1", "A", 1);
    f.day("d2", "A", 2, 0, 1);
    f.day("d5", "A", 5);
    ASSERT_TRUE(calculateAccountingDayNumbersForStripBoardUUID(f.production(), "A"));
    EXPECT_EQ(numbers(), "1/1 2/2 5/3");
    ASSERT_TRUE(resetStripBoardUUIDForNewCalendar(f.production(), "A", true));
    EXPECT_EQ(numbers(), "1/1 2/2 3/3");
    EXPECT_EQ(f.count("SELECT SUM(NonShootingDayFlag) FROM tblStripBoardDay"), 0);
}

// Ten days without a calendar, a strip on each, laid onto a five-working-day phase from a Monday:
// the first five lists land on the five working days, the others get days appended after the
// layout, the former days beyond it go, and no strip is lost.
TEST_F(NumberingTest, ReLayingOntoACalendarKeepsEveryStrip) {
    days(10);
    for (int n = 1; n <= 10; ++n) {
        const QString strip = QStringLiteral("s%1").arg(n);
        f.strip(strip, strip);
        f.placement(QStringLiteral("p%1").arg(n), QStringLiteral("d%1").arg(n), strip, 1);
        const auto day = loadRecord<StripBoardDay>(f.production(), QStringLiteral("d%1").arg(n));
        day->setAccountingDayNumber(n);
        ASSERT_TRUE(day->save());
    }
    useCalendar(5, "03/08/2024");
    ASSERT_TRUE(resetStripBoardUUIDForNewCalendar(f.production(), "A", false));

    EXPECT_EQ(numbers(), "1/1 2/2 3/3 4/4 5/5 6/0 7/0 8/0 9/0 10/0");
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip p JOIN tblStripBoardDay d ON "
                      "d.StripBoardDayUUID = p.StripBoardDayUUID WHERE p.DeletedFlag = 0 AND "
                      "d.DeletedFlag = 0 AND d.StripBoardUUID = 'A'"),
              10);
    EXPECT_EQ(f.file.queryText("SELECT d.PhaseDayNumber FROM tblStripBoardDayStrip p JOIN "
                               "tblStripBoardDay d ON d.StripBoardDayUUID = p.StripBoardDayUUID "
                               "WHERE p.StripBoardDayStripUUID = 'p7'"),
              "7");
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = 'A' AND "
                      "DeletedFlag = 1"),
              5);
}

// Re-laying a board on a calendar: the placements of a former day off are soft-deleted, so its
// strip leaves the board for the unscheduled strips, while the strips of the former working days
// move onto the new working days in order and the day left over is deleted.
TEST_F(NumberingTest, ReLayingTakesAFormerDayOffsStripsOffTheBoard) {
    f.day("d1", "A", 1, 1);
    f.day("d2", "A", 2, 0);  // a day off that holds a strip
    f.day("d3", "A", 3, 2);
    for (const char* strip : {"s1", "s2", "s3"}) {
        f.strip(strip, strip);
    }
    f.placement("p1", "d1", "s1", 1);
    f.placement("p2", "d2", "s2", 1);
    f.placement("p3", "d3", "s3", 1);
    useCalendar(2, "03/08/2024");
    ASSERT_TRUE(resetStripBoardUUIDForNewCalendar(f.production(), "A", true));

    EXPECT_EQ(numbers(), "1/1 2/2");
    EXPECT_EQ(f.deletedFlag("tblStripBoardDayStrip", "StripBoardDayStripUUID", "p2"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE DeletedFlag = 1"), 1);
    // The first two working days carry the strips of the two former working days.
    EXPECT_EQ(f.file.queryText("SELECT StripBoardDayUUID FROM tblStripBoardDayStrip WHERE "
                               "StripBoardDayStripUUID = 'p3'"),
              QStringLiteral("d2"));
    EXPECT_EQ(f.count("SELECT SortOrder FROM tblStripBoardDayStrip WHERE StripBoardDayStripUUID = "
                      "'p3'"),
              1);
    EXPECT_EQ(f.deletedFlag("tblStripBoardDay", "StripBoardDayUUID", "d3"), 1);
}

}  // namespace
}  // namespace kestrin
