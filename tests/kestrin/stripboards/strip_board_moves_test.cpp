// The moves of a stripboard in data terms on a real file: strips to a place on a day (both sides
// of the end-of-day row, the head), a day to another place with hidden days keeping theirs, the
// trim of the trailing days, the delete of placements whose strip is gone, strips taken to the
// boneyard or deleted; each announced once after its commit, and a write refused part-way (a
// trigger, a read-only connection) leaving the file and the records in memory as they were.

#include "kestrin/stripboards/strip_board_moves.h"

#include "board_fixture.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/strips/strip_changes.h"
#include "support/every_signal.h"
#include "support/files/refused_writes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;
using tarvo::test::EverySignal;
using tarvo::test::SignalRecorder;

// Counts the announcements of board moves and whether each came after the commit (the file out
// of its transaction and showing what `check` asks of it).
class MoveSpy {
public:
    // The slot judges each announcement at the moment it arrives, as a look at the file after the
    // test's commit could not tell whether the signal came too early.
    MoveSpy(BoardFixture& f, std::function<bool()> check) : m_f(f), m_check(std::move(check)) {
        m_connection = QObject::connect(
            &f.production().changes<StripBoardChanges>(),
            &StripBoardChanges::stripBoardScheduleChanged, [this](const QString& stripBoardUUID) {
                ++count;
                board = stripBoardUUID;
                // Once false it stays false, so one early announcement spoils the result even if
                // later ones are in order. The autocommit test is needed beside the check because
                // a connection sees its own uncommitted rows; SQLite reports autocommit as nonzero
                // only outside a transaction. The check runs last, when the file is known to be
                // out of its transaction.
                afterCommit =
                    afterCommit && sqlite3_get_autocommit(m_f.file.database()) != 0 && m_check();
            });
    }
    // The slot captures this and is connected without a receiver object, so Qt would not drop the
    // connection by itself, and a later announcement would reach a spy that no longer exists.
    ~MoveSpy() { QObject::disconnect(m_connection); }
    int count = 0;
    // It starts as true and so says nothing when no announcement came: read it together with
    // count.
    bool afterCommit = true;
    QString board;

private:
    // Held by reference: the fixture must outlive the spy.
    BoardFixture& m_f;
    std::function<bool()> m_check;
    QMetaObject::Connection m_connection;
};

// Board A: day 1 holds s1, s2, s3 (1, 2, 3), day 2 holds s4, s5 (1, 2), day 3 holds s6 (5), and
// s7 stands at the head of the board.
class StripBoardMovesTest : public ::testing::Test {
protected:
    // The digit in each day key is the day's number at the start. The tests lean on this when they
    // compare or reset numbers with SUBSTR(StripBoardDayUUID, 2), so a new day here should keep to
    // the pattern.
    void SetUp() override {
        f.board("A");
        f.day("d1", "A", 1, 1);
        f.day("d2", "A", 2, 2);
        f.day("d3", "A", 3, 3);
        for (int n = 1; n <= 7; ++n) {
            f.strip(QStringLiteral("s%1").arg(n), QStringLiteral("S%1").arg(n));
        }
        f.placement("p1", "d1", "s1", 1);
        f.placement("p2", "d1", "s2", 2);
        f.placement("p3", "d1", "s3", 3);
        f.placement("p4", "d2", "s4", 1);
        f.placement("p5", "d2", "s5", 2);
        // The number 5 on a day with one strip is deliberate for the checks below: a renumbering
        // of the whole board turns it into 1, which shows that days outside a move are numbered
        // too.
        f.placement("p6", "d3", "s6", 5);
        // A placement at the head carries the board's key where the others carry a day's key, so
        // the head can be read and filled like a day.
        f.placement("p7", "A", "s7", 1);
    }

