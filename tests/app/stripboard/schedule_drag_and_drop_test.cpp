// Tests of dragging within a stripboard's schedule and between boards, on real files: what rows
// write, where drops are refused, what a drop stores, the announcement at the end of a drag, a
// failed write rolled back, and random moves checked against the file after each one.

#include "app/stripboard/drag_drop_image_view.h"
#include "app/stripboard/schedule_drag_session.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_reorder.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "app/stripboards/received_strip_observer.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/write_wait.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "schedule_fixture.h"
#include "support/app/model_checking.h"
#include "support/signal_recorder.h"
#include "support/statement_count.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QDrag>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>
#include <initializer_list>
#include <utility>

namespace tarvo {
namespace {

using Operation = ScheduleDragOperation;
using test::ScheduleFixture;

// Lays out a small board in a real file, then takes the schedule's rows through the calls of a
// drag: begin() turns row numbers into pasteboard strings, validateDrop() answers for a position,
// acceptDrop() stores the move and end() closes the drag. A position means above that row, counted
// with the dragged row still in place, and the row count itself stands for the very end. The last
// argument is true for a drag within the same schedule and false for one from another board or the
// palette. Many tests then compare the rows in memory with the file, since a drop must leave both
// in the same order.
class ScheduleDragAndDropTest : public ::testing::Test {
protected:
    // A board without a calendar: day 1 with A and B, day 2 with C; end-of-day rows on.
    // Rows: 0 day 1, 1 A, 2 B, 3 end 1, 4 day 2, 5 C, 6 end 2.
    void SetUp() override {
        board = f.boardWithoutCalendar();
        day1 = f.day(board, 1, 1);
        day2 = f.day(board, 2, 2);
        a = f.strip("A");
        b = f.strip("B");
        c = f.strip("C");
        f.place(a, day1, 1);
        f.place(b, day1, 2);
        f.place(c, day2, 1);
    }

    // Day 3 and `count` more strips on days 2 and 3, some after their end-of-day rows, and a
    // banner at the board's head.
    std::unique_ptr<StripBoardSchedule> openWithMoreStrips(int count) {
        const QString day3 = f.day(board, 3, 3);
        // Odd strips go to day 2 and even ones to day 3, with sort orders from 5 up, clear of C's
        // 1. Those divisible by three stand after the end-of-day row: with a count of 6 that is S0
        // on day 3 and S3 on day 2.
        for (int i = 0; i < count; ++i) {
            f.place(f.strip(QStringLiteral("S%1").arg(i)), i % 2 ? day2 : day3, 5 + i, i % 3 == 0);
        }
        // Linked to the board's own key instead of a day's, which is what puts a banner above the
        // first day row.
        f.place(f.strip("Banner", 2), board, 1);
        return f.open(board);
    }
    // Drags a random row above a random row `steps` times; `moved` runs after each move taken.
    static int randomMoves(StripBoardSchedule& schedule, ScheduleDragSession& session, quint32 seed,
                           int steps, const std::function<void(int, int)>& moved) {
        // The fixed seed gives the same sequence in every run, so a failing move can be repeated.
        QRandomGenerator random(seed);
        int moves = 0;
        for (int step = 0; step < steps; ++step) {
            const int size = schedule.entities().size();
            const int from = static_cast<int>(random.bounded(size));
            // One more than the row count, so that the position below the last row is drawn too.
            const int to = static_cast<int>(random.bounded(size + 1));
            const QStringList strings = session.begin({from}).strings;
            // Rows that write no string, such as end-of-day rows, and refused positions are
            // skipped without being counted. A position that validateDrop() grants must then be
            // accepted, or the expectation below fails.
            if (!strings.isEmpty() && session.validateDrop(strings, to, true) == Operation::Move) {
                EXPECT_TRUE(session.acceptDrop(strings, to, true));
                ++moves;
                moved(from, to);
            }
            // Runs for skipped steps as well, so that the next begin() starts from a closed drag.
            session.end();
        }
        return moves;
    }

