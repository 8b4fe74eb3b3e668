// The writes of the stripboards list and a board's header on a real file: a new board with its
// first day and the production's strips, the boards' order after a drop, a copy under a new
// title, new approvers; each announced once after its commit, and a write refused part-way (a
// trigger, a read-only connection) leaving the file and the records in memory as they were.

#include "kestrin/stripboards/strip_board_writes.h"
#include "kestrin/stripboards/strip_board_changes.h"

#include "board_fixture.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_calendar.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <optional>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;
using tarvo::test::SignalRecorder;

// Each test gets its own fixture object, so every case starts from a new BoardFixture and with
// `committed` true. Cases that need a failed write go through refused(), which sets up the
// failure, runs the write and then makes the file writable again for the checks that follow.
class StripBoardWritesTest : public ::testing::Test {
protected:
    // Runs the failure's SQL, then `write`, then lifts the failure again.
    template <class Write>
    void refused(const char* sql, Write write) {
        f.file.execute(sql);
        // The unit of work lives inside `write`, so its rollback runs while the failure is still
        // in force. The checks after refused() then see what the rollback left, not a late write
        // that got through.
        write();
        // Both kinds of failure are lifted whichever one was set. The order matters: a connection
        // still in query_only mode would refuse the DROP TRIGGER. IF EXISTS covers the read-only
        // case, and a trigger passed in must be named `refuse` to be removed here.
        f.file.execute("PRAGMA query_only = OFF");
        f.file.execute("DROP TRIGGER IF EXISTS refuse");
    }

    // The file owner sees every scene strip of the phase, which a new board then places.
    void signInFileOwner() {
        f.participant("owner", "Olli", "Owner", 1);
        // The participant's row has to be in the file before this, since the current user is
        // loaded from it by key.
        f.production().setCurrentUser(loadRecord<Participant>(f.production(), "owner"));
    }

    BoardFixture f;
    // Starts true and is only and-ed by the recorders' callbacks, so a single announcement made
    // inside an open transaction turns it false for the rest of the test. It also stays true when
    // nothing is announced, so it proves something only beside a check of the count.
    bool committed = true;
};

TEST_F(StripBoardWritesTest, ANewBoardHoldsItsFirstDayAndTheStripsInOrderAndIsAnnouncedOnce) {
    signInFileOwner();
    f.strip("s1", "S1");
    f.strip("s2", "S2");
    // Recording starts after the strips are in place, so the count covers the creation of the
    // board alone.
    SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                       &StripBoardChanges::stripBoardsChanged, [this](const auto&) {
                           // sqlite3_get_autocommit returns 0 while a transaction is open. A
                           // non-zero value inside the callback therefore means the commit had
                           // already ended when the signal came.
                           committed = committed && sqlite3_get_autocommit(f.file.database()) != 0;
                       });
    NewStripBoardValues values;
    values.title = "Main";
    values.active = true;
    values.unitUUID = "unit-1";
    values.phaseUUID = "phase-1";
    values.addStrips = true;
    StripBoardPtr board;
    {
        UnitOfWork work(f.production());
        board = createStripBoard(f.production(), values, work);
        ASSERT_TRUE(board);
        // The board exists in the unit of work by now, but listeners must not hear of it until the
        // commit, since a rollback could still take it away.
        EXPECT_EQ(spy.count(), 0);
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(committed);
    EXPECT_EQ(f.file.queryText("SELECT Title || ':' || ActiveFlag FROM tblStripBoard WHERE "
                               "StripBoardUUID = ?",
                               {board->key()}),
              "Main:1");
    const QString day = f.file.queryText(
        "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
        "PhaseDayNumber = 1 AND AccountingDayNumber = 1",
        {board->key()});
    // Stops here if no first day was found; the strips query below would otherwise fail for want
    // of a day, not for a wrong order.
    ASSERT_FALSE(day.isEmpty());
    EXPECT_EQ(f.file.queryText("SELECT GROUP_CONCAT(StripUUID || ':' || SortOrder, ',') FROM "
                               "(SELECT * FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? "
                               "ORDER BY SortOrder)",
                               {day}),
              "s1:1,s2:2");
}