    // Entries read "strip:number", with an "e" at the end for a strip after the end-of-day row, as
    // in "s7:3e".
    QStringList onDay(const QString& day) { return f.placedOnDay(day); }
    // Every placement and day of the board as the file holds them.
    QStringList board() {
        // A text picture for comparing before and after, with entries such as "d1=s1:1,s2:2,s3:3"
        // for the strips and "d1#1/1" for the phase and accounting numbers. It is read from the
        // file and not from records, so records in memory need a check of their own.
        QStringList all;
        for (const char* day : {"A", "d1", "d2", "d3"}) {
            all.append(QString::fromLatin1(day) + "=" + onDay(day).join(','));
        }
        for (const char* day : {"d1", "d2", "d3"}) {
            all.append(QStringLiteral("%1#%2/%3")
                           .arg(day)
                           .arg(f.count("SELECT PhaseDayNumber FROM tblStripBoardDay WHERE "
                                        "StripBoardDayUUID = ?",
                                        {day}))
                           .arg(f.count("SELECT AccountingDayNumber FROM tblStripBoardDay WHERE "
                                        "StripBoardDayUUID = ? AND DeletedFlag = 0",
                                        {day})));
        }
        return all;
    }
    // Index 0 is the top of the day. The commit is tried whatever moveStrips returned, as it
    // stands first in the condition; the result is true only when both succeeded.
    bool moveS2ToDay2() {
        UnitOfWork work(f.production());
        const bool moved = moveStrips(f.production(), "A", {"s2"}, DayPosition{"d2", 0}, work);
        return work.commit() && moved;
    }

    BoardFixture f;
};

TEST_F(StripBoardMovesTest, StripMovedToTheTopOfDayTwoIsFirstThereAndEveryDayNumbersAsShown) {
    // The check reads day 2 while the signal is being delivered, so a listener that reloads the
    // board at that point is sure to find the move in the file.
    MoveSpy spy(f, [&] { return onDay("d2").value(0) == "s2:1"; });
    ASSERT_TRUE(moveS2ToDay2());
    EXPECT_EQ(onDay("d1"), (QStringList{"s1:1", "s3:2"}));
    EXPECT_EQ(onDay("d2"), (QStringList{"s2:1", "s4:2", "s5:3"}));
    // A day the move did not reach is numbered as it shows too; the head keeps its numbers.
    EXPECT_EQ(onDay("d3"), (QStringList{"s6:1"}));
    EXPECT_EQ(onDay("A"), (QStringList{"s7:1"}));
    // Moving strips must not touch the days: each of the three still has the number in its key and
    // none is deleted.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = 'A' AND "
                      "PhaseDayNumber = SUBSTR(StripBoardDayUUID, 2) AND DeletedFlag = 0"),
              3);
    EXPECT_EQ(spy.count, 1);
    EXPECT_TRUE(spy.afterCommit);
    EXPECT_EQ(spy.board, "A");
}