    // Days 1, 2, 3 ... on board A with these working-day numbers, each with a strip of this title
    // (none for an empty one).
    QStringList daysOnBoardA(std::initializer_list<std::pair<qint64, const char*>> days) {
        QStringList keys;
        for (const auto& [accountingDayNumber, strip] : days) {
            // The day's place comes from the keys gathered so far, while the working-day number is
            // given by the caller and may be 0 for a day off. For {2, "Q"}, {0, "R"} in second and
            // third position, the days get places 2 and 3 with numbers 2 and 0.
            keys.append(f.day(f.boardA, keys.size() + 1, accountingDayNumber));
            if (*strip != 0) {
                f.place(f.strip(strip), keys.back(), 1);
            }
        }
        return keys;
    }

    // The string a drag of this strip would write from the given row. It names the fixture's own
    // board as the source, so tests that drop on another board use it as the item coming from
    // outside.
    QString scheduled(const kestrin::StripPtr& strip, int row) {
        return StripboardPasteboard::scheduledStrip(board, strip->stripUUID(), strip->stripType(),
                                                    row);
    }

    ScheduleFixture f;
    // The board without a calendar from SetUp. Tests that depend on dates or days off use f.boardA
    // with a unit calendar instead.
    QString board;
    QString day1;
    QString day2;
    kestrin::StripPtr a;
    kestrin::StripPtr b;
    kestrin::StripPtr c;
};

TEST_F(ScheduleDragAndDropTest, StripDraggedIntoAnotherDayTakesItAndRenumbersBothDays) {
    const auto schedule = f.open(board);
    ScheduleDragSession session(*schedule);
    test::SignalRecorder changed(f.production().changes<kestrin::StripBoardChanges>(),
                                 &kestrin::StripBoardChanges::stripBoardsChanged);
    const ScheduleDragStart start = session.begin({1});
    ASSERT_EQ(start.strings, QStringList{scheduled(a, 1)});
    // Position 6 is above end 2, so A lands below C as the last strip of day 2.
    ASSERT_EQ(session.validateDrop(start.strings, 6, true), Operation::Move);
    ASSERT_TRUE(session.acceptDrop(start.strings, 6, true));
    // The drop has been stored, yet nothing is announced until the drag ends. The second end()
    // further down must stay silent, as there is no new change to tell of.
    EXPECT_EQ(changed.count(), 0);
    session.end();
    EXPECT_EQ(changed.count(), 1);
    session.end();
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(f.linkDay(a->key()), day2);
    // B closes the gap that A left, going from 2 to 1; C keeps 1 and A takes 2 behind it. The days
    // themselves keep their numbers, as only a strip moved.
    EXPECT_EQ(f.linkSortOrder(b->key()), 1);
    EXPECT_EQ(f.linkSortOrder(c->key()), 1);
    EXPECT_EQ(f.linkSortOrder(a->key()), 2);
    EXPECT_EQ(f.phaseDayNumber(day1), 1);
    EXPECT_EQ(f.phaseDayNumber(day2), 2);
    EXPECT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"day 1", "B", "end 1", "day 2", "C", "A", "end 2"}));
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board));
    // One entry for the whole drag, although end() was called twice.
    EXPECT_EQ(f.host.delays, QList<int>{500});
}