// A board laid on a calendar whose unit never works gets leading days off up to the calendar
// phase's span (the calendar days that hold its working days: Saturday to Tuesday for two
// working days of the main unit), not only as many as its working days.
TEST_F(StripBoardWritesTest, ANewBoardsLeadingDaysOffReachThePhasesSpan) {
    // Only unit-1 is marked as the main unit. The board below is for unit-2, so the span has to
    // come from one unit's working week and the days off from the other's.
    f.add<Unit>("unit-1", [](Unit& unit) { unit.setMainUnitFlag(1); });
    f.add<Unit>("unit-2", [](Unit&) {});
    f.add<CalendarPhase>("cp", [](CalendarPhase& phase) {
        phase.setCalendarUUID("cal");
        phase.setPhaseUUID("phase-1");
        phase.setStartDate("03/02/2024");  // a Saturday
        // Two working days from a Saturday: with Monday to Friday worked, Saturday and Sunday pass
        // idle, then Monday and Tuesday count, which makes a span of four calendar days.
        phase.setDurationDays(2);
    });
    const auto period = [this](const char* key, const char* unit, bool weekdays) {
        f.add<UnitCalendar>(key, [&](UnitCalendar& calendar) {
            calendar.setUnitUUID(QLatin1String(unit));
            calendar.setCalendarPhaseUUID("cp");
            calendar.setFromDate("03/02/2024");
            // Walks the five weekday setters through member pointers. Saturday and Sunday are set
            // for neither unit, so `false` gives a unit without any day set as worked.
            for (auto set : {&UnitCalendar::setMondayFlag, &UnitCalendar::setTuesdayFlag,
                             &UnitCalendar::setWednesdayFlag, &UnitCalendar::setThursdayFlag,
                             &UnitCalendar::setFridayFlag}) {
                (calendar.*set)(weekdays ? 1 : 0);
            }
        });
    };
    period("main", "unit-1", true);
    period("idle", "unit-2", false);
    const auto phase = loadRecord<CalendarPhase>(f.production(), "cp");
    // Checks the span on its own first, so that a wrong calendar set-up stops the test before the
    // board's days are compared with it.
    ASSERT_EQ(totalShootDays(f.production(), *phase), 4);
    NewStripBoardValues values;
    values.title = "Idle";
    values.unitUUID = "unit-2";
    values.phaseUUID = "phase-1";
    values.calendarUUID = "cal";
    StripBoardPtr board;
    {
        UnitOfWork work(f.production());
        board = createStripBoard(f.production(), values, work);
        ASSERT_TRUE(board);
        ASSERT_TRUE(work.commit());
    }
    // Each day is written as phase day/accounting day. A day off takes a phase day number but has
    // accounting number 0, so four leading days off read 1/0 to 4/0; stopping at the two working
    // days would give only 1/0 2/0.
    EXPECT_EQ(f.file.queryText("SELECT group_concat(PhaseDayNumber || '/' || AccountingDayNumber, "
                               "' ') FROM (SELECT * FROM tblStripBoardDay WHERE StripBoardUUID = "
                               "? AND DeletedFlag = 0 ORDER BY PhaseDayNumber)",
                               {board->key()}),
              "1/0 2/0 3/0 4/0");
}

TEST_F(StripBoardWritesTest, ANewBoardRefusedPartWayLeavesNothing) {
    signInFileOwner();
    f.strip("s1", "S1");
    f.strip("s2", "S2");
    const struct {
        const char* name;
        const char* sql;
    } failures[] = {
        // The second strip's placement, after the board and its day.
        {"trigger",
         "CREATE TRIGGER refuse BEFORE INSERT ON tblStripBoardDayStrip WHEN NEW.StripUUID = 's2' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END"},
        {"read-only", "PRAGMA query_only = ON"},
    };
    // Both failures share one file. The second run can expect zero rows only because the first
    // left none behind.
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                           &StripBoardChanges::stripBoardsChanged);
        NewStripBoardValues values;
        values.title = "Main";
        values.unitUUID = "unit-1";
        values.phaseUUID = "phase-1";
        values.addStrips = true;
        refused(failure.sql, [&] {
            UnitOfWork work(f.production());
            const StripBoardPtr board = createStripBoard(f.production(), values, work);
            // The refusal may show as a null board or as a failed commit, and either is accepted.
            // With a null board the commit is not tried at all.
            EXPECT_FALSE(board && work.commit());
            // RAISE(ABORT) undoes only the statement that hit the trigger and leaves the
            // transaction open, so rows written before it, such as the placement of s1, go away
            // only with this rollback.
            work.rollback();
        });
        // The counts do not filter on DeletedFlag, so a row left behind but marked deleted would
        // fail too.
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoard"), 0);
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay"), 0);
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip"), 0);
        EXPECT_EQ(spy.count(), 0);
    }
}

