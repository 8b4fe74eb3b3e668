// Tests of a day pane of the stripboard calendar on real files: which shoot days and strips its
// query shows (live days of active boards only, grouped by unit) and to whom, and which drops it
// refuses or carries out.

#include "app/calendar_views/calendar_day_pane.h"
#include "app/calendar_views/calendar_day_pane_model.h"
#include "app/calendar_views/calendar_drag_item.h"
#include "calendar_views_fixture.h"
#include "kestrin/calendar/calendar_changes.h"
#include "support/app/model_checking.h"
#include "support/log_capture.h"
#include "support/signal_recorder.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using PaneKind = CalendarDayPaneRow::Kind;
using test::CalendarViewsFixture;

// Monday 03/03/2025 is day 1 of boards A and B.
class CalendarDayPaneTest : public ::testing::Test {
protected:
    // Both boards have a day on Monday, and their sort orders are set so that A's rows come before
    // B's. Monday holds Kitchen and Hall on A and Harbour on B; Attic lies on A's Tuesday, ready
    // to be dragged in from another date. The row numbers used in the tests follow from this
    // layout.
    CalendarDayPaneTest() {
        f.file().execute("UPDATE tblStripBoard SET SortOrder = 1 WHERE StripBoardUUID = ?",
                         {f.boardA});
        f.file().execute("UPDATE tblStripBoard SET SortOrder = 2 WHERE StripBoardUUID = ?",
                         {f.boardB});
        dayA = f.day(f.boardA, 1, 1);
        dayB = f.day(f.boardB, 1, 1);
        kitchen = f.place(f.addStrip(QStringLiteral("Kitchen"))->key(), dayA, 1);
        hall = f.place(f.addStrip(QStringLiteral("Hall"))->key(), dayA, 2);
        harbour = f.place(f.addStrip(QStringLiteral("Harbour"))->key(), dayB, 1);
        tuesdayA = f.day(f.boardA, 2, 2);
        attic = f.place(f.addStrip(QStringLiteral("Attic"))->key(), tuesdayA, 1);
    }

    // Reduces the pane to the kinds of its rows from top to bottom, so a test can compare the
    // whole layout at once without the row texts.
    static QList<PaneKind> kinds(const CalendarDayPane& pane) {
        QList<PaneKind> found;
        for (const auto& row : pane.items()) {
            found.append(row.kind);
        }
        return found;
    }

    CalendarViewsFixture f;
    QString dayA;
    QString dayB;
    QString tuesdayA;
    QString kitchen;
    QString hall;
    QString harbour;
    QString attic;
    const QDate monday{2025, 3, 3};
};

TEST_F(CalendarDayPaneTest, ShowsLiveDaysOfActiveBoardsGroupedByUnit) {
    CalendarDayPane pane(f.production(), nullptr, monday);
    // One unit row heads both boards. Under it come A's day with Kitchen and Hall, then B's day
    // with Harbour: six rows, numbered 0 to 5.
    EXPECT_EQ(kinds(pane),
              (QList<PaneKind>{PaneKind::Unit, PaneKind::Day, PaneKind::Placement,
                               PaneKind::Placement, PaneKind::Day, PaneKind::Placement}));
    EXPECT_EQ(pane.stripboardDayUUIDs(), (QStringList{dayA, dayB}));
    EXPECT_TRUE(pane.isGroupRow(0));

    // A deleted day, and a board made inactive, leave the pane. The day's own live flag counts
    // too: without it a deleted day's strips would still show on its old date, and be dragged
    // and reordered there on a day no board has any more.
    f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                     {dayB});
    // The update is written straight to the file, so the test asks the pane to read again.
    pane.refreshView();
    EXPECT_EQ(pane.stripboardDayUUIDs(), QStringList{dayA});
    f.file().execute("UPDATE tblStripBoard SET ActiveFlag = 0 WHERE StripBoardUUID = ?",
                     {f.boardA});
    bool emptied = false;
    // The callback is set only now, so the flag tells about the next refresh. B's day is already
    // gone, and with board A inactive nothing is left to list, not even the unit row.
    pane.emptied = [&emptied] { emptied = true; };
    pane.refreshView();
    EXPECT_TRUE(pane.items().empty());
    EXPECT_TRUE(emptied);
}