TEST_F(ScheduleDragAndDropTest, StripIsRefusedBelowAnEndOfDayRowAndAboveTheFirstDay) {
    const auto banner = f.strip("Banner", 2);
    f.place(banner, day1, 3);
    // Rows: 0 day 1, 1 A, 2 B, 3 Banner, 4 end 1, 5 day 2, 6 C, 7 end 2.
    const auto schedule = f.open(board);
    ScheduleDragSession session(*schedule);
    const QStringList strip = session.begin({1}).strings;
    EXPECT_EQ(session.validateDrop(strip, 5, true), Operation::None);  // below end 1
    EXPECT_EQ(session.validateDrop(strip, 0, true), Operation::None);  // above day 1
    EXPECT_EQ(session.validateDrop(strip, 1, true), Operation::None);  // right above itself
    EXPECT_EQ(session.validateDrop(strip, 2, true), Operation::None);  // right below itself
    // Above end 2, so still inside day 2. Position 5 was refused because it lies between end 1 and
    // day 2, where a banner may go but a strip may not.
    EXPECT_EQ(session.validateDrop(strip, 7, true), Operation::Move);
    session.end();

    const QStringList dragged = session.begin({3}).strings;
    ASSERT_EQ(dragged.size(), 1);
    EXPECT_TRUE(dragged.front().startsWith("ScheduledBanner:"));
    EXPECT_EQ(session.validateDrop(dragged, 5, true), Operation::Move);
    EXPECT_EQ(session.validateDrop(dragged, 0, true), Operation::Move);
    // Position 5 was counted with the banner still at row 3. Once it is taken out, the rows below
    // move up by one and it lands at row 4, behind end 1: it stays linked to day 1 and only its
    // after-end-of-day mark changes.
    ASSERT_TRUE(session.acceptDrop(dragged, 5, true));
    EXPECT_EQ(f.linkDay(banner->key()), day1);
    EXPECT_EQ(f.linkAfterEndOfDay(banner->key()), 1);
    session.end();

    // Rows now: 0 day 1, 1 A, 2 B, 3 end 1, 4 Banner, 5 day 2 ...
    ASSERT_TRUE(session.acceptDrop(session.begin({4}).strings, 0, true));
    // Above the first day row there is no day to hold the banner, so its link takes the board's
    // key and the mark is cleared.
    EXPECT_EQ(f.linkDay(banner->key()), board);
    EXPECT_EQ(f.linkAfterEndOfDay(banner->key()), 0);
    session.end();
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board));
}

TEST_F(ScheduleDragAndDropTest, RowTwelveWritesItsRowAndBannersWriteTheirKind) {
    for (int i = 0; i < 9; ++i) {
        f.place(f.strip(QStringLiteral("X%1").arg(i)), day1, 3 + i);
    }
    // Rows: 0 day 1, 1 A, 2 B, 3-11 X0-X8, 12 end 1 -> put a strip at 12 instead.
    const auto twelfth = f.strip("Twelfth");
    // Sort order 20 comes after X8's 11, which makes this the last strip of the day at row 12 and
    // pushes the end-of-day row to 13. The two-digit row shows that the string carries the whole
    // number.
    f.place(twelfth, day1, 20);
    const auto schedule = f.open(board);
    ASSERT_EQ(ScheduleFixture::listing(*schedule).value(12), QStringLiteral("Twelfth"));
    ScheduleDragRules rules(*schedule);
    EXPECT_EQ(rules.dragForRow(12).string,
              QStringLiteral("ScheduledStrip:%1:%2:12").arg(board, twelfth->key()));
    // The kind is read from the strip when the string is written, so the same row changes its
    // prefix without the schedule being opened again.
    schedule->entities().stripAt(12)->setStripType(2);
    EXPECT_EQ(rules.dragForRow(12).string,
              QStringLiteral("ScheduledBanner:%1:%2:12").arg(board, twelfth->key()));
    EXPECT_TRUE(rules.dragForRow(13).string.isEmpty());  // the end-of-day row
}

TEST_F(ScheduleDragAndDropTest, OnlyThoseWhoMayWorkOnAStripDragIt) {
    const QString props = f.addDepartment("Props", 1);
    const QString head = f.addParticipant("Hanna", "Head", props);
    f.addMembership(head, f.mainUnitUUID, props, 5);
    const auto propStrip = f.strip("Prop", 3, 0, 0, props);
    f.place(propStrip, day2, 2);
    f.signInAs(head);
    f.production().currentUser()->setPermissionsDepartmentUUID(props);
    const auto schedule = f.open(board);
    // Rows: 0 day 1, 1 A, 2 B, 3 end 1, 4 day 2, 5 C, 6 Prop, 7 end 2 (a department head sees
    // main strips only on days with call sheets).
    ScheduleDragRules rules(*schedule);
    // Looked up by key, since the rows listed depend on who is signed in and a fixed number could
    // point at something else. The day row is then checked to write no string for the same user,
    // who may drag her department's strip but not a day.
    const int prop = schedule->entities().firstStripRow(propStrip->key());
    EXPECT_FALSE(rules.dragForRow(prop).string.isEmpty());
    EXPECT_TRUE(rules.dragForRow(schedule->entities().firstDayRow(day1)).string.isEmpty());
}