TEST_F(StripBoardWritesTest, BoardsTakeTheOrderGivenAndTheirNewActiveFlags) {
    f.board("A");
    f.board("B");
    // C starts inactive, so the 1 given to it below is a visible change.
    f.board("C", "unit-1", "phase-1", 0);
    // What a view holds: the boards, in memory.
    RetainedRecords<StripBoard> held(f.production());
    for (const char* key : {"A", "B", "C"}) {
        held.list().push_back(retainRecordForUUID<StripBoard>(f.production(), key));
    }
    {
        UnitOfWork work(f.production());
        // Boards are numbered from 1 in list order. A has no flag given and keeps its 1; `gone`
        // names no board and is passed over without using up a number, so B gets 3 and not 4.
        ASSERT_TRUE(orderStripBoards(f.production(),
                                     {{"C", 1}, {"A", std::nullopt}, {"gone", 0}, {"B", 0}}, work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(f.file.queryText("SELECT GROUP_CONCAT(StripBoardUUID || ':' || SortOrder || ':' || "
                               "ActiveFlag, ',') FROM (SELECT * FROM tblStripBoard ORDER BY "
                               "SortOrder)"),
              "C:1:1,A:2:1,B:3:0");

    // Refused at the last board: the file and the records keep the order they had.
    const QString before = f.file.queryText(
        "SELECT GROUP_CONCAT(StripBoardUUID || ':' || SortOrder || ':' || ActiveFlag, ',') FROM "
        "(SELECT * FROM tblStripBoard ORDER BY SortOrder)");
    // The order tried here would change every row: B from 3:0 to 1:1, A from 2:1 to 2:0 and C from
    // 1:1 to 3:1. Any part of it that stayed would show in the comparison with `before`.
    refused(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripBoard WHEN NEW.StripBoardUUID = 'B' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END",
        [&] {
            UnitOfWork work(f.production());
            EXPECT_FALSE(orderStripBoards(f.production(), {{"B", 1}, {"A", 0}, {"C", 1}}, work) &&
                         work.commit());
            work.rollback();
        });
    EXPECT_EQ(f.file.queryText("SELECT GROUP_CONCAT(StripBoardUUID || ':' || SortOrder || ':' || "
                               "ActiveFlag, ',') FROM (SELECT * FROM tblStripBoard ORDER BY "
                               "SortOrder)"),
              before);
    // The file has just been shown unchanged, so this catches a record in memory that kept a new
    // order or flag from the refused write.
    for (const auto& board : held) {
        EXPECT_EQ(QStringLiteral("%1:%2").arg(board->sortOrder()).arg(board->activeFlag()),
                  f.file.queryText("SELECT SortOrder || ':' || ActiveFlag FROM tblStripBoard "
                                   "WHERE StripBoardUUID = ?",
                                   {board->key()}))
            << board->key().toStdString();
    }
}

TEST_F(StripBoardWritesTest, ACopyTakesTheDaysAndTheNewTitle) {
    f.board("A");
    f.day("d1", "A", 1, 1);
    f.day("d2", "A", 2, 2);
    UnitOfWork work(f.production());
    const StripBoardPtr copy = copyStripBoardWithTitle(f.production(), "A", "A Copy", work);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(
        f.file.queryText("SELECT Title FROM tblStripBoard WHERE StripBoardUUID = ?", {copy->key()}),
        "A Copy");
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ?", {copy->key()}),
        2);
    // A key that no board has gives a null copy, and nothing is committed.
    UnitOfWork missing(f.production());
    EXPECT_FALSE(copyStripBoardWithTitle(f.production(), "none", "Copy", missing));
}

TEST_F(StripBoardWritesTest, ApproversAreAllAskedOrNoneAndAnnouncedOnceAfterCommit) {
    f.board("A");
    f.participant("ann", "Ann", "Aho");
    f.participant("bob", "Bob", "Berg");
    {
        // The inner block ends this recorder before the successful write, so the later one starts
        // from zero.
        SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                           &StripBoardChanges::stripBoardActiveChanged);
        refused(
            "CREATE TRIGGER refuse BEFORE INSERT ON tblStripBoardApproval WHEN NEW.ParticipantUUID "
            "= 'bob' BEGIN SELECT RAISE(ABORT, 'refused'); END",
            [&] {
                UnitOfWork work(f.production());
                EXPECT_FALSE(addStripBoardApprovers(f.production(), "A", {"ann", "bob"}, work) &&
                             work.commit());
                work.rollback();
            });
        // The trigger refuses only bob, so a row for ann alone would mean the request had been
        // half kept.
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardApproval"), 0);
        EXPECT_EQ(spy.count(), 0);
    }
    SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                       &StripBoardChanges::stripBoardActiveChanged, [this](const auto&) {
                           committed = committed && sqlite3_get_autocommit(f.file.database()) != 0;
                       });
    UnitOfWork work(f.production());
    ASSERT_TRUE(addStripBoardApprovers(f.production(), "A", {"ann", "bob"}, work));
    ASSERT_TRUE(work.commit());
    // A new approval starts with ApprovalMethod 0; approveStripBoard later replaces it with the
    // method it is given.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE StripBoardUUID = 'A' AND "
                      "ApprovalMethod = 0"),
              2);
    // Two approvers added in one unit of work make one announcement, not one each.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(committed);
}

