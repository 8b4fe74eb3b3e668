// Tests of the Stripboards window's rows and writes on real files: section, unit and board rows
// in order (a unit split by another gets two rows), who may drag, which drops are taken, what a
// drop writes, the list's copy, the new board's days and strips, the background delete of the
// board the question named, and the list read under its loading sheet; with the window's picture.

#include "app/stripboards/strip_boards_list.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "app/stripboards/add_strip_board_view_controller.h"
#include "app/stripboards/new_strip_board.h"
#include "app/stripboards/strip_board_cell_view.h"
#include "app/stripboards/strip_board_header.h"
#include "app/stripboards/strip_boards_list_model.h"
#include "app/stripboards/strip_boards_view_controller.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/unit.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/model_checking.h"
#include "support/app/progress_watcher.h"
#include "support/app/temporary_home.h"
#include "support/app/typed_title.h"
#include "support/app/widget_waiting.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <memory>

namespace tarvo {
namespace {

using namespace kestrin;

// Each test gets a fresh set of files: `f` holds the production file with boards A and B already
// in it, and the helpers below either write to that file behind the list's back or read it back. A
// list or model built in a test sees only what stood in the file at its last refresh, so the tests
// write first, refresh next, and check both the rows and the stored values after that.
class StripBoardsListTest : public ::testing::Test {
protected:
    // The insert is checked with EXPECT because ASSERT can only be used in a function that returns
    // nothing, and this one returns the new unit's key.
    QString addUnit(const QString& title, qint64 sortOrder) {
        Unit unit;
        unit.setTitle(title);
        unit.setSortOrder(sortOrder);
        unit.setProductionUUID(f.production().productionUUID());
        EXPECT_TRUE(unit.insertIntoDatabase(f.production(), true));
        return unit.key();
    }
    // Writes the column by SQL, past the record classes, so a list that has been read already is
    // not told. Call it before refreshView().
    void setSortOrder(const QString& board, int sortOrder) {
        f.file().execute("UPDATE tblStripBoard SET SortOrder = ? WHERE StripBoardUUID = ?",
                         {QString::number(sortOrder), board});
    }
    // "S1", "U:<title>", "B:<title>" per row.
    static QStringList rows(const StripBoardsList& list) {
        QStringList texts;
        for (const auto& entity : list.entities()) {
            if (entity.isSection()) {
                texts.append(QStringLiteral("S%1").arg(entity.sectionStatus));
            } else if (entity.isUnit()) {
                texts.append(QStringLiteral("U:") + entity.unit->title());
            } else {
                texts.append(QStringLiteral("B:") + entity.board->title());
            }
        }
        return texts;
    }
    // Asks the file and not a loaded record, so it proves that a change was really stored.
    qint64 activeFlag(const QString& board) {
        return f.file().queryInteger(
            "SELECT ActiveFlag FROM tblStripBoard WHERE StripBoardUUID = ?", {board});
    }
    // Drags the named board's row through the model and drops it above `row`.
    bool dragAndDrop(StripBoardsListModel& model, StripBoardsList& list, const QString& board,
                     int row) {
        // mimeData() hands its object to the caller, hence the unique_ptr. It goes through the
        // model, as a drag in the view would, and not straight to the list.
        std::unique_ptr<QMimeData> data(
            model.mimeData({model.index(list.rowOfStripBoardUUID(board), 0)}));
        // No data means the row may not be dragged. The caller gets the same false as for a
        // refused drop, so false alone does not tell which of the two happened.
        if (!data) {
            return false;
        }
        // With an invalid parent the row is a place between top-level rows: 2 means above row 2,
        // and the row count means after the last row.
        return model.dropMimeData(data.get(), Qt::MoveAction, row, 0, QModelIndex());
    }

