// Tests of moving the shoot days of a date on the stripboard calendar, on real files: plain moves
// of the strips of a day off or onto a day without strips, shifts through the board's days with
// strips carried off days that became days off, and the trim of empty days at the end.

#include "kestrin/strips/shoot_day_moves.h"

#include "calendar_views_fixture.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/call_sheet.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using kestrin::ShootDayMoveResult;
using test::CalendarViewsFixture;

// The moves of kestrin/strips/shoot_day_moves.h, each as one unit of work, committed.
class ShootDayMoves {
public:
    explicit ShootDayMoves(kestrin::Production& production) : m_production(production) {}
    bool canMoveDays(const QStringList& days, const QDate& target) {
        return kestrin::canMoveDays(m_production, days, target);
    }
    bool canMoveStripBoardDayStripUUID(const QString& placement, const QDate& target) {
        return kestrin::canMoveStripBoardDayStripUUID(m_production, placement, target);
    }
    ShootDayMoveResult moveDays(const QStringList& days, const QDate& source, const QDate& target) {
        kestrin::UnitOfWork work(m_production);
        ShootDayMoveResult result = kestrin::moveDays(m_production, days, source, target, work);
        result.written = work.commit() && result.written;
        return result;
    }
    ShootDayMoveResult moveStripBoardDayStripUUID(const QString& placement, const QDate& target) {
        kestrin::UnitOfWork work(m_production);
        ShootDayMoveResult result =
            kestrin::moveStripBoardDayStripUUID(m_production, placement, target, work);
        result.written = work.commit() && result.written;
        return result;
    }

private:
    kestrin::Production& m_production;
};

// Board A's calendar starts on Monday 03/03/2025; the main unit works Monday to Friday.
class ShootDayMovesTest : public ::testing::Test {
protected:
    ShootDayMovesTest() {
        f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("03/03/2025"),
                    QStringLiteral("04/30/2025"), true);
        const qint64 accounting[] = {1, 2, 3, 4, 5, 0, 0, 6};
        for (qint64 number = 1; number <= 8; ++number) {
            days.append(f.day(f.boardA, number, accounting[number - 1]));
        }
    }

    QString put(const QString& title, int dayIndex) {
        const auto strip = f.addStrip(title);
        return f.place(strip->key(), days[dayIndex], 1);
    }
    // The date (phase day number) of the day a strip's placement is on.
    qint64 numberOf(const QString& placement) {
        return f.integer(
            "SELECT d.PhaseDayNumber FROM tblStripBoardDayStrip l JOIN "
            "tblStripBoardDay d ON d.StripBoardDayUUID = l.StripBoardDayUUID WHERE "
            "l.StripBoardDayStripUUID = ?",
            {placement});
    }
    qint64 accountingOf(const QString& day) {
        return f.integer(
            "SELECT AccountingDayNumber FROM tblStripBoardDay WHERE StripBoardDayUUID = ?", {day});
    }
    qint64 phaseDayOf(const QString& day) {
        return f.integer("SELECT PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                         {day});
    }
    static QDate date(int dayOfMarch) { return QDate(2025, 3, dayOfMarch); }

    CalendarViewsFixture f;
    QStringList days;
};

TEST_F(ShootDayMovesTest, AWorkingDayShiftedOntoASaturdayCarriesItsStripsBackToFriday) {
    const QString wednesday = put(QStringLiteral("Wednesday"), 2);
    const QString thursday = put(QStringLiteral("Thursday"), 3);
    const QString friday = put(QStringLiteral("Friday"), 4);
    const QString weekend = put(QStringLiteral("Weekend"), 5);
    ShootDayMoves moves(f.production());
    ASSERT_TRUE(moves.canMoveDays({days[2]}, date(8)));
    const ShootDayMoveResult result = moves.moveDays({days[2]}, date(5), date(8));
    ASSERT_TRUE(result.written);
    EXPECT_TRUE(result.shift);
    EXPECT_FALSE(result.plainMove);

    // The days between slid one date towards Wednesday; the moved day holds Saturday.
    EXPECT_EQ(phaseDayOf(days[3]), 3);
    EXPECT_EQ(phaseDayOf(days[4]), 4);
    EXPECT_EQ(phaseDayOf(days[5]), 5);
    EXPECT_EQ(phaseDayOf(days[2]), 6);
    EXPECT_EQ(accountingOf(days[5]), 5);
    EXPECT_EQ(accountingOf(days[2]), 0);
    EXPECT_EQ(accountingOf(days[7]), 6);
    // Wednesday's strips went to Friday, the working day next to Saturday towards the source;
    // the strips on Saturday stayed on Saturday; the others moved a date earlier with their day.
    EXPECT_EQ(numberOf(wednesday), 5);
    EXPECT_EQ(numberOf(weekend), 6);
    EXPECT_EQ(numberOf(thursday), 3);
    EXPECT_EQ(numberOf(friday), 4);
}