TEST_F(CalendarDayPaneTest, BoardsOfEqualSortOrderKeepTheirRowsTogether) {
    f.file().execute("UPDATE tblStripBoard SET SortOrder = 0");
    CalendarDayPane pane(f.production(), nullptr, monday);
    // The fixed count makes sure that the loop below really meets the two days and three
    // placements.
    ASSERT_EQ(pane.rowCount(), 6);
    QString board;
    // Each placement must belong to the board of the nearest day row above it. If equal sort
    // orders let the boards mix, a strip of A could land under B's day and the comparison would
    // fail.
    for (const auto& row : pane.items()) {
        if (row.kind == PaneKind::Day) {
            board = row.stripBoardUUID;
        } else if (row.kind == PaneKind::Placement) {
            EXPECT_EQ(row.stripBoardUUID, board);
        }
    }
}

TEST_F(CalendarDayPaneTest, AnotherUserSeesTheDaysButNotTheMainStrips) {
    // The new participant has no membership in the unit. The user is changed before the pane is
    // built, so its first query already runs for them.
    f.signInAs(f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Laine")));
    CalendarDayPane pane(f.production(), nullptr, monday);
    // The unit and both days stay, while the three main strips of Monday are left out.
    EXPECT_EQ(kinds(pane), (QList<PaneKind>{PaneKind::Unit, PaneKind::Day, PaneKind::Day}));
    EXPECT_EQ(pane.stripboardDayUUIDs().size(), 2);
}

// A call sheet of the day shows its main strips to every user; the days without one keep them.
TEST_F(CalendarDayPaneTest, AnotherUserSeesTheMainStripsOfADayWithACallSheet) {
    // Only B's day gets a call sheet, so Harbour appears and A's two strips stay hidden for the
    // same user.
    f.file().execute(
        "INSERT INTO tblCallSheet (CallSheetUUID, StripBoardDayUUID, Version, VersionDateTime, "
        "CallSheetStatus, AttachmentUUID, VersionNotes, VersionColor, DeletedFlag) VALUES "
        "('call-sheet-1', ?, '1', NULL, 0, '', '', '', 0)",
        {dayB});
    f.signInAs(f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Laine")));
    CalendarDayPane pane(f.production(), nullptr, monday);
    EXPECT_EQ(kinds(pane),
              (QList<PaneKind>{PaneKind::Unit, PaneKind::Day, PaneKind::Day, PaneKind::Placement}));
    EXPECT_EQ(pane.items().back().placement->stripBoardDayStripUUID(), harbour);
}

TEST_F(CalendarDayPaneTest, OnlyPlacementsTheUserMayMoveCanBeDragged) {
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);
    const QString someoneElse = f.addParticipant(QStringLiteral("Mika"), QStringLiteral("Salo"));
    // Two strips of one department differ only in their owner: Insert is given to someone else,
    // Plate stays with the signed-in file owner. The different drag answers therefore come from
    // ownership, not from the department.
    const auto departmental = f.addStrip(QStringLiteral("Insert"), 1, camera);
    f.file().execute("UPDATE tblStrip SET StripOwnerUUID = ? WHERE StripUUID = ?",
                     {someoneElse, departmental->key()});
    const auto ownDepartmental = f.addStrip(QStringLiteral("Plate"), 1, camera);
    f.place(departmental->key(), dayA, 3);
    f.place(ownDepartmental->key(), dayA, 4);
    // Rows are looked up by the start of their text, as more may follow the title. The answer is
    // -1 when no row matches.
    const auto rowOf = [](const CalendarDayPane& pane, const QString& title) {
        for (int row = 0; row < pane.rowCount(); ++row) {
            if (pane.rowAt(row)->text.startsWith(title)) {
                return row;
            }
        }
        return -1;
    };
    {
        // The file owner drags main strips and the department strips they own, not the others.
        CalendarDayPane pane(f.production(), nullptr, monday);
        EXPECT_TRUE(pane.canDragRow(rowOf(pane, QStringLiteral("Kitchen"))));
        EXPECT_FALSE(pane.canDragRow(rowOf(pane, QStringLiteral("Insert"))));
        EXPECT_TRUE(pane.canDragRow(rowOf(pane, QStringLiteral("Plate"))));
        // Rows 0 and 1 are the unit and A's day. Such heading rows cannot be dragged, and the drag
        // text of the day row is empty.
        EXPECT_FALSE(pane.canDragRow(0));
        EXPECT_FALSE(pane.canDragRow(1));
        EXPECT_TRUE(pane.dragTextForRow(1).isEmpty());
        // The text names the board first and the placement second. The check stops at the colon
        // after them and leaves the rest open.
        EXPECT_TRUE(pane.dragTextForRow(rowOf(pane, QStringLiteral("Kitchen")))
                        .startsWith(QStringLiteral("CalendarStrip:%1:%2:").arg(f.boardA, kitchen)));
    }
    // The unit's schedule owner sees and drags the main strips.
    const QString scheduler = f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Laine"));
    // The last argument makes the participant the schedule owner of the main unit. Membership is
    // added before signing in and before the new pane is built, since the rows and drag rights
    // depend on it.
    f.addMembership(scheduler, f.mainUnitUUID, QString(), 1);
    f.signInAs(scheduler);
    CalendarDayPane pane(f.production(), nullptr, monday);
    // This rules out the -1 of a missing row before the drag right is asked for.
    ASSERT_GE(rowOf(pane, QStringLiteral("Kitchen")), 0);
    EXPECT_TRUE(pane.canDragRow(rowOf(pane, QStringLiteral("Kitchen"))));
}

TEST_F(CalendarDayPaneTest, ARowDraggedWithinItsDayIsReordered) {
    CalendarDayPane pane(f.production(), nullptr, monday);
    // Rows: unit, A's day, Kitchen, Hall, B's day, Harbour.
    const QString hallText = pane.dragTextForRow(3);
    ASSERT_FALSE(hallText.isEmpty());
    // The drag is announced with the row it started from and closed by dragEnded after the drop.
    // The text was taken first, while row 3 was still Hall.
    pane.dragBegan({3});
    // Above the first placement of A's day: allowed; under B's day: refused.
    EXPECT_EQ(pane.validateDrop(hallText, true, true, 2), CalendarDayPane::DropAnswer::Move);
    // Row 6 is the place after the last row, below Harbour, and so belongs to board B.
    EXPECT_EQ(pane.validateDrop(hallText, true, true, 6), CalendarDayPane::DropAnswer::None);
    ASSERT_TRUE(pane.acceptDrop(hallText, true, 2));
    pane.dragEnded();
    // Hall goes from 2 to 1 and Kitchen from 1 to 2: the whole day is numbered again from 1, so no
    // two placements share an order.
    EXPECT_EQ(f.integer("SELECT SortOrder FROM tblStripBoardDayStrip WHERE "
                        "StripBoardDayStripUUID = ?",
                        {hall}),
              1);
    EXPECT_EQ(f.integer("SELECT SortOrder FROM tblStripBoardDayStrip WHERE "
                        "StripBoardDayStripUUID = ?",
                        {kitchen}),
              2);
    // The pane shows the new order without a refreshView call from the test.
    EXPECT_TRUE(pane.rowAt(2)->text.startsWith(QStringLiteral("Hall")));
}

TEST_F(CalendarDayPaneTest, RefusesDropsThatNameNothingOnThisDate) {
    CalendarDayPane pane(f.production(), nullptr, monday);
    const QDate tuesday = monday.addDays(1);
    // The text describes Attic where it really lies, on board A's Tuesday. The cases below spoil
    // one part of it, or choose a row where it cannot go.
    const QString fromTuesday = CalendarDragItem::placementText(false, f.boardA, attic, 1, tuesday);
    struct Case {
        const char* name;
        QString text;
        int row;
    };
    const Case refused[] = {
        {"above the first row", fromTuesday, 0},
        {"a placement not on the board named",
         CalendarDragItem::placementText(false, f.boardB, attic, 1, tuesday), 7},
        {"an unknown placement",
         CalendarDragItem::placementText(false, f.boardA, QStringLiteral("none"), 1, tuesday), 4},
        {"an unknown board",
         CalendarDragItem::placementText(false, QStringLiteral("none"), attic, 1, tuesday), 4},
        {"a cell that does not exist", QStringLiteral("CalendarDay:99"), 4},
        {"under another board's rows", fromTuesday, 6},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pane.validateDrop(c.text, true, false, c.row), CalendarDayPane::DropAnswer::None);
    }
    // Here the text is a valid one, and row 4 is the place just below Hall. The false second
    // argument is enough to have the drop refused.
    EXPECT_EQ(pane.validateDrop(fromTuesday, false, false, 4), CalendarDayPane::DropAnswer::None);
    // Text without a colon is accepted and changes nothing.
    EXPECT_EQ(pane.validateDrop(QStringLiteral("hello"), true, false, 4),
              CalendarDayPane::DropAnswer::Copy);
    // The two steps answer differently for such text: validateDrop says Copy, but acceptDrop
    // returns false and the six rows stay.
    EXPECT_FALSE(pane.acceptDrop(QStringLiteral("hello"), false, 4));
    EXPECT_EQ(pane.rowCount(), 6);
}