    // Declared first, so it is set up before the files of `f` and torn down after them.
    test::TemporaryHome home;
    test::StripsFixture f;
};

// The sort orders A 1, C 2, B 3 put a board of the second unit between two of the main unit. The
// main unit therefore gets a row above A and another above B. Section 3 has no boards yet and
// lists both units as places to drop on.
TEST_F(StripBoardsListTest, RowsGoBySectionThenUnitRunsAndInactiveListsEveryUnit) {
    const QString second = addUnit(QStringLiteral("Second Unit"), 5);
    const QString c = f.addBoard(QStringLiteral("C"), second, QString());
    setSortOrder(f.boardA, 1);
    setSortOrder(c, 2);
    setSortOrder(f.boardB, 3);
    StripBoardsList list(f.production());
    list.refreshView();
    const QString main = QStringLiteral("U:") + titleForUnitUUID(f.production(), f.mainUnitUUID);
    EXPECT_EQ(rows(list), (QStringList{"S1", main, "B:A", "U:Second Unit", "B:C", main, "B:B", "S3",
                                       main, "U:Second Unit"}));

    // With C inactive nothing stands between A and B any more, so the main unit's two rows become
    // one. Section 3 now has a board and shows just that board's unit, no longer the empty main
    // unit.
    f.file().execute("UPDATE tblStripBoard SET ActiveFlag = 0 WHERE StripBoardUUID = ?", {c});
    list.refreshView();
    EXPECT_EQ(rows(list), (QStringList{"S1", main, "B:A", "B:B", "S3", "U:Second Unit", "B:C"}));
}

// The same list and model are asked before and after another participant signs in.
TEST_F(StripBoardsListTest, OnlyTheFileOwnerDragsAndTheStringIsTheBoardKey) {
    StripBoardsList list(f.production());
    list.refreshView();
    const int row = list.rowOfStripBoardUUID(f.boardA);
    EXPECT_EQ(list.dragStringForRow(row), QStringLiteral("StripBoard:") + f.boardA);
    StripBoardsListModel model(list);
    model.reload();
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(row, 0)}));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("StripBoard:") + f.boardA);
    // Row 0 is the section heading, which gives no drag string even to the owner.
    EXPECT_EQ(list.dragStringForRow(0), QString());

    // The test neither refreshes the list nor reloads the model after this sign-in, so the right
    // to drag has to follow the signed-in participant without either. The list's string, the
    // model's flag and its mime data must all agree.
    f.signInAs(f.addParticipant(QStringLiteral("Mia"), QStringLiteral("Crew")));
    EXPECT_EQ(list.dragStringForRow(row), QString());
    EXPECT_FALSE(model.flags(model.index(row, 0)) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(model.mimeData({model.index(row, 0)}), nullptr);
}

TEST_F(StripBoardsListTest, ADropUnderInactivesUnitRowMakesTheBoardInactiveAndNumbersTheList) {
    // The gaps in 7 and 9 show later that the drop numbers the boards anew and does not just
    // change the one that moved.
    setSortOrder(f.boardA, 7);
    setSortOrder(f.boardB, 9);
    StripBoardsList list(f.production());
    list.refreshView();
    StripBoardsListModel model(list);
    model.reload();
    // S1, U:main, A, B, S3, U:main
    const int below = static_cast<int>(list.entities().size());
    // The list has 6 rows, 0 to 5, so 6 is the place after the last one, under the main unit's row
    // in section 3.
    ASSERT_TRUE(dragAndDrop(model, list, f.boardA, below));
    EXPECT_EQ(activeFlag(f.boardA), 0);
    EXPECT_EQ(activeFlag(f.boardB), 1);
    EXPECT_EQ(rows(list).last(), QStringLiteral("B:A"));
    // The rows are now S1, U:main, B, S3, U:main, A. Numbering starts at 1 and runs on across the
    // sections: B goes from 9 to 1, and A, although inactive, gets 2 and not a new 1.
    EXPECT_EQ(f.file().queryInteger("SELECT SortOrder FROM tblStripBoard WHERE StripBoardUUID = ?",
                                    {f.boardB}),
              1);
    EXPECT_EQ(f.file().queryInteger("SELECT SortOrder FROM tblStripBoard WHERE StripBoardUUID = ?",
                                    {f.boardA}),
              2);
}