TEST_F(ScheduleDragAndDropTest, DayDragNeedsStripsBelowItAndADifferentDayToLandAbove) {
    const QString day3 = f.day(board, 3, 3);
    f.place(f.strip("E"), day3, 1);
    const auto schedule = f.open(board);
    // Rows: 0 day 1, 1 A, 2 B, 3 end 1, 4 day 2, 5 C, 6 end 2, 7 day 3, 8 E, 9 end 3.
    ScheduleDragSession session(*schedule);
    const QStringList day = session.begin({0}).strings;
    ASSERT_EQ(day, QStringList{StripboardPasteboard::scheduledDay(board, day1, 0)});
    // The day's strips as a range of rows: A and B start at row 1 and are two long. Neither the
    // day row nor its end-of-day row is counted.
    EXPECT_EQ(session.record().location, 1);
    EXPECT_EQ(session.record().length, 2);
    EXPECT_EQ(session.validateDrop(day, 0, true), Operation::None);  // itself
    // Landing above the day that already follows would leave the order as it is, so this is
    // refused just like a drop on itself.
    EXPECT_EQ(session.validateDrop(day, 4, true), Operation::None);  // the day after it
    EXPECT_EQ(session.validateDrop(day, 5, true), Operation::None);  // not a day row
    EXPECT_EQ(session.validateDrop(day, 7, true), Operation::Move);
    EXPECT_EQ(session.validateDrop(day, 10, true), Operation::Move);  // the very end
    ASSERT_TRUE(session.acceptDrop(day, 10, true));
    session.end();
    // The listing names days by their current number, so the moved day appears as day 3 with A and
    // B, and the two others have moved up to 1 and 2. Its key is unchanged, which is why day1 is
    // asked for its new numbers below.
    EXPECT_EQ(
        ScheduleFixture::listing(*schedule),
        (QStringList{"day 1", "C", "end 1", "day 2", "E", "end 2", "day 3", "A", "B", "end 3"}));
    EXPECT_EQ(f.phaseDayNumber(day1), 3);
    EXPECT_EQ(f.accountingDayNumber(day1), 3);
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board));
}

TEST_F(ScheduleDragAndDropTest, DayMoveCarriesTheStripsAfterItsEndOfDayRow) {
    const auto after = f.strip("After");
    f.place(after, day1, 1, 1);
    const auto schedule = f.open(board);
    ScheduleDragSession session(*schedule);
    // The drop position is the row count, 8 here: the seven rows of the fixture and the strip
    // after end 1.
    ASSERT_TRUE(session.acceptDrop(session.begin({0}).strings, schedule->entities().size(), true));
    session.end();
    EXPECT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"day 1", "C", "end 1", "day 2", "A", "B", "end 2", "After"}));
    // The link still names the same day. The strip follows because the day's number changes, not
    // because the strip is linked anew.
    EXPECT_EQ(f.linkDay(after->key()), day1);
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board));
}

TEST_F(ScheduleDragAndDropTest, OnlyOneDayMovesPerDrag) {
    const auto schedule = f.open(board);
    ScheduleDragSession session(*schedule);
    // Built by hand, as the point is what acceptDrop() does with two days at once. Only the first
    // may move: day 1 to the end puts C first. Moving day 2 to the end after it would bring back
    // the starting order, and the listing below would not match.
    const QStringList two{StripboardPasteboard::scheduledDay(board, day1, 0),
                          StripboardPasteboard::scheduledDay(board, day2, 4)};
    session.begin({0});
    ASSERT_TRUE(session.acceptDrop(two, 7, true));
    session.end();
    EXPECT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"day 1", "C", "end 1", "day 2", "A", "B", "end 2"}));
}