// Strips of two days off in a row each keep their date: they are carried from what each day held
// before any carrying. Carried on as the walk meets them, Saturday's strips would arrive on the
// day now holding Saturday and then be carried on with Sunday's, off their date.
TEST_F(ShootDayMovesTest, StripsOfTwoDaysOffInARowEachKeepTheirDate) {
    const QString wednesday = put(QStringLiteral("Wednesday"), 2);
    const QString saturday = put(QStringLiteral("Saturday"), 5);
    const QString sunday = put(QStringLiteral("Sunday"), 6);
    put(QStringLiteral("Monday"), 7);
    ShootDayMoves moves(f.production());
    const ShootDayMoveResult result = moves.moveDays({days[2]}, date(5), date(10));
    ASSERT_TRUE(result.written);
    ASSERT_TRUE(result.shift);
    EXPECT_EQ(numberOf(saturday), 6);
    EXPECT_EQ(numberOf(sunday), 7);
    EXPECT_EQ(numberOf(wednesday), 8);
}

// The moved day is the one named, found by its key: two days of a board may share a number, and
// the first day with the source date's number would take the other's strips away.
TEST_F(ShootDayMovesTest, TheDayMovedIsTheOneNamedWhenTwoShareADate) {
    const QString twin = f.day(f.boardA, 2, 2);
    const QString first = put(QStringLiteral("First"), 1);
    const QString second = f.place(f.addStrip(QStringLiteral("Second"))->key(), twin, 1);
    ShootDayMoves moves(f.production());
    const auto dayOf = [&](const QString& placement) {
        return f.text(
            "SELECT StripBoardDayUUID FROM tblStripBoardDayStrip WHERE "
            "StripBoardDayStripUUID = ?",
            {placement});
    };
    ASSERT_TRUE(moves.moveDays({twin}, date(4), date(6)).plainMove);
    EXPECT_EQ(dayOf(second), days[3]);
    EXPECT_EQ(dayOf(first), days[1]);
    ASSERT_TRUE(moves.moveDays({days[1]}, date(4), date(7)).plainMove);
    EXPECT_EQ(dayOf(first), days[4]);
    EXPECT_EQ(dayOf(second), days[3]);
}

TEST_F(ShootDayMovesTest, PlainMovesTakeOnlyTheStrips) {
    struct Case {
        const char* name;
        int source;  // index of the dragged day
        int target;  // index of the day on the target date
        bool targetHasStrips;
    };
    const Case cases[] = {
        {"a day off onto a day with strips", 5, 7, true},
        {"a working day onto a day without strips", 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarViewsFixture g;
        g.addPeriod(g.fixturePhaseUUID(), g.mainUnitUUID, QStringLiteral("03/03/2025"),
                    QStringLiteral("04/30/2025"), true);
        QStringList local;
        const qint64 accounting[] = {1, 2, 3, 4, 5, 0, 0, 6};
        for (qint64 number = 1; number <= 8; ++number) {
            local.append(g.day(g.boardA, number, accounting[number - 1]));
        }
        const QString moved =
            g.place(g.addStrip(QStringLiteral("Moved"))->key(), local[c.source], 2);
        if (c.targetHasStrips) {
            g.place(g.addStrip(QStringLiteral("Staying"))->key(), local[c.target], 1);
        }
        ShootDayMoves moves(g.production());
        const ShootDayMoveResult result =
            moves.moveDays({local[c.source]}, date(3 + c.source), date(3 + c.target));
        ASSERT_TRUE(result.written);
        EXPECT_TRUE(result.plainMove);
        EXPECT_FALSE(result.shift);
        EXPECT_EQ(g.text("SELECT StripBoardDayUUID FROM tblStripBoardDayStrip WHERE "
                         "StripBoardDayStripUUID = ?",
                         {moved}),
                  local[c.target]);
        EXPECT_EQ(g.integer("SELECT SortOrder FROM tblStripBoardDayStrip WHERE "
                            "StripBoardDayStripUUID = ?",
                            {moved}),
                  2);
        // No day was renumbered.
        for (int index = 0; index < local.size(); ++index) {
            EXPECT_EQ(g.integer("SELECT PhaseDayNumber FROM tblStripBoardDay WHERE "
                                "StripBoardDayUUID = ?",
                                {local[index]}),
                      index + 1);
        }
    }
}

TEST_F(ShootDayMovesTest, APlainMovePastTheLastDayMakesTheMissingDays) {
    const QString moved = put(QStringLiteral("Moved"), 1);
    ShootDayMoves moves(f.production());
    const ShootDayMoveResult result = moves.moveDays({days[1]}, date(4), date(12));
    ASSERT_TRUE(result.written);
    EXPECT_TRUE(result.plainMove);
    EXPECT_EQ(numberOf(moved), 10);
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = '' "
                        "OR StripBoardDayUUID IS NULL"),
              0);
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                        "DeletedFlag = 0",
                        {f.boardA}),
              10);
}