TEST_F(StripBoardsListTest, DropsAreRefusedBelowASectionOntoARowFromElsewhereOrUnderAnotherUnit) {
    const QString second = addUnit(QStringLiteral("Second Unit"), 5);
    const QString c = f.addBoard(QStringLiteral("C"), second, QString());
    setSortOrder(f.boardA, 1);
    // The orders keep A and B together and put C last, so each unit has one row in section 1 and
    // the row numbers used below are fixed.
    setSortOrder(f.boardB, 2);
    setSortOrder(c, 3);
    StripBoardsList list(f.production());
    list.refreshView();
    // S1, U:main, A, B, U:Second, C, S3, U:main, U:Second
    const StripBoardPtr b = list.boardAtRow(3);
    ASSERT_TRUE(b);
    // The dragged rows as start and length: one row, row 3, which is B.
    const DragRange range{3, 1};
    // `between` tells a drop in the gap above `row` from one onto the row itself, and `fromHere`
    // tells whether the drag began in this list.
    struct Case {
        int row;
        bool between;
        bool fromHere;
        bool accepted;
    };
    // B belongs to the main unit. Refused are 1 and 7, right below a section heading; 2 onto the
    // row; 2 from elsewhere; 6, which is the end of the second unit's run; and 3 and 4, the gaps
    // on either side of B, where it would not move. Taken are 2, above A, and 8, under the main
    // unit's row in section 3.
    for (const Case& drop :
         {Case{1, true, true, false}, Case{2, false, true, false}, Case{2, true, false, false},
          Case{6, true, true, false}, Case{7, true, true, false}, Case{3, true, true, false},
          Case{4, true, true, false}, Case{2, true, true, true}, Case{8, true, true, true}}) {
        // EXPECT lets the remaining cases run after a failure, and the row printed with it tells
        // which one failed, except that row 2 occurs three times.
        EXPECT_EQ(list.validateDrop(drop.row, drop.between, drop.fromHere, range, {b}),
                  drop.accepted)
            << drop.row;
    }
}

TEST_F(StripBoardsListTest, TheListsCopyIsTitledCopyAndTakesTheDays) {
    // Two days give the copy something to take over; the count below must find both under the
    // copy's own key.
    f.addDay(f.boardA, 1);
    f.addDay(f.boardA, 2);
    StripBoardsList list(f.production());
    list.refreshView();
    const StripBoardPtr copy = list.copyStripBoard(list.rowOfStripBoardUUID(f.boardA));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->title(), QStringLiteral("A Copy"));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                      "DeletedFlag = 0",
                      {copy->stripBoardUUID()}),
              2);
    // The test does not refresh after copying, so copyStripBoard() itself has to bring the new
    // board into the rows.
    EXPECT_GE(list.rowOfStripBoardUUID(copy->stripBoardUUID()), 0);
    // Row 0 is a section heading: there is nothing to copy, and the answer is null.
    EXPECT_EQ(list.copyStripBoard(0), nullptr);
}

TEST_F(StripBoardsListTest, ANewBoardWithoutCalendarHasOneDayAndItsStripsInScriptOrder) {
    // "Late" is added before "Early" but is linked to scene 9, while "Early" gets scene 2. An
    // order taken from when the strips were added would put them the wrong way round and fail
    // below.
    const auto late = f.addStrip(QStringLiteral("Late"));
    const auto early = f.addStrip(QStringLiteral("Early"));
    f.linkScene(late->stripUUID(), f.addScene(QStringLiteral("9"), 9), 1);
    f.linkScene(early->stripUUID(), f.addScene(QStringLiteral("2"), 2), 1);
    NewStripBoardEntries entries;
    // A title of two spaces counts as a title here: validate() returns None for it and the board
    // is saved. No calendar is set in these entries, which is what leads to the single day.
    entries.title = QStringLiteral("  ");
    entries.active = true;
    entries.unitUUID = f.mainUnitUUID;
    entries.phaseUUID = f.productionPhaseUUID;
    entries.addStrips = true;
    EXPECT_EQ(NewStripBoard::validate(entries.title, true, true, false, true, false),
              NewStripBoardProblem::None);
    const StripBoardPtr board = NewStripBoard::save(f.production(), entries);
    ASSERT_TRUE(board);
    // The one day starts both counts, phase and accounting, at 1.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                      "PhaseDayNumber = 1 AND AccountingDayNumber = 1",
                      {board->stripBoardUUID()}),
              1);
    // The same count without the day numbers shows that no further day was written beside it.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ?",
                      {board->stripBoardUUID()}),
              1);
    // The strips hang on the board through its day, hence the joins. Places on the day count from
    // 1, so "Early" must be at 1 and, in the next query, "Late" at 2.
    EXPECT_EQ(f.file().queryText("SELECT s.Title FROM tblStripBoardDayStrip p JOIN tblStrip s ON "
                                 "s.StripUUID = p.StripUUID JOIN tblStripBoardDay d ON "
                                 "d.StripBoardDayUUID = p.StripBoardDayUUID WHERE "
                                 "d.StripBoardUUID = ? AND p.SortOrder = 1",
                                 {board->stripBoardUUID()}),
              QStringLiteral("Early"));
    EXPECT_EQ(f.file().queryText("SELECT s.Title FROM tblStripBoardDayStrip p JOIN tblStrip s ON "
                                 "s.StripUUID = p.StripUUID JOIN tblStripBoardDay d ON "
                                 "d.StripBoardDayUUID = p.StripBoardDayUUID WHERE "
                                 "d.StripBoardUUID = ? AND p.SortOrder = 2",
                                 {board->stripBoardUUID()}),
              QStringLiteral("Late"));
}