TEST_F(ScheduleDragAndDropTest, DayMoveUnderTheFutureFilterNumbersHiddenDaysToo) {
    // Days 1 and 2 (03/03, 03/04) are hidden under the filter on 03/05; days 3 and 4 are shown.
    f.unitCalendar("03/03/2025", "03/31/2025", 8.0f);
    const QStringList days = daysOnBoardA({{1, "P"}, {2, "Q"}, {3, "R"}, {4, "S"}});
    const QString &d1 = days[0], &d2 = days[1], &d3 = days[2], &d4 = days[3];
    const auto schedule = f.open(f.boardA);
    schedule->setToday(QDate(2025, 3, 5));
    schedule->setShowingFutureDays(true);
    schedule->setShowingNonWorkingDays(true);
    // The settings above are followed by this refresh before the rows are read, so the listing
    // below is that of the filtered schedule.
    schedule->refreshScheduledItems();
    ASSERT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"day 3", "R", "end 3", "day 4", "S", "end 4"}));
    ScheduleDragSession session(*schedule);
    // Row 3 is day 4 in the filtered rows and position 0 is above day 3. The full order becomes
    // d1, d2, d4, d3, so the moved day must get number 3. Counting only the shown rows would give
    // it 1 and clash with the hidden first day.
    ASSERT_TRUE(session.acceptDrop(session.begin({3}).strings, 0, true));
    session.end();
    EXPECT_EQ(f.phaseDayNumber(d1), 1);
    EXPECT_EQ(f.phaseDayNumber(d2), 2);
    EXPECT_EQ(f.phaseDayNumber(d4), 3);
    EXPECT_EQ(f.phaseDayNumber(d3), 4);
    EXPECT_EQ(f.accountingDayNumber(d4), 3);
}

TEST_F(ScheduleDragAndDropTest, ADayHiddenByItsNewDateLeavesTheRowsOfAMovedDay) {
    // Monday to Friday with Wednesday 03/05 blocked, non-working days hidden: the blocked day 3
    // shows for its strip; day 4 (Thursday) holds none. Day 2 moved above day 5 puts day 4 on
    // the blocked date, a day off without strips that the rows no longer show.
    const QString period = f.unitCalendar("03/03/2025", "03/31/2025", 8.0f);
    f.block(period, "03/05/2025");
    const QStringList days = daysOnBoardA({{1, "P"}, {2, "Q"}, {0, "R"}, {3, ""}, {4, "S"}});
    const QString &d2 = days[1], &d4 = days[3], &d5 = days[4];
    const auto schedule = f.open(f.boardA);
    // Day 4 has to be listed before the move, or its absence afterwards would prove nothing.
    ASSERT_GE(schedule->entities().firstDayRow(d4), 0);
    const int from = schedule->entities().firstDayRow(d2);
    // Calls the reorder directly, without a drag session. The order becomes d1, d3, d4, d2, d5:
    // day 3 with its strip R slides to Tuesday, day 4 to the blocked Wednesday and day 2 to
    // Thursday, while day 5 stays on Friday.
    ASSERT_TRUE(ScheduleReorder(*schedule).performDragReorder(
        {StripboardPasteboard::scheduledDay(f.boardA, d2, from)},
        schedule->entities().firstDayRow(d5)));
    ASSERT_EQ(f.phaseDayNumber(d4), 3);
    ASSERT_EQ(f.accountingDayNumber(d4), 0);
    // -1 means that the rows do not list the day, although the file still holds it with number 3.
    EXPECT_EQ(schedule->entities().firstDayRow(d4), -1);
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(f.boardA));
}

