// Tests of the stripboard calendar window offscreen on a real file: the month title, the cells
// that show a pane's rows, a drop of a strip text on an empty cell, and a screenshot of a month
// with panes.

#include "app/calendar_views/stripboard_calendar_window.h"
#include "app/calendar_views/calendar_day_pane_delegate.h"
#include "app/calendar_views/calendar_day_pane_model.h"
#include "app/calendar_views/calendar_day_pane_view.h"
#include "app/calendar_views/calendar_drag_item.h"
#include "app/calendar_views/dragging_custom_view.h"
#include "app/calendar_views/write_failure.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "calendar_views_fixture.h"
#include "support/log_capture.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::CalendarViewsFixture;

TEST(StripboardCalendarWindowTest, ShowsTheMonthsPanesAndTakesDrops) {
    CalendarViewsFixture f;
    f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("03/03/2025"),
                QStringLiteral("03/31/2025"), true);
    const QString monday = f.day(f.boardA, 1, 1);
    const QString tuesday = f.day(f.boardA, 2, 2);
    const QString other = f.day(f.boardB, 1, 1);
    const QString first = f.place(f.addStrip(QStringLiteral("Kitchen"))->key(), monday, 1);
    const kestrin::StripPtr lunch = f.addStrip(QStringLiteral("Lunch"), 2);
    lunch->setStripColorRed(200);
    lunch->setStripColorAlpha(255);
    lunch->setBorderColorBlue(180);
    lunch->setBorderColorAlpha(255);
    ASSERT_TRUE(lunch->save());
    f.place(lunch->key(), monday, 2);
    f.place(f.addStrip(QStringLiteral("Company move"), 3)->key(), tuesday, 1);
    f.place(f.addStrip(QStringLiteral("Harbour"))->key(), other, 1);

    StripboardCalendarWindow window(f.production(), nullptr);
    window.month().setCurrentlyShowingMonth(QDate(2025, 3, 12));
    window.show();
    window.refreshView();
    QApplication::processEvents();
    EXPECT_EQ(window.lblMonth()->text(),
              QLocale().standaloneMonthName(3) + QStringLiteral(" 2025"));

    const int mondayCell = window.month().indexOfDate(QDate(2025, 3, 3));
    DraggingCustomView* cell = window.cellAt(mondayCell);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->dateLabel()->text(), QStringLiteral("3"));
    ASSERT_TRUE(cell->paneView());
    // The main unit, board A's day with its strip and banner, board B's day with its strip.
    EXPECT_EQ(cell->paneView()->model()->rowCount(), 6);
    EXPECT_FALSE(window.cellAt(window.month().indexOfDate(QDate(2025, 3, 5)))->paneView());

    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("calendar_views/stripboard_calendar_month"));
    EXPECT_TRUE(shot.shows(window.lblMonth()->text()));
    EXPECT_TRUE(shot.shows(cell->paneView()->model()->index(1, 0).data().toString()));

    // The drag text of a placement row, dropped on an empty Wednesday.
    CalendarDayPaneModel* model = cell->paneView()->paneModel();
    int row = -1;
    int bannerRow = -1;
    for (int index = 0; index < model->rowCount(); ++index) {
        const QString text = model->data(model->index(index, 0), Qt::DisplayRole).toString();
        if (text.startsWith(QStringLiteral("Kitchen"))) {
            row = index;
        } else if (text == QStringLiteral("Lunch")) {
            bannerRow = index;
        }
    }
    ASSERT_GE(row, 0);
    // A banner carries its own colours; a strip without colours keeps the list's.
    ASSERT_GE(bannerRow, 0);
    const QModelIndex banner = model->index(bannerRow, 0);
    EXPECT_EQ(model->data(banner, Qt::BackgroundRole).value<QColor>(), QColor(200, 0, 0));
    EXPECT_EQ(model->data(banner, CalendarDayPaneDelegate::kBorderColorRole).value<QColor>(),
              QColor(0, 0, 180));
    std::unique_ptr<QMimeData> data(model->mimeData({model->index(row, 0)}));
    ASSERT_TRUE(data);
    EXPECT_TRUE(
        data->text().startsWith(QStringLiteral("CalendarStrip:%1:%2:").arg(f.boardA, first)));
    // Not onto a row, nor above the first row.
    EXPECT_FALSE(model->canDropMimeData(data.get(), Qt::MoveAction, -1, -1, model->index(0, 0)));
    EXPECT_FALSE(model->canDropMimeData(data.get(), Qt::MoveAction, 0, -1, QModelIndex()));

    const int wednesday = window.month().indexOfDate(QDate(2025, 3, 5));
    ASSERT_TRUE(window.month().cellAcceptsDrop(wednesday, data->text()));
    window.month().dropOnCell(wednesday, data->text());
    QApplication::processEvents();
    EXPECT_TRUE(window.cellAt(wednesday)->paneView());
    EXPECT_EQ(f.integer("SELECT d.PhaseDayNumber FROM tblStripBoardDayStrip l JOIN "
                        "tblStripBoardDay d ON d.StripBoardDayUUID = l.StripBoardDayUUID WHERE "
                        "l.StripBoardDayStripUUID = ?",
                        {first}),
              3);

    // Two builds before the event loop runs: the lists let go of panes the month has deleted, and
    // the window goes with them.
    window.refreshView();
    window.refreshView();
    EXPECT_TRUE(window.cellAt(mondayCell)->paneView());
}