TEST_F(StripBoardsListTest, ANewBoardOnACalendarWithoutWorkingDaysStopsAtThePhasesDays) {
    // `active` is left as it is by default, and the flag checked at the end shows that such a
    // board is stored as inactive.
    NewStripBoardEntries entries;
    entries.title = QStringLiteral("Never works");
    entries.unitUUID = f.mainUnitUUID;
    entries.phaseUUID = f.productionPhaseUUID;
    entries.calendarUUID = f.calendarUUID;
    const StripBoardPtr board = NewStripBoard::save(f.production(), entries);
    ASSERT_TRUE(board);
    // The fixture's calendar phase lasts 20 days and no unit calendar gives it a working day.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ?",
                      {board->stripBoardUUID()}),
              20);
    // The entries did not ask for an active board, so it belongs in section 3 of the list.
    EXPECT_EQ(activeFlag(board->stripBoardUUID()), 0);
}

// A board's row runs from the phase's first day to its last working day: the fixture's 20 shoot
// days from Monday 3 March 2025 end on Friday 28 March on a Monday to Friday calendar.
TEST_F(StripBoardsListTest, ABoardsRowEndsOnThePhasesLastWorkingDay) {
    const QString phaseStart = QStringLiteral("03/03/2025");
    const auto board = getRecordForUUID<StripBoard>(f.production(), f.boardA);
    ASSERT_TRUE(board);
    // Before there is a unit calendar every day counts, so the 20 days end on day 20 from the
    // start.
    EXPECT_EQ(StripBoardCellTexts::forStripBoard(f.production(), *board).to,
              localizedShortDateStringWithWeekdayForDays(20, phaseStart));
    // The texts are worked out anew by the next call; those from before this calendar are not
    // changed by it.
    f.addWeekdaysUnitCalendar(phaseStart, QStringLiteral("03/31/2025"));
    const StripBoardCellTexts texts = StripBoardCellTexts::forStripBoard(f.production(), *board);
    EXPECT_EQ(texts.from, localizedShortDateStringWithWeekdayForDays(1, phaseStart));
    // Twenty working days at five a week are four weeks. Day 1 is Monday the 3rd, so Friday the
    // 28th is day 26: three weekends, 6 days, come on top of the 20.
    EXPECT_EQ(texts.to, localizedShortDateStringWithWeekdayForDays(26, phaseStart));
    // The number of days stays at the 20 working days and does not grow to the 26 calendar days.
    EXPECT_EQ(texts.days, QStringLiteral("20"));
}

TEST_F(StripBoardsListTest, TheSheetRefusesAMissingUnitWithOneMessage) {
    AddStripBoardViewController sheet(f.production());
    sheet.tfTitle()->setText(QStringLiteral("New"));
    // Index -1 is the combo box's state with nothing chosen.
    sheet.cmbUnit()->setCurrentIndex(-1);
    EXPECT_EQ(sheet.save(), NewStripBoardProblem::Unit);
    ASSERT_TRUE(sheet.popover());
    // Kept to compare the pointer: a second refusal while the first message is up must not put
    // another popover over it.
    const auto* first = sheet.popover();
    EXPECT_EQ(sheet.save(), NewStripBoardProblem::Unit);
    EXPECT_EQ(sheet.popover(), first);
    // The unit is still missing, yet the answer changes to Title, so the title is checked before
    // the unit.
    sheet.tfTitle()->clear();
    EXPECT_EQ(sheet.save(), NewStripBoardProblem::Title);
}