TEST_F(StripBoardWritesTest, ANewCalendarIsAnnouncedWithTheBoardAsSender) {
    const auto board = f.board("A");
    f.day("d1", "A", 1, 1);
    SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                       &StripBoardChanges::stripBoardsChanged);
    UnitOfWork work(f.production());
    ASSERT_TRUE(changeStripBoardCalendar(f.production(), board, QString(), work));
    ASSERT_TRUE(work.commit());
    // countOf counts only the announcements that carry this board's key, so one sent without it
    // would not satisfy the check.
    EXPECT_EQ(spy.countOf(board->stripBoardUUID()), 1);
}

TEST_F(StripBoardWritesTest, ATitleAndActiveFlagAreAnnouncedWithTheBoardOrRefusedWithoutTrace) {
    f.board("A");
    RetainedRecords<StripBoard> held(f.production());
    held.list().push_back(retainRecordForUUID<StripBoard>(f.production(), "A"));
    const StripBoardPtr board = held.list().front();
    SignalRecorder renamed(f.production().changes<StripBoardChanges>(),
                           &StripBoardChanges::stripBoardsChanged);
    SignalRecorder activated(f.production().changes<StripBoardChanges>(),
                             &StripBoardChanges::stripBoardActiveChanged);
    refused("PRAGMA query_only = ON", [&] {
        UnitOfWork work(f.production());
        // The chain stops at the first refusal, so the later steps may not run at all; the
        // rollback follows in every case.
        EXPECT_FALSE(setStripBoardTitle(f.production(), board, "Lost", work) &&
                     setStripBoardActive(f.production(), board, false, work) && work.commit());
        work.rollback();
    });
    // `board` is the retained record itself, so this looks at memory and not at the file: the
    // refused title must not remain in it.
    EXPECT_EQ(board->title(), "A");
    EXPECT_EQ(board->activeFlag(), 1);
    EXPECT_EQ(renamed.count() + activated.count(), 0);

    UnitOfWork work(f.production());
    ASSERT_TRUE(setStripBoardTitle(f.production(), board, "Main", work));
    ASSERT_TRUE(setStripBoardActive(f.production(), board, false, work));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(f.file.queryText("SELECT Title || ':' || ActiveFlag FROM tblStripBoard WHERE "
                               "StripBoardUUID = 'A'"),
              "Main:0");
    // One commit carries both changes, yet each is announced through its own signal, once and
    // under the board's key.
    EXPECT_EQ(renamed.countOf(board->stripBoardUUID()), 1);
    EXPECT_EQ(activated.countOf(board->stripBoardUUID()), 1);
}

TEST_F(StripBoardWritesTest, AnApprovalIsGivenWithItsMomentAndDeletedAndEachIsAnnouncedOnce) {
    f.board("A");
    f.participant("ann", "Ann", "Aho");
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(addStripBoardApprovers(f.production(), "A", {"ann"}, work));
        ASSERT_TRUE(work.commit());
    }
    // The approval's key is made during the write, so it is read back from the file for the two
    // calls below.
    const QString approval = f.file.queryText(
        "SELECT StripBoardApprovalUUID FROM "
        "tblStripBoardApproval WHERE ParticipantUUID = 'ann'");
    // Created after the approver was added, since adding one is announced through this same
    // signal.
    SignalRecorder posted(f.production().changes<StripBoardChanges>(),
                          &StripBoardChanges::stripBoardActiveChanged);
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(approveStripBoard(f.production(), approval, "ann", 2,
                                      QDateTime(QDate(2026, 3, 2), QTime(15, 30)), work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(f.count("SELECT ApprovalMethod FROM tblStripBoardApproval WHERE ApprovedByUUID = "
                      "'ann'"),
              2);
    // The approval keeps its moment, not only its day.
    EXPECT_EQ(f.file.queryText("SELECT ApprovedDateTime FROM tblStripBoardApproval WHERE "
                               "StripBoardApprovalUUID = ?",
                               {approval}),
              "2026-03-02 15:30:00");
    EXPECT_EQ(posted.count(), 1);
    UnitOfWork work(f.production());
    ASSERT_TRUE(deleteStripBoardApproval(f.production(), approval, work));
    ASSERT_TRUE(work.commit());
    // Deleting marks the row with DeletedFlag 1 and leaves it in the table.
    EXPECT_EQ(f.deletedFlag("tblStripBoardApproval", "StripBoardApprovalUUID", approval), 1);
    // The recorder keeps counting across both commits: one for the approval given, one for its
    // deletion.
    EXPECT_EQ(posted.count(), 2);
}

}  // namespace
}  // namespace kestrin