TEST_F(ScheduleDragAndDropTest, DayMoveCountsNonShootingDaysOut) {
    f.unitCalendar("03/03/2025", "03/31/2025", 8.0f);
    const QString d1 = f.day(f.boardA, 1, 1);
    // Stored with working-day number 2 in spite of the flag, so the 0 expected at the end can only
    // come from the recount that the move makes.
    const QString d2 = f.day(f.boardA, 2, 2, 1);  // flagged non-shooting
    const QString d3 = f.day(f.boardA, 3, 3);
    f.place(f.strip("P"), d1, 1);
    f.place(f.strip("Q"), d2, 1);
    f.place(f.strip("R"), d3, 1);
    const auto schedule = f.open(f.boardA);
    schedule->setShowingNonWorkingDays(true);
    schedule->refreshScheduledItems();
    ScheduleDragSession session(*schedule);
    const int row3 = schedule->entities().firstDayRow(d3);
    ASSERT_TRUE(session.acceptDrop(session.begin({row3}).strings, 0, true));
    session.end();
    // The order is now d3, d1, d2. The count gives 1 and 2 to the shooting days and 0 to the
    // flagged one, which takes no number from the others.
    EXPECT_EQ(f.accountingDayNumber(d3), 1);
    EXPECT_EQ(f.accountingDayNumber(d1), 2);
    EXPECT_EQ(f.accountingDayNumber(d2), 0);
}

TEST_F(ScheduleDragAndDropTest, StripFromAnotherBoardGetsItsLinkAndCrewThereAndLeavesTheFirst) {
    const QString camera = f.addDepartment("Camera", 1);
    const QString operatorUUID = f.addParticipant("Olli", "Operator", camera);
    f.addMembership(operatorUUID, f.mainUnitUUID, camera);
    // Gives A a Camera section, but the test assigns nobody to it on the other board. The crew row
    // checked below, naming the operator, has to be written by the drop.
    const QString section = f.addStripDepartment(a->key(), camera);
    const QString other = f.boardWithoutCalendar("Other");
    const QString otherDay = f.day(other, 1, 1);
    f.place(f.strip("Z"), otherDay, 1);

    const auto source = f.open(board);
    const auto target = f.open(other);
    // Made before the drop and kept through it. Nothing in this test refreshes the source schedule
    // by hand, yet its rows must lose A.
    ReceivedStripObserver sourceWindow(*source);
    const QStringList item{scheduled(a, 1)};
    ScheduleDragSession session(*target);
    // The answer is Copy for an item from outside, even though the strip also leaves its first
    // board. Position 2 is above end 1, behind Z.
    ASSERT_EQ(session.validateDrop(item, 2, false), Operation::Copy);
    ASSERT_TRUE(session.acceptDrop(item, 2, false));

    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                      "StripBoardDayUUID = ? AND DeletedFlag = 0",
                      {a->key(), otherDay}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                      "StripBoardUUID = ? AND StripDepartmentUUID = ? AND ParticipantUUID = ?",
                      {other, section, operatorUUID}),
              1);
    // The old link is kept in the table and marked deleted, so queries for live links have to test
    // DeletedFlag.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                      "StripBoardDayUUID = ? AND DeletedFlag = 1",
                      {a->key(), day1}),
              1);
    EXPECT_FALSE(ScheduleFixture::listing(*source).contains("A"));
    EXPECT_EQ(ScheduleFixture::listing(*target), (QStringList{"day 1", "Z", "A", "end 1"}));
}

TEST_F(ScheduleDragAndDropTest, StripHeldOnAHiddenDayIsRefusedFromAnotherBoard) {
    const QString other = f.boardA;
    f.unitCalendar("03/03/2025", "03/31/2025", 8.0f);
    const QString past = f.day(other, 1, 1);
    // Place 10 counts calendar days from Monday 03/03, giving Wednesday 03/12. The weekend takes
    // places but no working-day numbers, which makes it working day 8.
    const QString future = f.day(other, 10, 8);
    f.place(a, past, 1);
    f.place(f.strip("Y"), future, 1);
    const auto target = f.open(other);
    target->setToday(QDate(2025, 3, 10));
    target->setShowingFutureDays(true);
    target->refreshScheduledItems();
    ASSERT_FALSE(ScheduleFixture::listing(*target).contains("A"));
    ScheduleDragSession session(*target);
    // Position 2 is an ordinary place above the shown day's end row. The refusal comes from the
    // link on the hidden day, so the check has to look beyond the listed rows; otherwise the strip
    // would be held twice by one board.
    EXPECT_EQ(session.validateDrop({scheduled(a, 1)}, 2, false), Operation::None);
}