// The unit, phase, calendar and episode boxes take a typed title: exactly an entry's title,
// letter case counting, chooses it, any other text none; a refusal's one button reads "Ok".
TEST_F(StripBoardsListTest, TheSheetsBoxesTakeATypedTitleAndItsRefusalsReadOk) {
    AddStripBoardViewController sheet(f.production());
    sheet.tfTitle()->setText(QStringLiteral("New"));
    QComboBox* units = sheet.cmbUnit();
    // The sheet opens with a unit already chosen; its index is kept to see that typing its title
    // finds the same entry again.
    const int mainUnit = units->currentIndex();
    ASSERT_GE(mainUnit, 0);
    const QString unitTitle = units->itemText(mainUnit);
    // Upper case differs from the entry in letter case alone, which is enough to leave the box
    // with no choice.
    test::typeInto(units, unitTitle.toUpper(), test::TypingEnds::OnFocusLeft);
    EXPECT_EQ(units->currentIndex(), -1);
    EXPECT_EQ(sheet.save(), NewStripBoardProblem::Unit);
    ASSERT_TRUE(sheet.popover());
    auto* alert = qobject_cast<AlertViewController*>(sheet.popover()->contentWidget());
    ASSERT_TRUE(alert);
    // Buttons count from 1, so 1 is the "Ok" and 2 the place of a second button that must stay
    // hidden.
    EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("Ok"));
    EXPECT_FALSE(alert->isButtonShown(2));
    // The message is answered before the next title is typed, as a user would have to do.
    alert->alertPanelButtonClicked(1);
    test::typeInto(units, unitTitle, test::TypingEnds::OnFocusLeft);
    EXPECT_EQ(units->currentIndex(), mainUnit);

    QComboBox* calendars = sheet.cmbCalendar();
    test::typeInto(calendars, QStringLiteral("Shooting"), test::TypingEnds::OnFocusLeft);
    ASSERT_GE(calendars->currentIndex(), 0);
    EXPECT_EQ(calendars->itemText(calendars->currentIndex()), QStringLiteral("Shooting"));
    // "Shoot" is the start of "Shooting". A box that completed titles would choose the entry; this
    // one must drop the earlier choice instead.
    test::typeInto(calendars, QStringLiteral("Shoot"), test::TypingEnds::OnFocusLeft);
    EXPECT_EQ(calendars->currentIndex(), -1);
    QComboBox* phases = sheet.cmbPhase();
    test::typeInto(phases, QStringLiteral("production"), test::TypingEnds::OnFocusLeft);
    EXPECT_EQ(phases->currentIndex(), -1);
    test::typeInto(phases, QStringLiteral("Production"), test::TypingEnds::OnFocusLeft);
    ASSERT_GE(phases->currentIndex(), 0);
    // The episode box is checked only for taking typed text, not for what that text chooses.
    EXPECT_TRUE(sheet.cmbEpisode()->isEditable());
}

TEST_F(StripBoardsListTest, DeleteRemovesTheBoardTheQuestionNamedInTheBackground) {
    StripBoardsViewController window(f.production(), nullptr);
    window.refreshView();
    window.show();
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("stripboards/stripboards_list"));
    EXPECT_TRUE(shot.shows(QStringLiteral("A")));
    const int rowA = window.list().rowOfStripBoardUUID(f.boardA);
    window.selectRow(rowA);
    // Opens the question and deletes nothing yet. The board meant is fixed here, when row A is
    // selected, not when the question is answered.
    window.deleteStripBoard();
    // The user picks another board before answering.
    window.selectRow(window.list().rowOfStripBoardUUID(f.boardB));
    ASSERT_NE(window.popoverAlert(), nullptr);
    EXPECT_EQ(window.popoverAlert()->alertName(), QStringLiteral("DeleteStripBoard"));
    // Button 2 is the one that confirms the delete.
    window.popoverAlert()->button(2)->click();
    // The delete runs in the background, so the click returns before it is done. The row's going
    // is the sign that it has ended.
    ASSERT_TRUE(test::waitFor([&] { return window.list().rowOfStripBoardUUID(f.boardA) < 0; }));
    // The board's record stays in the file and is only marked, so the test looks for the flag and
    // not for a missing record.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoard WHERE StripBoardUUID = ? AND "
                      "DeletedFlag = 1",
                      {f.boardA}),
              1);
    // B was the selected board at the moment of the answer. Had the delete gone by the selection,
    // B would be gone and A still here.
    EXPECT_GE(window.list().rowOfStripBoardUUID(f.boardB), 0);
    // The model must have followed the list when the row went, or the view would ask for rows that
    // no longer exist.
    EXPECT_EQ(window.model()->rowCount(), static_cast<int>(window.list().entities().size()));
    window.close();
}