TEST_F(CalendarDayPaneTest, AStripFromAnotherDateJoinsItsBoardsDayInRowOrder) {
    auto& changes = f.production().changes<kestrin::CalendarChanges>();
    // The recorders are connected before the drop, so they catch the signals sent while it is
    // carried out.
    test::SignalRecorder received(changes, &kestrin::CalendarChanges::calendarDayReceivedItem);
    test::SignalRecorder boardChanged(changes,
                                      &kestrin::CalendarChanges::stripboardChangedInCalendar);
    CalendarDayPane pane(f.production(), nullptr, monday);
    const QString text =
        CalendarDragItem::placementText(false, f.boardA, attic, 1, monday.addDays(1));
    // Between Kitchen (row 2) and Hall (row 3).
    ASSERT_EQ(pane.validateDrop(text, true, false, 3), CalendarDayPane::DropAnswer::Copy);
    ASSERT_TRUE(pane.acceptDrop(text, false, 3));
    // Although the answer was Copy, the placement itself moves: the same UUID now points to A's
    // Monday.
    EXPECT_EQ(f.text("SELECT StripBoardDayUUID FROM tblStripBoardDayStrip WHERE "
                     "StripBoardDayStripUUID = ?",
                     {attic}),
              dayA);
    // Dropping above row 3 puts Attic second, so Kitchen keeps 1, Attic gets 2 and Hall moves from
    // 2 to 3.
    const QStringList orders = {kitchen, attic, hall};
    for (int index = 0; index < orders.size(); ++index) {
        EXPECT_EQ(f.integer("SELECT SortOrder FROM tblStripBoardDayStrip WHERE "
                            "StripBoardDayStripUUID = ?",
                            {orders[index]}),
                  index + 1);
    }
    // The signal carries Tuesday, the date the strip came from, and not the Monday that received
    // it.
    EXPECT_EQ(received.firstArguments(), std::vector<QDate>{monday.addDays(1)});
    EXPECT_EQ(boardChanged.count(), 1);
}