// A month turned away and back, and a rebuild of the same month, paint the window as a new window
// shows it: every list from its first row, nothing selected, in the same frame.
TEST(StripboardCalendarWindowTest, AMonthBuiltAgainPaintsAsANewWindow) {
    CalendarViewsFixture f;
    f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("03/03/2025"),
                QStringLiteral("03/31/2025"), true);
    const QString monday = f.day(f.boardA, 1, 1);
    for (int strip = 1; strip <= 9; ++strip) {
        f.place(f.addStrip(QStringLiteral("Scene %1").arg(strip))->key(), monday, strip);
    }
    f.place(f.addStrip(QStringLiteral("Harbour"))->key(), f.day(f.boardB, 2, 2), 1);
    const auto opened = [&f] {
        auto window = std::make_unique<StripboardCalendarWindow>(f.production(), nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->month().setCurrentlyShowingMonth(QDate(2025, 3, 12));
        window->resize(900, 700);
        window->show();
        window->refreshView();
        QApplication::processEvents();
        return window;
    };
    const QImage fresh = opened()->grab().toImage();

    auto window = opened();
    CalendarDayPaneView* list =
        window->cellAt(window->month().indexOfDate(QDate(2025, 3, 3)))->paneView();
    ASSERT_TRUE(list);
    list->selectionModel()->select(list->model()->index(3, 0), QItemSelectionModel::Select);
    list->scrollToBottom();
    QApplication::processEvents();
    ASSERT_NE(window->grab().toImage(), fresh);

    // The first frame after the build, before any waiting layout of a list.
    window->month().nextMonth();
    window->month().previousMonth();
    EXPECT_EQ(window->grab().toImage(), fresh);
    QApplication::processEvents();
    EXPECT_EQ(window->grab().toImage(), fresh);
    window->refreshView();
    EXPECT_EQ(window->grab().toImage(), fresh);
}

// The window is titled after the production; a drop the file refuses changes nothing and is told
// beside the month's title.
TEST(StripboardCalendarWindowTest, ItNamesTheProductionAndTellsARefusedDrop) {
    CalendarViewsFixture f;
    f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("03/03/2025"),
                QStringLiteral("03/31/2025"), true);
    const QString monday = f.day(f.boardA, 1, 1);
    const QString placed = f.place(f.addStrip(QStringLiteral("Kitchen"))->key(), monday, 1);
    StripboardCalendarWindow window(f.production(), nullptr);
    window.month().setCurrentlyShowingMonth(QDate(2025, 3, 12));
    window.show();
    window.refreshView();
    QApplication::processEvents();
    ASSERT_FALSE(f.production().title().isEmpty());
    EXPECT_EQ(window.windowTitle(), f.production().title() + QStringLiteral(" - Master Calendar"));

    f.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF StripBoardDayUUID ON tblStripBoardDayStrip "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString text =
        CalendarDragItem::placementText(false, f.boardA, placed, 2, QDate(2025, 3, 3));
    const int wednesday = window.month().indexOfDate(QDate(2025, 3, 5));
    ASSERT_TRUE(window.month().cellAcceptsDrop(wednesday, text));
    {
        test::LogCapture log;
        window.month().dropOnCell(wednesday, text);
    }
    QApplication::processEvents();
    EXPECT_EQ(f.text("SELECT StripBoardDayUUID FROM tblStripBoardDayStrip WHERE "
                     "StripBoardDayStripUUID = ?",
                     {placed}),
              monday);
    auto* alert = window.findChild<AlertViewController*>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), writeFailureTitle());
}

// The stripboard box takes a typed title: "All Stripboards" or exactly a board's title chooses it
// and the month shows that choice; any other text leaves the choice as it was.
TEST(StripboardCalendarWindowTest, ATypedStripboardTitleChoosesThatBoard) {
    CalendarViewsFixture f;
    f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("03/03/2025"),
                QStringLiteral("03/31/2025"), true);
    f.place(f.addStrip(QStringLiteral("Kitchen"))->key(), f.day(f.boardA, 1, 1), 1);
    f.place(f.addStrip(QStringLiteral("Harbour"))->key(), f.day(f.boardB, 2, 2), 1);
    StripboardCalendarWindow window(f.production(), nullptr);
    window.month().setCurrentlyShowingMonth(QDate(2025, 3, 12));
    window.show();
    window.refreshView();
    QApplication::processEvents();
    QComboBox* boards = window.cmbStripboard();
    ASSERT_TRUE(boards->lineEdit());
    const auto type = [&](const QString& text) {
        boards->lineEdit()->selectAll();
        QTest::keyClicks(boards->lineEdit(), text);
        QTest::keyClick(boards->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
    };
    const int boardB = window.month().indexOfStripBoardTitle(QStringLiteral("B"));
    ASSERT_GT(boardB, 0);
    type(QStringLiteral("B"));
    EXPECT_EQ(window.month().selectedStripBoardIndex(), boardB);
    ASSERT_TRUE(window.month().selectedStripboard());
    EXPECT_EQ(window.month().selectedStripboard()->key(), f.boardB);
    // Only board B's day shows.
    EXPECT_FALSE(window.cellAt(window.month().indexOfDate(QDate(2025, 3, 3)))->paneView());
    EXPECT_TRUE(window.cellAt(window.month().indexOfDate(QDate(2025, 3, 4)))->paneView());
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("calendar_views/stripboard_calendar_typed"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Main Unit")));
    type(QStringLiteral("All Stripboards"));
    EXPECT_EQ(window.month().selectedStripBoardIndex(), 0);
    EXPECT_FALSE(window.month().selectedStripboard());
    // Not exactly a title: the choice stays, and so does what the box shows.
    type(QStringLiteral("b"));
    EXPECT_EQ(window.month().selectedStripBoardIndex(), 0);
    EXPECT_EQ(boards->currentText(), QStringLiteral("All Stripboards"));
    EXPECT_EQ(boards->count(), 3);
}

}  // namespace
}  // namespace tarvo