TEST_F(StripBoardMovesTest, TwoStripsPastedAtPositionOneOfDayTwoLandThereInTheOrderCut) {
    // Position 1 is the second place: between s4 and s5, s3 comes to stand at number 2.
    MoveSpy spy(f, [&] { return onDay("d2").value(1) == "s3:2"; });
    {
        UnitOfWork work(f.production());
        // The keys are given as s3, s1, against their order on day 1. Day 2 becomes s4, s3, s1,
        // s5, so the order of the list decides and not the old numbers.
        ASSERT_TRUE(moveStrips(f.production(), "A", {"s3", "s1"}, DayPosition{"d2", 1}, work));
        // The writes are done but not committed; an announcement here would have views read a
        // state that can still be rolled back.
        EXPECT_EQ(spy.count, 0);
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(onDay("d1"), QStringList{"s2:1"});
    EXPECT_EQ(onDay("d2"), (QStringList{"s4:1", "s3:2", "s1:3", "s5:4"}));
    EXPECT_EQ(onDay("d3"), QStringList{"s6:1"});
    EXPECT_EQ(spy.count, 1);
    EXPECT_TRUE(spy.afterCommit);
}

TEST_F(StripBoardMovesTest, AWriteRefusedPartWayLeavesTheFileAndTheRecordsAsTheyWere) {
    // The two failures strike at different points. The read-only connection refuses the first
    // write, while the trigger lets s2 and s4 be written (1 and 2) before s5 gets 3. RAISE(ABORT)
    // undoes only its own statement, so the earlier writes stay in the open transaction until the
    // unit takes them back.
    const struct {
        const char* name;
        const char* sql;
    } failures[] = {
        // The last write of the move: s5 renumbered to 3.
        {"trigger",
         "CREATE TRIGGER refuse BEFORE UPDATE OF SortOrder ON tblStripBoardDayStrip WHEN "
         "NEW.StripUUID = 's5' AND NEW.SortOrder = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END"},
        {"read-only", "PRAGMA query_only = ON"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        // What a view holds: every placement and day of the board, in memory.
        RetainedRecords<StripBoardDayStrip> placements(f.production());
        // The records are retained before the move, so they are live in memory while it fails and
        // would show any value the move left behind in them.
        retainStripBoardDayStripsForStripBoardUUID(f.production(), placements.list(), "A");
        RetainedRecords<StripBoardDay> days(f.production());
        retainStripBoardDaysForStripBoardUUID(f.production(), days.list(), "A");
        const QStringList before = board();
        f.file.execute(failure.sql);
        MoveSpy spy(f, [] { return true; });

        EXPECT_FALSE(moveS2ToDay2());
        f.file.execute("PRAGMA query_only = OFF");
        f.file.execute("DROP TRIGGER IF EXISTS refuse");
        EXPECT_EQ(board(), before);
        EXPECT_EQ(spy.count, 0);
        // The board's text above proves the file only. Here each record in memory must agree with
        // its row, as in "d1:2" for p2; a record left at "d2:1" would have a view show a move that
        // did not happen.
        for (const StripBoardDayStripPtr& placement : placements) {
            const QString stored = f.file.queryText(
                "SELECT StripBoardDayUUID || ':' || SortOrder FROM "
                "tblStripBoardDayStrip WHERE StripBoardDayStripUUID = ?",
                {placement->key()});
            EXPECT_EQ(
                placement->stripBoardDayUUID() + ":" + QString::number(placement->sortOrder()),
                stored)
                << placement->key().toStdString();
        }
    }
}

TEST_F(StripBoardMovesTest, StripsLandInTheOrderGivenOnEitherSideOfTheEndOfDayRow) {
    // With the setting on, a day has two sides, before and after its end-of-day row, and an index
    // counts within one side.
    setSettingValueForKey(f.production(), "Y", QString::fromLatin1(TRIncludeEndOfDayBanner));
    // Shares the number 1 with s4, but the flag set below puts it on the other side, so the two do
    // not compete for a place.
    f.placement("p8", "d2", "s8", 1);
    f.file.execute(
        "UPDATE tblStripBoardDayStrip SET AfterEndOfDayBannerFlag = 1 WHERE "
        "StripBoardDayStripUUID = 'p8'");
    f.strip("s8", "S8");
    {
        UnitOfWork work(f.production());
        // Index 0 after the end-of-day row of day 2, the head's s7 and day 3's s6 in that order.
        ASSERT_TRUE(
            moveStrips(f.production(), "A", {"s7", "s6"}, DayPosition{"d2", 0, true}, work));
        ASSERT_TRUE(work.commit());
    }
    // One count runs through both sides: s4 and s5 take 1 and 2, then the strips after the row go
    // on with 3, 4 and 5. Index 0 after the row puts s7 and s6 ahead of s8.
    EXPECT_EQ(onDay("d2"), (QStringList{"s4:1", "s5:2", "s7:3e", "s6:4e", "s8:5e"}));
    EXPECT_EQ(onDay("d3"), QStringList{});
    EXPECT_EQ(onDay("A"), QStringList{});
    {
        // Past the end of a side: its last place; to the head, on its one side.
        UnitOfWork work(f.production());
        // Two moves share one unit, and the second works on what the first left. Index 9 is past
        // the two strips before the row, so s1 follows s5 as number 3 and does not slip over to
        // the other side.
        ASSERT_TRUE(moveStrips(f.production(), "A", {"s1"}, DayPosition{"d2", 9}, work));
        // The head has no end-of-day row: although the position asks for the far side, s8 is
        // stored without the flag, as "s8:1" below shows.
        ASSERT_TRUE(moveStrips(f.production(), "A", {"s8"}, DayPosition{"A", 0, true}, work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(onDay("d2"), (QStringList{"s4:1", "s5:2", "s1:3", "s7:4e", "s6:5e"}));
    EXPECT_EQ(onDay("A"), QStringList{"s8:1"});
}

TEST_F(StripBoardMovesTest, StripsWithoutAPlacementOnTheBoardArePassedOver) {
    f.board("B");
    f.day("b1", "B", 1, 1);
    f.placement("pb", "b1", "s1", 1);
    UnitOfWork work(f.production());
    // s2 is placed on board A only, so it is skipped and the move still succeeds. s1 is on both
    // boards, and only its placement on board B is dealt with.
    ASSERT_TRUE(moveStrips(f.production(), "B", {"s2", "s1"}, DayPosition{"b1", 0}, work));
    ASSERT_TRUE(work.commit());
    // Board A keeps its order and numbers: a strip shared by two boards is moved on the board
    // named in the call.
    EXPECT_EQ(onDay("d1"), (QStringList{"s1:1", "s2:2", "s3:3"}));
    EXPECT_EQ(onDay("b1"), QStringList{"s1:1"});
}

TEST_F(StripBoardMovesTest, DayMovesAmongTheListedDaysAndHiddenDaysKeepTheirPlaces) {
    // Stands for a view that hides day 2. The predicate gets each day and returns true for those
    // that are listed.
    const ListedDay withoutDay2 = [](const StripBoardDay& day) {
        return day.stripBoardDayUUID() != "d2";
    };
    const struct {
        const char* name;
        QString day;
        // The day to go ahead of; an empty key means the end of the list.
        QString before;
        // A null predicate lists all days.
        ListedDay listed;
        // Given by key and not by position: {"2", "3", "1"} means the days now run d3, d1, d2.
        // With day 2 hidden, d3 and d1 swap the places 1 and 3 between them and d2 keeps 2, giving
        // {"3", "2", "1"}.
        QStringList numbers;  // d1, d2, d3
    } cases[] = {
        {"up, all listed", "d3", "d1", nullptr, {"2", "3", "1"}},
        {"down to the end", "d1", "", nullptr, {"3", "1", "2"}},
        {"hidden day 2 keeps its place", "d3", "d1", withoutDay2, {"3", "2", "1"}},
        {"above itself", "d2", "d2", nullptr, {"1", "2", "3"}},
        {"a hidden day does not move", "d2", "d1", withoutDay2, {"1", "2", "3"}},
    };
    for (const auto& move : cases) {
        SCOPED_TRACE(move.name);
        // Every round starts from 1, 2, 3. This SQL goes past the records, so a record kept from
        // the round before would still hold its moved number if it were not loaded again below.
        f.file.execute(
            "UPDATE tblStripBoardDay SET PhaseDayNumber = SUBSTR(StripBoardDayUUID, "
            "2), AccountingDayNumber = SUBSTR(StripBoardDayUUID, 2)");
        // The records the cache may hold follow the file again.
        for (const char* key : {"d1", "d2", "d3"}) {
            if (const auto day = getRecordForUUID<StripBoardDay>(f.production(), key)) {
                day->loadFromPrimaryKey(key, f.production());
            }
        }
        // The rounds that leave the days in place still succeed but must announce nothing, so
        // views are not reloaded for a move without effect.
        const bool moves = move.numbers != QStringList{"1", "2", "3"};
        MoveSpy spy(f, [] { return true; });
        UnitOfWork work(f.production());
        ASSERT_TRUE(moveDay(f.production(), "A", move.day, move.before, move.listed, work));
        ASSERT_TRUE(work.commit());
        QStringList numbers;
        for (const char* key : {"d1", "d2", "d3"}) {
            numbers.append(f.file.queryText(
                "SELECT PhaseDayNumber || '/' || AccountingDayNumber FROM tblStripBoardDay WHERE "
                "StripBoardDayUUID = ?",
                {key}));
        }
        QStringList expected;
        // The accounting number follows the phase number in these rounds, so each day is expected
        // as a pair such as "3/3".
        for (const QString& number : move.numbers) {
            expected.append(number + "/" + number);
        }
        EXPECT_EQ(numbers, expected);
        EXPECT_EQ(spy.count, moves ? 1 : 0);
    }
}

TEST_F(StripBoardMovesTest, DaysAheadOfTheFirstNumberedDayKeepTheirNumbers) {
    f.day("d0", "A", 0, 0);
    UnitOfWork work(f.production());
    // The list is the full new order of the days and not only those that change.
    ASSERT_TRUE(renumberPhaseDays(f.production(), "A", {"d0", "d3", "d1", "d2"}, work));
    ASSERT_TRUE(work.commit());
    // d0 keeps 0 though it is listed first; the days after it count from 1.
    const QStringList expected{"d0=0", "d3=1", "d1=2", "d2=3"};
    // Each entry is both the key to look up and the answer: "d3=1" gives the key d3, and the text
    // rebuilt from the file must equal the whole entry.
    for (const QString& day : expected) {
        const QString key = day.section(QLatin1Char('='), 0, 0);
        EXPECT_EQ(key + "=" +
                      f.file.queryText("SELECT PhaseDayNumber FROM tblStripBoardDay WHERE "
                                       "StripBoardDayUUID = ?",
                                       {key}),
                  day);
    }
}

TEST_F(StripBoardMovesTest, TrailingEmptyListedDaysGoUpToOneThatHoldsStrips) {
    f.day("d4", "A", 4, 4);
    f.day("d5", "A", 5, 5);
    f.day("d6", "A", 6, 6);
    f.placement("p9", "d5", "s1", 9);
    // Only the placement is deleted, which leaves day 3 without live strips. From here days 3, 4
    // and 6 are empty and day 5 holds s1.
    f.file.execute("UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripUUID = 's6'");
    UnitOfWork work(f.production());
    // d6 is not listed: it stays, and d5 holds a strip, so the trim ends there.
    const ListedDay listed = [](const StripBoardDay& day) {
        return day.stripBoardDayUUID() != "d6";
    };
    // The trim works back from the end. It passes over d6, meets s1 on d5 and stops, so the empty
    // d4 stays: an empty day with a filled day after it is not a trailing one.
    ASSERT_TRUE(removeUnusedDaysAtEndOfStripBoard(f.production(), "A", listed, work));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(f.deletedFlag("tblStripBoardDay", "StripBoardDayUUID", "d6"), 0);
    EXPECT_EQ(f.deletedFlag("tblStripBoardDay", "StripBoardDayUUID", "d4"), 0);
    // The day is named as well because s1 also stands on day 1, and that placement must stay.
    f.file.execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripUUID = 's1' AND "
        "StripBoardDayUUID = 'd5'");
    // A second unit, as the first is already committed. With d5 empty the trim now takes d5, d4
    // and d3 and stops at d2, which holds s4 and s5.
    UnitOfWork again(f.production());
    ASSERT_TRUE(removeUnusedDaysAtEndOfStripBoard(f.production(), "A", listed, again));
    ASSERT_TRUE(again.commit());
    for (const char* day : {"d3", "d4", "d5"}) {
        EXPECT_EQ(f.deletedFlag("tblStripBoardDay", "StripBoardDayUUID", day), 1) << day;
    }
    EXPECT_EQ(f.deletedFlag("tblStripBoardDay", "StripBoardDayUUID", "d6"), 0);
    EXPECT_EQ(f.deletedFlag("tblStripBoardDay", "StripBoardDayUUID", "d2"), 0);
}

TEST_F(StripBoardMovesTest, PlacementsWhoseStripIsGoneAreDeletedOnceAndAnnounced) {
    // No strip record exists for either key. One placement is on a day and the other at the head,
    // so both places are covered.
    f.placement("gone", "d2", "no-such-strip", 3);
    f.placement("gone-head", "A", "no-such-strip-either", 2);
    MoveSpy spy(f, [] { return true; });
    // The second pass finds nothing left to delete; it must still succeed, and the count of 1
    // below shows that it announces nothing.
    for (int pass = 0; pass < 2; ++pass) {
        UnitOfWork work(f.production());
        ASSERT_TRUE(deleteOrphanPlacements(f.production(), "A", work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(f.deletedFlag("tblStripBoardDayStrip", "StripBoardDayStripUUID", "gone"), 1);
    EXPECT_EQ(f.deletedFlag("tblStripBoardDayStrip", "StripBoardDayStripUUID", "gone-head"), 1);
    // The counter-check: p4 shares day 2 with the orphan, but its strip exists, so it stays.
    EXPECT_EQ(f.deletedFlag("tblStripBoardDayStrip", "StripBoardDayStripUUID", "p4"), 0);
    EXPECT_EQ(spy.count, 1);
}

// Scene 12 is split over s1 ("12 pt1") and s2 ("12 pt2"); s2 has crew on board A.
class StripsOffTheBoardTest : public StripBoardMovesTest {
protected:
    void SetUp() override {
        // The base layout comes first, as the links and titles below need s1 and s2 to be in the
        // file.
        StripBoardMovesTest::SetUp();
        f.add<Scene>("sc12", [](Scene& r) { r.setSceneNumber("12"); });
        for (const char* strip : {"s1", "s2"}) {
            f.add<StripScene>(QStringLiteral("ss-%1").arg(strip), [&](StripScene& r) {
                r.setStripUUID(QString::fromLatin1(strip));
                r.setSceneUUID("sc12");
            });
        }
        // The digit of the key becomes the part number: s1 turns into "12 pt1" and s2 into "12
        // pt2".
        f.file.execute(
            "UPDATE tblStrip SET Title = '12 pt' || SUBSTR(StripUUID, 2) WHERE "
            "StripUUID IN ('s1', 's2')");
        // A department of s2 with one crew row on board A, so the tests can see whether crew goes
        // when the strip leaves the board, and comes back when the operation is refused.
        f.stripDepartment("sd2", "s2");
        f.crewRow("c2", "A", "sd2", "someone");
    }

    // Runs the operation as the schedule does: commit, or roll back on failure.
    bool run(const std::function<bool(UnitOfWork&)>& operation) {
        // The commit is tried only when the operation succeeded, and a refused commit is rolled
        // back just like a refused operation. The rollback matters for the tests that look at
        // records and file afterwards.
        UnitOfWork work(f.production());
        if (!operation(work) || !work.commit()) {
            work.rollback();
            return false;
        }
        return true;
    }
    // Reads the file and not the record, so it can be held against a title in memory.
    QString title(const QString& strip) {
        return f.file.queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {strip});
    }
    qint64 stripDeleted(const QString& strip) {
        return f.deletedFlag("tblStrip", "StripUUID", strip);
    }
};

TEST_F(StripsOffTheBoardTest, StripsTakenToTheBoneyardLeaveTheBoardAndStayInTheProduction) {
    // The board a view holds is the sender.
    RetainedRecords<StripBoard> board(f.production());
    board.list().push_back(retainRecordForUUID<StripBoard>(f.production(), "A"));
    EverySignal every(
        {&f.production().changes<StripBoardChanges>(), &f.production().changes<StripChanges>()});
    SignalRecorder received(f.production().changes<StripBoardChanges>(),
                            &StripBoardChanges::stripBoardDoneReceivingItems);
    SignalRecorder boards(f.production().changes<StripBoardChanges>(),
                          &StripBoardChanges::stripBoardsChanged);
    ASSERT_TRUE(run([&](UnitOfWork& work) {
        // "nope" is no strip of the board: it is passed over and does not make the others fail.
        const bool moved = moveStripsToBoneyard(f.production(), "A", {"s2", "s7", "nope"}, work);
        // Counted inside the operation, before run() commits, and over all signals of both
        // objects, so an early one of another kind would be noticed too.
        EXPECT_EQ(every.count(), 0);
        return moved;
    }));
    EXPECT_EQ(onDay("d1"), (QStringList{"s1:1", "s3:2"}));
    EXPECT_TRUE(onDay("A").isEmpty());
    // Every day numbers its strips as it shows them.
    EXPECT_EQ(onDay("d3"), QStringList{"s6:1"});
    // The crew of s2 was booked for this board, so it is deleted along with the placement, while
    // the strip itself stays live.
    EXPECT_EQ(f.deletedFlag("tblStripBoardStripDepartmentParticipant",
                            "StripBoardStripDepartmentParticipantUUID", "c2"),
              1);
    EXPECT_EQ(stripDeleted("s2"), 0);
    EXPECT_EQ(stripDeleted("s7"), 0);
    // One entry for each emission, so comparing with a list of one proves both the argument and
    // that the signal came once.
    EXPECT_EQ(received.firstArguments(), std::vector<QString>{"A"});
    EXPECT_EQ(boards.firstArguments(), std::vector<QString>{board.front()->stripBoardUUID()});
    EXPECT_TRUE(every.heard().contains(QStringLiteral("stripBoardDoneReceivingItems")));
}

// The strip window's move of one strip, from the head or from a day: the board's move, and the
// strip announced for its boneyard.
TEST_F(StripsOffTheBoardTest, TheStripWindowsMoveIsTheBoardsAndAnnouncesTheStrip) {
    // Both rounds run on the same board: s7 leaves the head, then s2 leaves day 1. The recorders
    // are made anew in each round, so every list below holds the signals of one move.
    for (const char* strip : {"s7", "s2"}) {
        SCOPED_TRACE(strip);
        SignalRecorder added(f.production().changes<StripChanges>(),
                             &StripChanges::stripAddedForScene);
        SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);
        SignalRecorder received(f.production().changes<StripBoardChanges>(),
                                &StripBoardChanges::stripBoardDoneReceivingItems);
        ASSERT_TRUE(run([&](UnitOfWork& work) {
            return moveStripToBoneyard(f.production(), "A", QString::fromLatin1(strip), work);
        }));
        // Asked without a day or board, so a live placement of the strip left anywhere would be
        // found.
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                          "DeletedFlag = 0",
                          {QString::fromLatin1(strip)}),
                  0);
        EXPECT_EQ(added.firstArguments(), std::vector<QString>{QString()});
        EXPECT_EQ(changed.firstArguments(), std::vector<QString>{QString::fromLatin1(strip)});
        EXPECT_EQ(received.firstArguments(), std::vector<QString>{"A"});
    }
    EXPECT_TRUE(onDay("A").isEmpty());
    EXPECT_EQ(onDay("d1"), (QStringList{"s1:1", "s3:2"}));
}

TEST_F(StripsOffTheBoardTest, DeletedStripsGoAndASceneLeftWithOneStripGivesItItsPlainTitle) {
    EverySignal every(
        {&f.production().changes<StripBoardChanges>(), &f.production().changes<StripChanges>()});
    SignalRecorder received(f.production().changes<StripBoardChanges>(),
                            &StripBoardChanges::stripBoardDoneReceivingItems);
    SignalRecorder deleted(f.production().changes<StripChanges>(), &StripChanges::stripsDeleted);
    SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);
    ASSERT_TRUE(run([&](UnitOfWork& work) {
        // The two strips differ on purpose: s2 shares scene 12 with s1, while s4 is linked to no
        // scene, so only s2 leaves a sibling whose title has to change.
        const bool done = deleteStripsOnStripBoard(f.production(), "A", {"s2", "s4"}, work);
        EXPECT_EQ(every.count(), 0);
        return done;
    }));
    EXPECT_EQ(stripDeleted("s2"), 1);
    EXPECT_EQ(stripDeleted("s4"), 1);
    EXPECT_EQ(onDay("d1"), (QStringList{"s1:1", "s3:2"}));
    // s5 moves up from 2 to 1 once s4 is gone.
    EXPECT_EQ(onDay("d2"), QStringList{"s5:1"});
    // With s2 deleted, s1 is the only strip of scene 12, so "12 pt1" becomes the bare scene
    // number.
    EXPECT_EQ(title("s1"), "12");
    EXPECT_EQ(received.firstArguments(), std::vector<QString>{"A"});
    // Two strips go but a single stripChanged is expected; the deleted ones are reported together,
    // as one list in one stripsDeleted.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(deleted.firstArguments(), std::vector<QStringList>{(QStringList{"s2", "s4"})});
}

// Refused at the board's renumbering (their last write) or by a read-only file, neither leaves a
// trace: the file, the records a view holds and the titles are as they were, nothing announced.
TEST_F(StripsOffTheBoardTest, ARefusedWriteLeavesTheFileAndTheRecordsAsTheyWere) {
    // Each operation is kept as a function because it runs once for every way in which the write
    // is refused.
    const struct {
        const char* name;
        std::function<bool(UnitOfWork&)> operation;
    } operations[] = {
        {"boneyard",
         [&](UnitOfWork& work) {
             return moveStripsToBoneyard(f.production(), "A", {"s2", "s7"}, work);
         }},
        {"delete",
         [&](UnitOfWork& work) {
             return deleteStripsOnStripBoard(f.production(), "A", {"s2", "s4"}, work);
         }},
    };
    RetainedRecords<StripBoardDayStrip> placements(f.production());
    retainStripBoardDayStripsForStripBoardUUID(f.production(), placements.list(), "A");
    // The board's key passed as a day stands for the head, so that placements there, such as p7 of
    // the boneyard case, are among the records checked.
    retainStripBoardDayStripsForStripBoardDayUUID(f.production(), placements.list(), "A");
    RetainedRecords<Strip> strips(f.production());
    // The strips whose records the delete would change: s2 and s4 by their deleted flag, s1 by its
    // title.
    for (const char* key : {"s1", "s2", "s4"}) {
        strips.list().push_back(retainRecordForUUID<Strip>(f.production(), key));
    }
    const QStringList before = board();
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        // s3 follows s2 on day 1, so both operations must renumber it from 3 to 2, and that is
        // where the trigger stops them, after their other writes have been made.
        tarvo::test::forEachRefusedWrite(
            f.file,
            "CREATE TRIGGER refuse BEFORE UPDATE OF SortOrder ON tblStripBoardDayStrip WHEN "
            "NEW.StripUUID = 's3' BEGIN SELECT RAISE(ABORT, 'refused'); END",
            [&] {
                EverySignal every({&f.production().changes<StripBoardChanges>(),
                                   &f.production().changes<StripChanges>()});
                SignalRecorder received(f.production().changes<StripBoardChanges>(),
                                        &StripBoardChanges::stripBoardDoneReceivingItems);
                SignalRecorder deleted(f.production().changes<StripChanges>(),
                                       &StripChanges::stripsDeleted);
                // run() rolls back here, so everything checked after the refusals depends on that
                // rollback restoring both the rows and the retained records.
                EXPECT_FALSE(run(operation.operation));
                EXPECT_EQ(every.count(), 0);
            });
        EXPECT_EQ(board(), before);
        // The crew row of s2 is live again, or still: its delete belongs to the same unit as the
        // move.
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                          "DeletedFlag = 0"),
                  1);
        // The deleted flag is checked beside day and number because both operations delete
        // placements, and a record left flagged would vanish from a view while its row is still
        // there.
        for (const StripBoardDayStripPtr& placement : placements) {
            EXPECT_EQ(placement->deletedFlag(), 0) << placement->key().toStdString();
            EXPECT_EQ(
                placement->stripBoardDayUUID() + ":" + QString::number(placement->sortOrder()),
                f.file.queryText("SELECT StripBoardDayUUID || ':' || SortOrder FROM "
                                 "tblStripBoardDayStrip WHERE StripBoardDayStripUUID = ?",
                                 {placement->key()}));
        }
        for (const StripPtr& strip : strips) {
            EXPECT_EQ(strip->deletedFlag(), 0);
            EXPECT_EQ(stripDeleted(strip->key()), 0);
            EXPECT_EQ(strip->title(), title(strip->key()));
        }
        // The loop above shows only that record and file agree. This pins the title itself, so
        // both of them holding the shortened "12" would not pass.
        EXPECT_EQ(title("s1"), "12 pt1");
    }
}

}  // namespace
}  // namespace kestrin