TEST_F(CalendarDayPaneTest, ItsModelHoldsThroughRefreshesThatTakeDaysAwayAndTheDetach) {
    CalendarDayPane pane(f.production(), nullptr, monday);
    CalendarDayPaneModel model(pane);
    ASSERT_EQ(model.rowCount(), 6);
    // The model is watched while rows go away, arrive and are cut off. B's day takes its Harbour
    // row with it, so 6 rows become 4, and Cellar on A's day makes 5.
    test::checkModelThrough(&model, [&] {
        f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                         {dayB});
        pane.refreshView();
        EXPECT_EQ(model.rowCount(), 4);
        f.place(f.addStrip(QStringLiteral("Cellar"))->key(), dayA, 3);
        pane.refreshView();
        EXPECT_EQ(model.rowCount(), 5);
        model.detach();
    });
    // After the detach the model answers 0, although the pane still has its five rows.
    EXPECT_EQ(model.rowCount(), 0);
}

// Each time the list asks for the number of rows the model logs it, and "here" when there are
// none (debug lines of the application's category).
TEST_F(CalendarDayPaneTest, ItsModelLogsTheRowCountItIsAskedFor) {
    // Debug lines have to be switched on for the category, or there would be nothing to count. The
    // rules apply to the whole process, so the end of the test sets them back.
    QLoggingCategory::setFilterRules(QStringLiteral("tarvo.app.debug=true"));
    CalendarDayPane pane(f.production(), nullptr, monday);
    CalendarDayPaneModel model(pane);
    {
        // The capture starts after the model is built, so only the two calls below are counted.
        // Both must log, even though the number has not changed.
        test::LogCapture log;
        EXPECT_EQ(model.rowCount(), 6);
        EXPECT_EQ(model.rowCount(), 6);
        EXPECT_EQ(log.count(QStringLiteral("tarvo.app: items 6")), 2);
        EXPECT_FALSE(log.contains(QStringLiteral("tarvo.app: here")));
    }
    // Sunday 03/02/2025 comes before the first shoot day, so this pane has no rows at all.
    CalendarDayPane empty(f.production(), nullptr, monday.addDays(-1));
    CalendarDayPaneModel emptyModel(empty);
    {
        test::LogCapture log;
        EXPECT_EQ(emptyModel.rowCount(), 0);
        EXPECT_EQ(log.count(QStringLiteral("tarvo.app: items 0")), 1);
        EXPECT_EQ(log.count(QStringLiteral("tarvo.app: here")), 1);
    }
    QLoggingCategory::setFilterRules(QString());
}

}  // namespace
}  // namespace tarvo