TEST_F(ScheduleDragAndDropTest, PaletteDayDropOnAnEmptyBoardReadsNoRowPastTheList) {
    const QString empty = f.boardWithoutCalendar("Empty");
    const auto schedule = f.open(empty);
    ScheduleDragSession session(*schedule);
    const QStringList day{StripboardPasteboard::paletteString(1, empty)};
    // With no rows, position 0 is also the very end and the only one that exists. Position 3 lies
    // past it and must be refused without reading a row there.
    EXPECT_EQ(session.validateDrop(day, 0, false), Operation::Copy);
    EXPECT_EQ(session.validateDrop(day, 3, false), Operation::None);
    EXPECT_EQ(session.validateDrop({StripboardPasteboard::paletteString(3, empty)}, 0, false),
              Operation::None);
}

// A palette image's drag carries its string, with the image where the view shows it: the mouse
// holds it at the point pressed.
TEST(PaletteImage, ItsDragHoldsTheImageWhereItWasPressed) {
    DragDropImageView image(QStringLiteral("Day"));
    image.resize(80, 30);
    image.setObjectType(1);
    image.setStripBoardUUID(QStringLiteral("board"));
    // The press comes first because newDrag() takes its hot spot from the point last pressed.
    QTest::mousePress(&image, Qt::LeftButton, Qt::NoModifier, QPoint(61, 7));
    QDrag* drag = image.newDrag();
    EXPECT_EQ(drag->hotSpot(), QPoint(61, 7));
    EXPECT_EQ(drag->mimeData()->text(), StripboardPasteboard::paletteString(1, "board"));
    // Compared in device-independent pixels, so the test holds on any screen: at a scale of 2 the
    // pixmap itself would be 160 by 60.
    EXPECT_EQ(drag->pixmap().deviceIndependentSize().toSize(), QSize(80, 30));
    // The drag is never executed, so the test deletes it itself.
    delete drag;
}

TEST_F(ScheduleDragAndDropTest, AFailedWriteRollsTheDropBackAndRebuildsTheRows) {
    const auto schedule = f.open(board);
    const QStringList before = ScheduleFixture::listing(*schedule);
    // RAISE(ABORT) undoes only the statement it refuses. Whatever a transaction wrote before that
    // stays until it is rolled back, so a failed drop cannot rely on the trigger alone to restore
    // the file.
    f.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF SortOrder ON tblStripBoardDayStrip WHEN "
        "NEW.SortOrder = 2 AND NEW.StripUUID = '" +
        c->key().toLatin1() +
        "' BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    ScheduleDragSession session(*schedule);
    EXPECT_FALSE(session.acceptDrop(session.begin({1}).strings, 7, true));
    session.end();
    EXPECT_EQ(ScheduleFixture::listing(*schedule), before);
    EXPECT_EQ(f.linkDay(a->key()), day1);
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board));
    // The link object held by the schedule must be back as well, not only the stored row: A is at
    // row 1 again and names day 1.
    EXPECT_EQ(schedule->linkForRow(1)->stripBoardDayUUID(), day1);
}