TEST_F(ShootDayMovesTest, EmptyDaysBeyondTheDurationAreTrimmedUntilADayWithStrips) {
    struct Case {
        const char* name;
        bool stripOnFifthDay;
        bool callSheetOnFifthDay;
        qint64 daysLeft;
    };
    const Case cases[] = {
        {"both empty days go", false, false, 4},
        {"a day with strips stops the trim", true, false, 5},
        // A trimmed day would leave the call sheet that names it (its PDF, approvals and
        // attachments) on a deleted day: paperwork lost from the board.
        {"a day with a call sheet stops the trim", false, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarViewsFixture g;
        kestrin::Calendar calendar;
        calendar.setTitle(QStringLiteral("Short"));
        calendar.setActiveFlag(1);
        calendar.setProductionUUID(g.production().productionUUID());
        ASSERT_TRUE(calendar.insertIntoDatabase(g.production(), true));
        const QString phase = g.addCalendarPhase(calendar.key(), g.productionPhaseUUID,
                                                 QStringLiteral("03/03/2025"), 4);
        g.addPeriod(phase, g.mainUnitUUID, QStringLiteral("03/03/2025"),
                    QStringLiteral("04/30/2025"), true);
        const QString board =
            g.addBoard(QStringLiteral("Short Board"), g.mainUnitUUID, calendar.key());
        QStringList local;
        const qint64 accounting[] = {1, 2, 3, 4, 5, 0};
        for (qint64 number = 1; number <= 6; ++number) {
            local.append(g.day(board, number, accounting[number - 1]));
        }
        for (int index = 0; index < 3; ++index) {
            g.place(g.addStrip(QStringLiteral("S%1").arg(index))->key(), local[index], 1);
        }
        if (c.stripOnFifthDay) {
            g.place(g.addStrip(QStringLiteral("Late"))->key(), local[4], 1);
        }
        if (c.callSheetOnFifthDay) {
            kestrin::CallSheet callSheet;
            callSheet.setStripBoardDayUUID(local[4]);
            ASSERT_TRUE(callSheet.insertIntoDatabase(g.production(), true));
        }
        ShootDayMoves moves(g.production());
        const ShootDayMoveResult result = moves.moveDays({local[0]}, date(3), date(5));
        ASSERT_TRUE(result.written);
        EXPECT_TRUE(result.shift);
        EXPECT_EQ(g.integer("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                            "DeletedFlag = 0",
                            {board}),
                  c.daysLeft);
        EXPECT_EQ(g.integer("SELECT DeletedFlag FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                            {local[5]}),
                  1);
        // The first day is numbered from 1 again.
        EXPECT_EQ(g.integer("SELECT PhaseDayNumber FROM tblStripBoardDay WHERE "
                            "StripBoardDayUUID = ?",
                            {local[1]}),
                  1);
    }
}

TEST_F(ShootDayMovesTest, ANonShootingDayCountsZeroAfterAShift) {
    put(QStringLiteral("Monday"), 0);
    put(QStringLiteral("Wednesday"), 2);
    f.file().execute(
        "UPDATE tblStripBoardDay SET NonShootingDayFlag = 1 WHERE StripBoardDayUUID = ?",
        {days[3]});
    ShootDayMoves moves(f.production());
    const ShootDayMoveResult result = moves.moveDays({days[0]}, date(3), date(5));
    ASSERT_TRUE(result.written);
    ASSERT_TRUE(result.shift);
    EXPECT_EQ(accountingOf(days[3]), 0);
    EXPECT_EQ(accountingOf(days[4]), 4);
}

TEST_F(ShootDayMovesTest, ADayIsNeverMovedBeforeItsPhaseStarts) {
    ShootDayMoves moves(f.production());
    EXPECT_FALSE(moves.canMoveDays({days[0]}, QDate(2025, 3, 2)));
    EXPECT_TRUE(moves.canMoveDays({days[0]}, QDate(2025, 3, 3)));
    EXPECT_TRUE(moves.canMoveDays({}, QDate(2025, 3, 2)));
    EXPECT_FALSE(moves.canMoveStripBoardDayStripUUID(QStringLiteral("nothing"), QDate(2025, 3, 4)));
}

}  // namespace
}  // namespace tarvo