// A board renamed in its own window shows its new title in its row of the list.
TEST_F(StripBoardsListTest, ABoardRenamedElsewhereShowsItsNewTitleInItsRow) {
    StripBoardsViewController window(f.production(), nullptr);
    window.refreshView();
    const int rowA = window.list().rowOfStripBoardUUID(f.boardA);
    ASSERT_GE(rowA, 0);
    const auto board = kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
    // Asserted, because the row's text proves nothing if the new title was not stored.
    ASSERT_EQ(StripBoardHeader::rename(f.production(), board, QStringLiteral("Harbour Board")),
              StripBoardHeader::Rename::Saved);
    // No refreshView() stands between the rename and this line: the title has to reach the row
    // through the change itself.
    EXPECT_EQ(window.model()->index(rowA, 0).data().toString(), QStringLiteral("Harbour Board"));
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// The file is held by another writer for longer than the job waits, so the delete fails.
TEST_F(StripBoardsListTest, AFailedDeleteKeepsTheRowAndSaysSo) {
    StripBoardsViewController window(f.production(), nullptr);
    window.refreshView();
    window.show();
    window.selectRow(window.list().rowOfStripBoardUUID(f.boardA));
    window.deleteStripBoard();
    // Taken only after the question is open, so that the lock meets the delete and not the
    // window's own reading. It stays until the ROLLBACK below.
    f.file().execute("BEGIN EXCLUSIVE");
    ASSERT_NE(window.popoverAlert(), nullptr);
    EXPECT_EQ(window.popoverAlert()->alertName(), QStringLiteral("DeleteStripBoard"));
    window.popoverAlert()->button(2)->click();
    // The row is no sign here, since it is meant to stay. The test waits for the job to leave the
    // pending operations instead, for up to 15 seconds, as the job first waits for the lock
    // itself.
    ASSERT_TRUE(test::waitFor(
        [&] { return window.pendingOperations().operationsInProgress().isEmpty(); }, 15000));
    // Ends the lock with nothing changed, so the flag read below is what the failed delete left
    // behind.
    f.file().execute("ROLLBACK");
    EXPECT_GE(window.list().rowOfStripBoardUUID(f.boardA), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoard WHERE StripBoardUUID = ? AND "
                      "DeletedFlag = 0",
                      {f.boardA}),
              1);
    window.close();
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// The item is asked for as its menu opens: disabled without a selection, and with a board
// without calendar among the selected, disabled after saying so application-modally.
TEST_F(StripBoardsListTest,
       TheMultiBoardDayOutOfDaysIsRefusedAsItsMenuOpensWhileABoardHasNoCalendar) {
    // Unlike boards A and B this one is added without a calendar, which makes it the one that
    // spoils the selection.
    const QString plain = f.addBoard(QStringLiteral("Plain"), f.mainUnitUUID, QString());
    StripBoardsViewController window(f.production(), nullptr);
    window.refreshView();
    // Set up before the first question to the window: an application-modal alert holds up the
    // caller until it is answered, and this driver answers it and notes what it showed.
    test::ModalAlertDriver alerts;
    // With nothing selected the answer is no, and no alert comes; the empty message list further
    // down covers this call too.
    EXPECT_FALSE(window.canReportDOODMultipleStripBoards());
    QItemSelectionModel* selection = window.tvStripBoards()->selectionModel();
    // Select adds to the selection and does not replace it, so the second call below leaves both
    // boards selected.
    selection->select(window.model()->index(window.list().rowOfStripBoardUUID(f.boardA), 0),
                      QItemSelectionModel::Select);
    EXPECT_TRUE(window.canReportDOODMultipleStripBoards());
    EXPECT_TRUE(alerts.messages().isEmpty());

    selection->select(window.model()->index(window.list().rowOfStripBoardUUID(plain), 0),
                      QItemSelectionModel::Select);
    EXPECT_EQ(window.selectedStripBoards().size(), 2u);
    // One board without a calendar is enough to refuse, although A alone was accepted a moment
    // ago.
    EXPECT_FALSE(window.canReportDOODMultipleStripBoards());
    EXPECT_EQ(alerts.titles(), QStringList{"DOOD"});
    EXPECT_EQ(alerts.messages(),
              QStringList{"All the selected stripboards must have a calendar selected."});
    EXPECT_EQ(alerts.names(), QStringList{"messageOnly"});
    EXPECT_EQ(alerts.firstButtons(), QStringList{"OK"});
    EXPECT_EQ(alerts.defaultButtons(), QList<qint64>{1});
    // The report asked for directly with the same selection gives nothing, and the count after it
    // shows that the user is not told a second time.
    EXPECT_EQ(window.reportDOODMultipleStripBoards(), QString());
    EXPECT_EQ(alerts.messages().size(), 1);
}
}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST_F(StripBoardsListTest, TheListIsReadUnderTheLoadingSheetGoneTwoSecondsAfter) {
    StripBoardsViewController window(f.production(), nullptr);
    window.show();
    QElapsedTimer shown;
    {
        // The watcher lives only in this block, so it notes the sheet of the first refresh and not
        // that of the second one.
        test::ProgressWatcher watcher;
        window.refreshView();
        // Started once the refresh has returned, so the time measured is how long the sheet stays
        // after the rows are read.
        shown.start();
        EXPECT_EQ(watcher.shown, QStringList{"Stripboards|Loading Stripboards..."});
    }
    EXPECT_TRUE(rows(window.list()).contains(QStringLiteral("B:A")));
    // The sheet stays a moment over the rows, then goes; a second refresh shows one sheet only.
    EXPECT_TRUE(window.loadingSheet());
    // Called while the first sheet is still up, which is the case where a second one could be laid
    // over it.
    window.refreshView();
    EXPECT_EQ(window.findChildren<ProgressViewController*>().size(), 1);
    ASSERT_TRUE(test::waitFor([&] { return !window.loadingSheet(); }, 6000));
    // The sheet stays two seconds; 1900 ms leaves a little room for timers that fire early.
    EXPECT_GE(shown.elapsed(), 1900);
    // The window letting go of its sheet and the sheet ceasing to be modal need not fall together,
    // so this is waited for separately.
    ASSERT_TRUE(test::waitFor([] { return !QApplication::activeModalWidget(); }));
    EXPECT_FALSE(window.findChild<ProgressViewController*>());
}

TEST_F(StripBoardsListTest, ItsModelHoldsThroughDropsACopyAndARefresh) {
    setSortOrder(f.boardA, 7);
    setSortOrder(f.boardB, 9);
    f.addDay(f.boardA, 1);
    StripBoardsList list(f.production());
    list.refreshView();
    StripBoardsListModel model(list);
    model.reload();
    ASSERT_GT(model.rowCount(), 0);
    // The model is checked while the steps in the lambda change it, so row signals that do not fit
    // the rows show up here. An ASSERT inside leaves only the lambda, and the test goes on after
    // it.
    test::checkModelThrough(&model, [&] {
        ASSERT_TRUE(dragAndDrop(model, list, f.boardA, static_cast<int>(list.entities().size())));
        EXPECT_EQ(model.rowCount(), static_cast<int>(list.entities().size()));
        // Back above B in the active section, where the rules may take or refuse it.
        dragAndDrop(model, list, f.boardA, 2);
        // The list is read first and the model reloaded second, because the model takes its rows
        // from the list.
        list.refreshView();
        model.reload();
    });
    EXPECT_EQ(model.rowCount(), static_cast<int>(list.entities().size()));
}

}  // namespace
}  // namespace tarvo