// Another process holds the file locked for its write: a drag over the table asks nothing of
// the file, and the drop is refused at its first statement (the write lock the short write wait
// gives up on) with the rows in the stored order; the file stays as it was.
TEST_F(ScheduleDragAndDropTest, ADropAgainstAFileLockedElsewhereIsRefusedAtOnceWithTheStoredOrder) {
    const auto schedule = f.open(board);
    sqlite3* database = f.production().database();
    kestrin::useShortWriteWait(database);  // as the document's connection does
    // Taken before the lock, as are the schedule's rows; the file cannot be counted on for reads
    // while the other connection holds it.
    const QStringList before = ScheduleFixture::listing(*schedule);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(f.file().path().toUtf8().constData(), &other), SQLITE_OK);
    // Stands in for the other process: a second connection to the same file, whose exclusive
    // transaction stays open until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    ScheduleDragSession session(*schedule);
    const QStringList strings = session.begin({1}).strings;
    ASSERT_FALSE(strings.isEmpty());
    {
        // Counts only within this block. The loop goes through each position, including the one
        // below the last row, as a pointer moving over the table would.
        test::StatementCount moving(database);
        for (int row = 0; row <= schedule->entities().size(); ++row) {
            session.validateDrop(strings, row, true);
        }
        EXPECT_EQ(moving.count(), 0);
    }
    ASSERT_EQ(session.validateDrop(strings, 6, true), Operation::Move);
    {
        test::StatementCount dropping(database);
        EXPECT_FALSE(session.acceptDrop(strings, 6, true));
        // A count of one also shows that putting the rows back in order asks nothing of the locked
        // file.
        EXPECT_EQ(dropping.count(), 1);  // BEGIN IMMEDIATE, refused
    }
    session.end();
    EXPECT_EQ(ScheduleFixture::listing(*schedule), before);
    // Must come before fileListing(), which reads the file and needs the lock gone.
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(f.fileListing(board), before);
    EXPECT_EQ(f.linkDay(a->key()), day1);
}

TEST_F(ScheduleDragAndDropTest, RandomMovesLeaveTheRowsAsTheFileListsThem) {
    const auto schedule = openWithMoreStrips(6);
    ScheduleDragSession session(*schedule);
    // The comparison runs after each accepted move, so a failure names the move that caused it. An
    // ASSERT inside the lambda leaves only that call; the remaining steps still run.
    const int moves = randomMoves(*schedule, session, 18, 150, [&](int from, int to) {
        ASSERT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board))
            << "after moving row " << from << " above row " << to;
    });
    // Guards against a run in which nearly all positions are refused and hardly anything is
    // compared.
    EXPECT_GT(moves, 20);
}

TEST_F(ScheduleDragAndDropTest, TheScheduleModelHoldsThroughMovesADayMoveAndARolledBackDrop) {
    const auto schedule = openWithMoreStrips(4);
    // Made before the moves, so that it has to follow every row change instead of reading a
    // finished list.
    ScheduleModel model(*schedule);
    ScheduleDragSession session(*schedule);
    test::checkModelThrough(&model, [&] {
        const int moves = randomMoves(*schedule, session, 7, 60, [&](int, int) {
            ASSERT_EQ(model.rowCount(), schedule->entities().size());
        });
        EXPECT_GT(moves, 5);
        const int dayRow = schedule->entities().firstDayRow(day1);
        ASSERT_GE(dayRow, 0);
        const QStringList day = session.begin({dayRow}).strings;
        // The random moves may have left this day last or without strips, where the drop is
        // rightly refused. It is therefore tried only when granted, and end() runs either way.
        if (session.validateDrop(day, model.rowCount(), true) == Operation::Move) {
            ASSERT_TRUE(session.acceptDrop(day, model.rowCount(), true));
        }
        session.end();
        // With no WHEN clause this refuses each update of a strip's link, unlike the trigger in
        // the rollback test, which waits for one sort order of one strip.
        f.file().execute(
            "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripBoardDayStrip BEGIN SELECT "
            "RAISE(ABORT, 'refused'); END");
        const QStringList strip =
            session.begin({schedule->entities().firstStripRow(c->key())}).strings;
        // The result is left unchecked on purpose: what matters is that the model stays consistent
        // through the attempt and that its rows match the file afterwards.
        session.acceptDrop(strip, 1, true);
        session.end();
    });
    EXPECT_EQ(model.rowCount(), schedule->entities().size());
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board));
}

}  // namespace
}  // namespace tarvo
