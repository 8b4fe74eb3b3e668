// Widget tests of a stripboard's schedule tab, offscreen: a full board with every kind of row and
// a selection (saved as a picture in the build folder), a palette day dropped on the table, the
// selection rules, finding a strip, the texts of day and end-of-day rows, a day row's call-sheet
// button (offered, or hidden with the day's call sheet left alone), and a strip style that widens
// the window and sizes its rows, and a change notification that has only the strip it names read
// again; a strip's caution follows each change of its location's availability.

#include "app/common/edit_interceptor_view.h"
#include "app/common/schedule_row_texts.h"
#include "app/common/strip_window_route.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/strip_editor/strip_window_events.h"
#include "app/stripboard/boneyard_route.h"
#include "app/stripboard/drop_button.h"
#include "app/stripboard/edit_banner_view_controller.h"
#include "app/stripboard/schedule_drag_session.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_relocation.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/breakdown/location_writes.h"
#include "kestrin/calendar/entity_availability_date_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/write_wait.h"
#include "kestrin/records/element.h"
#include "kestrin/records/note.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/records/strip_style_field.h"
#include "kestrin/records/unit.h"
#include "kestrin/settings/settings_changes.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_repository.h"
#include "schedule_fixture.h"
#include "support/app/change_not_saved_text.h"
#include "support/app/progress_watcher.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace tarvo {
namespace {

using test::ScheduleFixture;

class ScheduleViewTest : public ::testing::Test {
protected:
    // A banner at the head; day 1 with a scene strip, a to-do, its end-of-day row and
    // a strip after it; day 2 a blocked Wednesday holding one strip.
    void SetUp() override {
        const QString period = f.unitCalendar("03/03/2025", "03/31/2025", 10.0f, 0x7F);
        f.block(period, "03/04/2025");
    }

    void fill(const QString& boardUUID) {
        boardKey = boardUUID;
        const auto banner = f.strip("Titles", 2);
        banner->setUsingDefaultColorsFlag(1);
        ASSERT_TRUE(banner->save());
        f.place(banner, boardKey, 1);
        day1 = f.day(boardKey, 1, 1);
        day2 = f.day(boardKey, 2, boardKey == f.boardA ? 0 : 2);
        scene = f.strip("12");
        scene->setDescription(QStringLiteral("Aino meets the harbour master"));
        ASSERT_TRUE(scene->save());
        f.place(scene, day1, 1);
        f.place(f.strip("Rig lights", 3), day1, 2);
        f.place(f.strip("14"), day1, 1, 1);
        f.place(f.strip("15"), day2, 1);
    }

    kestrin::StripBoardPtr boardRecord(const QString& key) {
        return kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), key);
    }

    // A scene strip style of fields (type, left, top, width) for the board.
    void styleSceneStrips(
        std::initializer_list<std::tuple<qint64, qint64, qint64, qint64>> fields) {
        kestrin::StripStyle style;
        style.setTitle(QStringLiteral("Style"));
        style.setStripStyleType(1);
        ASSERT_TRUE(style.insertIntoDatabase(f.production(), true));
        for (const auto& [type, left, top, width] : fields) {
            kestrin::StripStyleField field;
            field.setStripStyleUUID(style.key());
            field.setFieldType(type);
            field.setPositionLeft(left);
            field.setPositionTop(top);
            field.setWidth(width);
            ASSERT_TRUE(field.insertIntoDatabase(f.production(), true));
        }
        const auto board = boardRecord(boardKey);
        board->setSceneBasedStripStyleUUID(style.key());
        ASSERT_TRUE(board->save());
    }

    std::unique_ptr<StripBoardScheduleViewController> openView() {
        auto view = std::make_unique<StripBoardScheduleViewController>(f.production());
        view->resize(1100, 520);
        view->setStripBoard(boardRecord(boardKey));
        view->show();
        return view;
    }

    ScheduleFixture f;
    QString boardKey;
    QString day1;
    QString day2;
    kestrin::StripPtr scene;
};

TEST_F(ScheduleViewTest, AFullBoardShowsEveryKindOfRowWithASelection) {
    fill(f.boardA);
    const auto view = openView();
    EXPECT_EQ(ScheduleFixture::listing(view->schedule()),
              (QStringList{"Titles", "day 1", "12", "Rig lights", "end 1", "14", "day 2", "15",
                           "end 2"}));
    ScheduleModel& model = *view->model();
    ASSERT_EQ(model.rowCount(), 9);
    // Day, end-of-day and banner rows are 30 points high, unstyled strips 36.
    const QList<int> heights{30, 30, 36, 36, 30, 36, 30, 36, 30};
    for (int row = 0; row < heights.size(); ++row) {
        EXPECT_EQ(model.index(row).data(ScheduleModel::RowHeightRole).toInt(), heights[row]) << row;
    }
    view->tableView()->selectionModel()->select(model.index(2), QItemSelectionModel::Select);
    view->tableView()->selectionModel()->select(model.index(3), QItemSelectionModel::Select);
    EXPECT_EQ(view->tableView()->selectedRows(), (QList<int>{2, 3}));
    const test::Screenshot shot =
        test::saveScreenshot(view.get(), QStringLiteral("stripboard/schedule"));
    EXPECT_FALSE(shot.path.isEmpty());
    EXPECT_TRUE(shot.shows(QStringLiteral("Rig lights")));
}

TEST_F(ScheduleViewTest, DayAndEndOfDayRowsSayWhichDayTheyAre) {
    fill(f.boardA);
    const auto board = boardRecord(f.boardA);
    const auto plain = boardRecord(f.boardWithoutCalendar());
    const auto working = kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), day1);
    const auto blocked = kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), day2);
    kestrin::Production& production = f.production();
    struct Case {
        const kestrin::StripBoard* board;
        const kestrin::StripBoardDay* day;
        bool endOfDay;
        QString title;
        bool blocked;
    };
    const QString monday = kestrin::localizedShortDateStringWithWeekdayForDays(1, "03/03/2025");
    const QString tuesday = kestrin::localizedShortDateStringWithWeekdayForDays(2, "03/03/2025");
    for (const Case& c : {
             Case{board.get(), working.get(), false, "Production Day 1", false},
             Case{board.get(), blocked.get(), false, "Non-Production Day", true},
             Case{board.get(), working.get(), true, "End of Production Day 1 - " + monday, false},
             Case{board.get(), blocked.get(), true, "End of Day - " + tuesday, true},
             Case{plain.get(), blocked.get(), true, "End of Production Day 2", false},
             Case{plain.get(), blocked.get(), false, "Production Day 2", false},
         }) {
        const ScheduleRowText text =
            c.endOfDay ? ScheduleRowTexts::endOfDayRow(production, *c.board, *c.day)
                       : ScheduleRowTexts::dayRow(production, *c.board, *c.day);
        EXPECT_EQ(text.title, c.title);
        EXPECT_EQ(text.blocked, c.blocked) << c.title.toStdString();
    }
    // A day with a title keeps it; past the phase's length its text is red.
    working->setTitle(QStringLiteral("Harbour"));
    EXPECT_EQ(ScheduleRowTexts::endOfDayRow(production, *board, *working).title, "End of Harbour");
    EXPECT_EQ(ScheduleRowTexts::endOfDayRow(production, *plain, *working).title, "Harbour");
    working->setAccountingDayNumber(21);
    EXPECT_TRUE(ScheduleRowTexts::dayRow(production, *board, *working).overrun);
}

// An overrun day's end-of-day row is red; a change of the work days' colours gives it the
// scheme's text colour until the rows are made anew.
TEST_F(ScheduleViewTest, AnOverrunDaysRedGoesWithAChangeOfTheDayColoursUntilTheRowsAreMadeAgain) {
    fill(f.boardA);
    const auto working = kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), day1);
    working->setAccountingDayNumber(21);
    ASSERT_TRUE(working->save());
    const auto view = openView();
    const ScheduledEntities& rows = view->schedule().entities();
    int endOfDay = -1;
    for (int row = 0; row < rows.size() && endOfDay < 0; ++row) {
        if (rows.isEndOfDay(row)) {
            endOfDay = row;
        }
    }
    ASSERT_GE(endOfDay, 0);
    EXPECT_TRUE(view->rowLook(endOfDay).overrun);
    Q_EMIT f.production().changes<kestrin::SettingsChanges>().productionDayBreakColorChanged();
    EXPECT_FALSE(view->rowLook(endOfDay).overrun);
    view->refreshScheduledItems();
    EXPECT_TRUE(view->rowLook(endOfDay).overrun);
}

TEST_F(ScheduleViewTest, APaletteDayDroppedOnTheTableSplitsTheDay) {
    fill(f.boardWithoutCalendar());
    const auto view = openView();
    ScheduleTableView& table = *view->tableView();
    test::waitFor([&] { return table.visualRect(view->model()->index(3)).height() > 0; });
    // Dropped on the top half of the to-do's row: above it, inside day 1.
    const QRect toDo = table.visualRect(view->model()->index(3));
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("StripBoardDay:%1:NewStripBoardDay").arg(boardKey));
    const QPointF point(toDo.center().x(), toDo.top() + 3);
    ASSERT_EQ(table.dropRowAt(point.toPoint()), 3);
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &enter);
    QDragMoveEvent move(point.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &drop);
    EXPECT_EQ(ScheduleFixture::listing(view->schedule()),
              (QStringList{"Titles", "day 1", "12", "end 1", "day 2", "Rig lights", "end 2", "14",
                           "day 3", "15", "end 3"}));
    // Rebuilt from the file, the strip after the split day's end-of-day row stays after the new
    // day's.
    EXPECT_EQ(f.fileListing(boardKey), ScheduleFixture::listing(view->schedule()));
    delete mime;
}

// Rows moved by a drag are covered by the "Updating Stripboard" sheet until the drop returns.
TEST_F(ScheduleViewTest, RowsMovedByDragAreCoveredByTheUpdatingSheetUntilTheDropReturns) {
    fill(f.boardWithoutCalendar());
    const auto view = openView();
    ScheduleDragSession& session = view->dragSession();
    test::ProgressWatcher watcher;
    // "12" (row 2) goes to day 2, above "15".
    ASSERT_TRUE(session.acceptDrop(session.begin({2}).strings, 7, true));
    session.end();
    EXPECT_EQ(watcher.shown, QStringList{"Updating Stripboard|Recalculating..."});
    EXPECT_EQ(f.linkDay(scene->stripUUID()), day2);
    const auto sheetShown = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->findChild<ProgressViewController*>()) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(sheetShown());
    EXPECT_TRUE(test::waitFor([&] { return !sheetShown(); }));
}

// A drop the file can't take is refused with the message the fields give and the file's cause,
// over the table, and the rows stay as the file has them: another process holds the file's write
// lock, or the file can't grow (a full disk, as SQLite's page limit makes it on the connection).
TEST_F(ScheduleViewTest, ADropTheFileCantTakeSaysWhyAndKeepsTheStoredRows) {
    fill(f.boardWithoutCalendar());
    const auto view = openView();
    sqlite3* database = f.production().database();
    kestrin::useShortWriteWait(database);
    ScheduleTableView& table = *view->tableView();
    test::waitFor([&] { return table.visualRect(view->model()->index(3)).height() > 0; });
    const QStringList before = ScheduleFixture::listing(view->schedule());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(f.file().path().toUtf8().constData(), &other), SQLITE_OK);
    const auto execute = [](sqlite3* connection, const QString& sql) {
        return sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    };
    // Every page the file has is full of days of no board, and it may have no more.
    const auto fillTheFile = [&] {
        ASSERT_EQ(execute(database, QStringLiteral("PRAGMA max_page_count = %1")
                                        .arg(f.file().queryInteger("PRAGMA page_count"))),
                  SQLITE_OK);
        int result = SQLITE_OK;
        for (int row = 0; row < 100000 && result == SQLITE_OK; ++row) {
            result = execute(database, QStringLiteral("INSERT INTO tblStripBoardDay "
                                                      "(StripBoardDayUUID, StripBoardUUID) VALUES "
                                                      "('filler-%1', 'filler')")
                                           .arg(row, 8, 10, QLatin1Char('0')));
        }
        ASSERT_EQ(result, SQLITE_FULL);
    };
    const auto emptyTheFile = [&] {
        ASSERT_EQ(execute(database, QStringLiteral("DELETE FROM tblStripBoardDay WHERE "
                                                   "StripBoardUUID = 'filler'")),
                  SQLITE_OK);
        ASSERT_EQ(execute(database, QStringLiteral("PRAGMA max_page_count = 1073741823")),
                  SQLITE_OK);
    };
    struct Case {
        const char* name;
        std::function<void()> refuse;
        std::function<void()> release;
        QString cause;
    };
    const std::vector<Case> cases{
        {"locked elsewhere",
         [&] { ASSERT_EQ(execute(other, QStringLiteral("BEGIN IMMEDIATE")), SQLITE_OK); },
         [&] { ASSERT_EQ(execute(other, QStringLiteral("COMMIT")), SQLITE_OK); },
         QStringLiteral("database is locked")},
        {"full", fillTheFile, emptyTheFile, QStringLiteral("database or disk is full")},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        refusal.refuse();
        bool told = false;
        const QMetaObject::Connection heard =
            QObject::connect(view.get(), &StripBoardScheduleViewController::dropRefusalShown,
                             [&told] { told = true; });
        const QRect toDo = table.visualRect(view->model()->index(3));
        QMimeData mime;
        mime.setText(QStringLiteral("StripBoardDay:%1:NewStripBoardDay").arg(boardKey));
        const QPointF point(toDo.center().x(), toDo.top() + 3);
        QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(table.viewport(), &enter);
        QDragMoveEvent move(point.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table.viewport(), &move);
        ASSERT_TRUE(move.isAccepted());
        QDropEvent drop(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table.viewport(), &drop);
        EXPECT_FALSE(drop.isAccepted());
        ASSERT_TRUE(test::waitFor([&] { return told; }));
        QObject::disconnect(heard);
        AlertViewController* alert = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                alert = alert ? alert : window->findChild<AlertViewController*>();
            }
        }
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(), test::changeNotSavedText(refusal.cause));
        alert->alertPanelButtonClicked(1);
        ASSERT_TRUE(test::waitFor([&] { return !alert->isVisible(); }));
        EXPECT_EQ(ScheduleFixture::listing(view->schedule()), before);
        refusal.release();
        EXPECT_EQ(f.fileListing(boardKey), before);
    }
    sqlite3_close(other);
}

TEST_F(ScheduleViewTest, AMarkedDayStandsAloneAndFindingMatchesWholeTitles) {
    fill(f.boardA);
    const auto view = openView();
    QItemSelectionModel& selection = *view->tableView()->selectionModel();
    selection.select(view->model()->index(1), QItemSelectionModel::Select);
    selection.select(view->model()->index(2), QItemSelectionModel::Select);
    EXPECT_EQ(view->tableView()->selectedRows(), QList<int>{1});

    struct Case {
        QString text;
        QList<int> rows;
    };
    for (const Case& c : {Case{"12", {2}}, Case{"1", {}}, Case{"RIG LIGHTS", {}}, Case{"", {}}}) {
        view->findStrip(c.text);
        EXPECT_EQ(view->tableView()->selectedRows(), c.rows) << c.text.toStdString();
    }
}

// On strips drawn from a style, Shift adds the one row clicked (no range from the anchor, which
// would take in the day between and leave it alone selected), Ctrl adds or takes it out, and a
// click with another modifier selects it alone; other rows keep the table's own selection.
TEST_F(ScheduleViewTest, AModifiedClickOnAStyledStripAddsTakesOrSelectsThatRowAlone) {
    fill(f.boardA);
    styleSceneStrips({{1, 4, 4, 100}});
    const auto view = openView();
    ScheduleTableView& table = *view->tableView();
    test::waitFor([&] { return table.visualRect(view->model()->index(7)).height() > 0; });
    // Rows: Titles, day 1, 12, Rig lights, end 1, 14, day 2, 15, end 2.
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(table.viewport(), Qt::LeftButton, modifiers,
                          table.visualRect(view->model()->index(row)).center());
    };
    const struct {
        int row;
        Qt::KeyboardModifiers modifiers;
        QList<int> selected;
    } clicks[] = {
        {2, Qt::NoModifier, {2}},
        {7, Qt::ShiftModifier, {2, 7}},
        {5, Qt::ShiftModifier, {2, 5, 7}},
        {7, Qt::ControlModifier, {2, 5}},
        {7, Qt::ControlModifier, {2, 5, 7}},
        {5, Qt::AltModifier, {5}},
        // "Rig lights" has no style: Shift takes the range from the anchor, as the table does.
        {3, Qt::ShiftModifier, {3, 5}},
    };
    for (const auto& c : clicks) {
        click(c.row, c.modifiers);
        EXPECT_EQ(table.selectedRows(), c.selected) << c.row;
    }
}

// The selection marker goes on the rows the selection rules mark: a day selected by a user who
// is neither the file owner nor a schedule owner stays selected and shows none.
TEST_F(ScheduleViewTest, ASelectedDayShowsTheMarkerOnlyForThoseWhoManageTheDays) {
    fill(f.boardA);
    const QString someone = f.addParticipant(QStringLiteral("Saara"), QStringLiteral("Laine"));
    for (const bool owner : {true, false}) {
        if (!owner) {
            f.signInAs(someone);
        }
        const auto view = openView();
        ScheduleTableView& table = *view->tableView();
        test::waitFor([&] { return table.visualRect(view->model()->index(1)).height() > 0; });
        table.selectionModel()->select(view->model()->index(1),
                                       QItemSelectionModel::ClearAndSelect);
        EXPECT_EQ(table.selectedRows(), QList<int>{1}) << owner;
        const QRect day = table.visualRect(view->model()->index(1));
        const QImage shown = table.viewport()->grab().toImage();
        // The marker's dot in the row's left margin.
        EXPECT_EQ(shown.pixelColor(day.left() + 7, day.center().y()) == QColor(Qt::red), owner)
            << owner;
    }
}

// A day row scrolled above the top floats there over its strips, as a group row does, until the
// next day row comes up and pushes it away; clicked there, it is the day row.
TEST_F(ScheduleViewTest, ADayRowFloatsAtTheTopWhileItsStripsScrollUnderIt) {
    fill(f.boardA);
    for (int number = 20; number < 40; ++number) {
        f.place(f.strip(QString::number(number)), day1, number);
        f.place(f.strip(QString::number(number + 100)), day2, number);
    }
    const auto view = openView();
    ScheduleTableView& table = *view->tableView();
    const ScheduledEntities& rows = view->schedule().entities();
    const int dayRow = rows.firstDayRow(day1);
    const int nextDayRow = rows.firstDayRow(day2);
    ASSERT_GT(nextDayRow, dayRow + 10);
    test::waitFor([&] { return table.visualRect(view->model()->index(dayRow)).height() > 0; });
    EXPECT_EQ(table.floatingDayRow(), -1);
    // Well into the day's strips.
    table.scrollTo(view->model()->index(dayRow + 8), QAbstractItemView::PositionAtTop);
    (void)table.viewport()->grab();
    QRect floating;
    ASSERT_EQ(table.floatingDayRow(&floating), dayRow);
    EXPECT_EQ(floating, QRect(0, 0, table.viewport()->width(), 30));
    EXPECT_EQ(table.rowButtonAt(ScheduleRowDelegate::dayEditButtonRect(floating).center()),
              ScheduleTableView::RowButton::EditDay);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    EXPECT_EQ(table.selectedRows(), QList<int>{dayRow});
    // The next day row coming up pushes the floating one above the top.
    const int nextTop = table.visualRect(view->model()->index(nextDayRow)).top();
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->value() + nextTop - 10);
    (void)table.viewport()->grab();
    ASSERT_EQ(table.floatingDayRow(&floating), dayRow);
    EXPECT_EQ(floating.bottom() + 1, table.visualRect(view->model()->index(nextDayRow)).top());
    // Once it stands at the top, the next day floats no more than it is shown.
    table.scrollTo(view->model()->index(nextDayRow), QAbstractItemView::PositionAtTop);
    (void)table.viewport()->grab();
    EXPECT_EQ(table.floatingDayRow(), -1);
}

TEST_F(ScheduleViewTest, CutAndPasteRelocateRowsAndAStripOutsideADayIsRefused) {
    fill(f.boardWithoutCalendar());
    const auto view = openView();
    EditInterceptorView& interceptor = *view->editInterceptor();
    QItemSelectionModel& selection = *view->tableView()->selectionModel();
    const auto select = [&](int row) {
        selection.select(view->model()->index(row), QItemSelectionModel::ClearAndSelect);
    };
    // Nothing selected: nothing to cut.
    interceptor.cut();
    EXPECT_TRUE(view->cutAndPasteItems().isEmpty());
    // "Rig lights" (row 3) goes to the top of day 2 (row 6).
    select(3);
    interceptor.cut();
    ASSERT_EQ(view->cutAndPasteItems().size(), 1);
    select(4);  // the end-of-day row can't be selected
    select(5);  // after the end-of-day row: refused, the list kept
    interceptor.paste();
    ASSERT_TRUE(view->alert());
    EXPECT_EQ(view->alert()->title(), "Paste Strip(s)");
    EXPECT_EQ(view->cutAndPasteItems().size(), 1);
    select(6);
    interceptor.paste();
    EXPECT_TRUE(view->cutAndPasteItems().isEmpty());
    EXPECT_EQ(ScheduleFixture::listing(view->schedule()),
              (QStringList{"Titles", "day 1", "12", "end 1", "14", "day 2", "Rig lights", "15",
                           "end 2"}));
    EXPECT_EQ(f.fileListing(boardKey), ScheduleFixture::listing(view->schedule()));

    // A paste the file refuses changes nothing and is told.
    const QStringList before = ScheduleFixture::listing(view->schedule());
    select(2);
    interceptor.cut();
    select(6);
    f.file().execute("PRAGMA query_only = ON");
    interceptor.paste();
    f.file().execute("PRAGMA query_only = OFF");
    ASSERT_TRUE(view->alert());
    EXPECT_EQ(view->alert()->message(), "The items could not be moved.");
    EXPECT_EQ(ScheduleFixture::listing(view->schedule()), before);
    EXPECT_EQ(f.fileListing(boardKey), before);
}

// Relocated days and strips are inserted in list order: each day block above the selected row
// (after the days put there before it) with its strips, each strip below the row.
TEST_F(ScheduleViewTest, EveryRelocatedDayAndStripOfTheListIsMovedInListOrder) {
    fill(f.boardWithoutCalendar());
    const QString day3 = f.day(boardKey, 3, 3);
    const auto sixteen = f.strip("16");
    f.place(sixteen, day3, 1);
    const auto view = openView();
    const ScheduledEntities& rows = view->schedule().entities();
    const QString fourteen = rows.stripAt(5)->stripUUID();
    ASSERT_EQ(f.linkDay(fourteen), day1);
    const QString fifteen = rows.stripAt(rows.firstDayRow(day2) + 1)->stripUUID();
    ScheduleRelocation relocation(view->schedule());
    const QStringList entries =
        relocation.relocationList({rows.firstDayRow(day2), rows.firstDayRow(day3), 5});
    ASSERT_EQ(entries.size(), 5);  // day 2, 15, day 3, 16, 14
    ASSERT_TRUE(relocation.insertSelectedItems(entries, rows.firstDayRow(day1)));
    EXPECT_EQ(f.phaseDayNumber(day2), 1);
    EXPECT_EQ(f.phaseDayNumber(day3), 2);
    EXPECT_EQ(f.phaseDayNumber(day1), 3);
    // Each day keeps its strips; the strip cut alone goes just below the selected day row.
    EXPECT_EQ(f.linkDay(fifteen), day2);
    EXPECT_EQ(f.linkDay(sixteen->stripUUID()), day3);
    EXPECT_EQ(f.linkDay(fourteen), day1);
    const ScheduledEntities& after = view->schedule().entities();
    EXPECT_EQ(after.firstStripRow(fourteen), after.firstDayRow(day1) + 1);
    EXPECT_EQ(f.fileListing(boardKey), ScheduleFixture::listing(view->schedule()));
}

TEST_F(ScheduleViewTest, TheBinOfADayRowRemovesItsDayBreakOnceConfirmed) {
    fill(f.boardWithoutCalendar());
    const auto view = openView();
    ScheduleTableView& table = *view->tableView();
    ScheduleModel& model = *view->model();
    using Button = ScheduleModel::DayButton;
    // Without a calendar the first row's day has no bin; later days have one.
    f.place(f.strip("Head", 1), boardKey, 2);
    view->refreshScheduledItems();
    EXPECT_EQ(model.index(2).data(ScheduleModel::DayButtonRole).toInt(),
              static_cast<int>(Button::RemoveDayBreak));
    test::waitFor([&] { return table.visualRect(model.index(7)).height() > 0; });
    const QRect bin = ScheduleRowDelegate::dayButtonRect(table.visualRect(model.index(7)));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, bin.center());
    ASSERT_TRUE(view->alert());
    EXPECT_EQ(view->alert()->alertName(), "deleteDayBreak");
    view->alert()->alertPanelButtonClicked(1);  // "No"
    EXPECT_EQ(view->schedule().entities().dayCount(), 2);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, bin.center());
    view->alert()->alertPanelButtonClicked(2);  // "Yes"
    EXPECT_EQ(view->schedule().entities().dayCount(), 1);
    EXPECT_EQ(f.linkDay(scene->stripUUID()), day1);
    // The user is told.
    ASSERT_TRUE(view->alert());
    EXPECT_EQ(view->alert()->alertName(), "messageOnly");
    EXPECT_EQ(view->alert()->title(), "Delete Day Break");
    EXPECT_EQ(view->alert()->message(),
              "The day break has been removed and the remaining day "
              "breaks have been renumbered accordingly.");
    EXPECT_EQ(view->alert()->buttonCaption(1), "Ok");
    EXPECT_EQ(f.fileListing(boardKey), ScheduleFixture::listing(view->schedule()));
}

TEST_F(ScheduleViewTest, TheDeleteAndCopyButtonsAskFirstAndMoveDeleteOrDuplicateTheSelection) {
    fill(f.boardWithoutCalendar());
    const auto view = openView();
    QItemSelectionModel& selection = *view->tableView()->selectionModel();
    const auto select = [&](std::initializer_list<int> rows) {
        selection.clearSelection();
        for (int row : rows) {
            selection.select(view->model()->index(row), QItemSelectionModel::Select);
        }
    };
    const auto answer = [&](qint64 button) {
        ASSERT_TRUE(view->alert());
        view->alert()->alertPanelButtonClicked(button);
    };
    const QString fourteen = view->schedule().entities().stripAt(5)->stripUUID();

    // "Rig lights" (row 3) is duplicated once confirmed.
    select({3});
    view->copyStripButton()->click();
    ASSERT_TRUE(view->alert());
    EXPECT_EQ(view->alert()->title(), "Duplicate Strip");
    answer(2);  // "No"
    EXPECT_EQ(view->schedule().entities().size(), 9);
    // A to-do's copy opens in the strip editor even while its original's window is open.
    QStringList opened;
    view->setRouteOpener([&opened](const WindowRoute& route) {
        opened.append(stripWindowOpening(route.arguments).stripUUID);
    });
    view->setStripWindowRaiser([](const QString&) { return true; });
    view->copyStripButton()->click();
    answer(1);  // "Yes"
    EXPECT_EQ(ScheduleFixture::listing(view->schedule()),
              (QStringList{"Titles", "day 1", "12", "Rig lights", "Rig lights Copy", "end 1", "14",
                           "day 2", "15", "end 2"}));
    EXPECT_EQ(opened, QStringList{view->schedule().entities().stripAt(4)->stripUUID()});

    // The banner and "14": Cancel keeps them, Move takes them off the board only.
    select({0, 6});
    view->deleteStripsButton()->click();
    ASSERT_TRUE(view->alert());
    EXPECT_EQ(view->alert()->alertName(), "deleteStrips");
    EXPECT_EQ(view->alert()->title(), "Remove/Delete Strips");
    EXPECT_EQ(view->alert()->message(),
              "Do you want to move the selected strips and banners to the boneyard or delete "
              "them permanently?\n\nOther stripboards may be using the strips.");
    answer(3);  // "Cancel"
    EXPECT_EQ(view->schedule().entities().size(), 10);
    view->deleteStripsButton()->click();
    answer(1);  // "Move"
    EXPECT_EQ(ScheduleFixture::listing(view->schedule()),
              (QStringList{"day 1", "12", "Rig lights", "Rig lights Copy", "end 1", "day 2", "15",
                           "end 2"}));
    EXPECT_EQ(f.fileListing(boardKey), ScheduleFixture::listing(view->schedule()));
    const auto deleted = [&](const QString& stripUUID) {
        return f.file().queryInteger("SELECT DeletedFlag FROM tblStrip WHERE StripUUID = ?",
                                     {stripUUID});
    };
    EXPECT_EQ(deleted(fourteen), 0);

    // A selection holding a day asks nothing; "12" alone is deleted for good.
    select({0, 1});
    const AlertViewController* shown = view->alert();
    view->askToDeleteStrips();
    EXPECT_EQ(view->alert(), shown);
    select({1});
    view->deleteStripsButton()->click();
    EXPECT_EQ(view->alert()->message(),
              "Do you want to move the selected strips to the boneyard or delete them "
              "permanently?\n\nOther stripboards may be using these strips.");
    answer(2);  // "Delete"
    EXPECT_EQ(
        ScheduleFixture::listing(view->schedule()),
        (QStringList{"day 1", "Rig lights", "Rig lights Copy", "end 1", "day 2", "15", "end 2"}));
    EXPECT_EQ(f.fileListing(boardKey), ScheduleFixture::listing(view->schedule()));
    EXPECT_EQ(deleted(scene->stripUUID()), 1);
}

TEST_F(ScheduleViewTest, MenuItemsFollowTheSelectionAndAStripIsAddedOnlyWithinADay) {
    fill(f.boardWithoutCalendar());
    const auto view = openView();
    QItemSelectionModel& selection = *view->tableView()->selectionModel();
    EXPECT_FALSE(view->validateMenuItem("mnuSSInsertSceneStrip"));
    EXPECT_FALSE(view->validateMenuItem("mnuSSInsertSelectedItems"));
    // After the end-of-day row: refused with a message, nothing added.
    selection.select(view->model()->index(5), QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(view->validateMenuItem("mnuSSInsertSceneStrip"));
    view->insertStrip(1);
    ASSERT_TRUE(view->alert());
    EXPECT_EQ(view->alert()->title(), "Add Strip");
    EXPECT_EQ(view->model()->rowCount(), 9);
    // Below the scene strip of day 1: a new strip there, the day's strips numbered again.
    selection.select(view->model()->index(2), QItemSelectionModel::ClearAndSelect);
    view->insertStrip(3);
    ASSERT_EQ(view->model()->rowCount(), 10);
    const auto added = view->schedule().entities().stripAt(3);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->stripType(), 3);
    EXPECT_EQ(f.linkDay(added->stripUUID()), day1);
    EXPECT_EQ(f.linkSortOrder(added->stripUUID()), 2);
    // The first row is never refused: below the head banner, and with nothing selected, a new
    // strip goes to the head of the board and stays there.
    for (const int selected : {0, -1}) {
        selection.clearSelection();
        if (selected >= 0) {
            selection.select(view->model()->index(selected), QItemSelectionModel::ClearAndSelect);
        }
        const int rowsBefore = view->model()->rowCount();
        view->insertStrip(1);
        ASSERT_EQ(view->model()->rowCount(), rowsBefore + 1) << selected;
        const auto atHead = view->schedule().entities().stripAt(selected + 1);
        ASSERT_TRUE(atHead);
        EXPECT_EQ(f.linkDay(atHead->stripUUID()), boardKey);
        EXPECT_EQ(f.fileListing(boardKey), ScheduleFixture::listing(view->schedule()));
    }
}

TEST_F(ScheduleViewTest, TheBoneyardOpensFromItsButtonAndItsItemEnabledWhateverTheSelection) {
    fill(f.boardA);
    const auto view = openView();
    QItemSelectionModel& selection = *view->tableView()->selectionModel();
    const QStringList always{"mnuVShowBoneyard",
                             "mnuRStripboard",
                             "mnuRSchedule",
                             "mnuRDOOD",
                             "mnuRExportProductionToCSV",
                             "mnuRStripboardColor",
                             "mnuRStripboardBW",
                             "mnuRSDepartmentsOnly",
                             "mnuRSParticipantName"};
    for (const QList<int>& rows : {QList<int>{}, QList<int>{1}, QList<int>{2, 3}}) {
        selection.clearSelection();
        for (int row : rows) {
            selection.select(view->model()->index(row), QItemSelectionModel::Select);
        }
        for (const QString& outlet : always) {
            EXPECT_TRUE(view->validateMenuItem(outlet)) << outlet.toStdString();
        }
        EXPECT_FALSE(view->validateMenuItem("mnuVShowHideScriptSection"));
        EXPECT_FALSE(view->validateMenuItem("mnuRShotList"));
    }
    // The boneyard opens as the board's own window.
    const WindowRoute route = view->boneyardRoute();
    EXPECT_EQ(route.storyboard, "Unscheduled");
    EXPECT_EQ(route.identifier, "unscheduledWindowController");
    EXPECT_EQ(route.className, "UnscheduledWindowController");
    EXPECT_EQ(route.key, f.boardA);
    EXPECT_EQ(route.arguments.value("stripBoardUUID").toString(), f.boardA);
    EXPECT_EQ(windowTitle(route, "Harbour"),
              "Harbour - Boneyard for " + boardRecord(f.boardA)->title() + " Stripboard");
    // The title is its format filled in, whatever the board's title ends with or holds.
    for (const auto& [title, shown] :
         {std::pair{"Main Stripboard", "Harbour - Boneyard for Main Stripboard Stripboard"},
          std::pair{"%1 %2", "Harbour - Boneyard for %1 %2 Stripboard"}}) {
        EXPECT_EQ(windowTitle(boneyardWindowRoute(f.boardA, QString::fromUtf8(title)), "Harbour"),
                  QString::fromUtf8(shown));
    }
    // The add-strips button opens it through the production's routing.
    QList<WindowRoute> opened;
    view->setRouteOpener([&opened](const WindowRoute& asked) { opened.append(asked); });
    auto* addStrips = view->findChild<DropButton*>();
    ASSERT_TRUE(addStrips);
    addStrips->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().className, "UnscheduledWindowController");
    EXPECT_EQ(opened.front().key, f.boardA);
    view->setStripBoard(nullptr);
    EXPECT_TRUE(view->boneyardRoute().storyboard.isEmpty());
    addStrips->click();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_FALSE(view->validateMenuItem("mnuVShowBoneyard"));
}

TEST_F(ScheduleViewTest, AStripsCautionButtonShowsItsConflictsInAPopover) {
    fill(f.boardA);
    // The mill is closed on Mondays, and day 1 is Monday 03/03/2025.
    auto mill = std::make_shared<kestrin::Location>();
    mill->setLocationName(QStringLiteral("Mill"));
    mill->setMondayFlag(0);
    ASSERT_TRUE(mill->insertIntoDatabase(f.production(), true));
    const auto view = openView();
    for (int row : {2, 3}) {  // the scene strip and the to-do of day 1
        const auto strip = view->schedule().entities().stripAt(row);
        strip->setLocationUUID(mill->key());
        strip->setUsingDefaultColorsFlag(1);
        ASSERT_TRUE(strip->save());
    }
    view->refreshScheduledItems();
    ScheduleTableView& table = *view->tableView();
    ScheduleModel& model = *view->model();
    test::waitFor([&] { return table.visualRect(model.index(5)).height() > 0; });
    const QString expected =
        "Mill: Not available on " + kestrin::localizedWeekdayFromDate(QStringLiteral("03/03/2025"));
    for (int row : {2, 3}) {
        QTest::mouseClick(
            table.viewport(), Qt::LeftButton, Qt::NoModifier,
            ScheduleRowDelegate::cautionButtonRect(table.visualRect(model.index(row))).center());
        ASSERT_TRUE(view->alert()) << row;
        EXPECT_EQ(view->alert()->title(), "Scheduling Conflicts");
        EXPECT_EQ(view->alert()->message(), expected);
        EXPECT_TRUE(view->alert()->isVisible());
        // "Ok" closes the popover.
        view->alert()->alertPanelButtonClicked(1);
        test::waitFor([&] { return !view->alert() || !view->alert()->isVisible(); });
        EXPECT_TRUE(!view->alert() || !view->alert()->isVisible());
    }
    // A strip without conflicts has no caution: a click there only selects it.
    QTest::mouseClick(
        table.viewport(), Qt::LeftButton, Qt::NoModifier,
        ScheduleRowDelegate::cautionButtonRect(table.visualRect(model.index(5))).center());
    EXPECT_EQ(view->showCautions(5), nullptr);
    EXPECT_EQ(table.selectedRows(), (QList<int>{5}));
    EXPECT_EQ(view->showCautions(1), nullptr);  // a day row
    const test::Screenshot shot =
        test::saveScreenshot(view.get(), QStringLiteral("stripboard/schedule_cautions"));
    EXPECT_FALSE(shot.path.isEmpty());
    EXPECT_EQ(shot.size, view->size());
}

// The board reads its locations and their windows once for all rows, and again after a change.
TEST_F(ScheduleViewTest, AStripsCautionFollowsEachChangeOfItsLocationsAvailability) {
    fill(f.boardA);
    auto mill = std::make_shared<kestrin::Location>();
    mill->setLocationName(QStringLiteral("Mill"));
    ASSERT_TRUE(mill->insertIntoDatabase(f.production(), true));
    const auto view = openView();
    const auto strip = view->schedule().entities().stripAt(2);  // day 1, Monday 03/03/2025
    strip->setLocationUUID(mill->key());
    ASSERT_TRUE(strip->save());
    view->refreshScheduledItems();
    EXPECT_EQ(view->rowLook(2).cautions, "");

    // Closed on the day: the window's change is announced, and the row checks it.
    auto closed = std::make_shared<kestrin::EntityAvailabilityDate>();
    closed->setFromDate(QStringLiteral("03/03/2025"));
    closed->setToDate(QStringLiteral("03/03/2025"));
    ASSERT_TRUE(kestrin::storeEntityAvailabilityDate(f.production(), closed, mill->key()));
    const QString notOnDay = QStringLiteral("Mill: Not available on 03/03/2025");
    EXPECT_EQ(view->rowLook(2).cautions, notOnDay);

    // No longer open on Mondays either.
    ASSERT_TRUE(kestrin::changeLocationColumn(mill, "MondayFlag", 0));
    const QString notOnMondays =
        "Mill: Not available on " + kestrin::localizedWeekdayFromDate(QStringLiteral("03/03/2025"));
    EXPECT_EQ(view->rowLook(2).cautions, notOnMondays + "\n" + notOnDay);

    // The window deleted and Mondays open again: no caution.
    ASSERT_TRUE(kestrin::deleteEntityAvailabilityDate(f.production(), closed));
    ASSERT_TRUE(kestrin::changeLocationColumn(mill, "MondayFlag", 1));
    EXPECT_EQ(view->rowLook(2).cautions, "");
}

TEST_F(ScheduleViewTest, ADayWithStripsOnAnActiveBoardWithACalendarOffersItsCallSheet) {
    fill(f.boardA);
    const QString empty = f.day(boardKey, 3, 3);  // no strips: its end-of-day row follows it
    const auto view = openView();
    ScheduleTableView& table = *view->tableView();
    ScheduleModel& model = *view->model();
    ASSERT_EQ(ScheduleFixture::listing(view->schedule()),
              (QStringList{"Titles", "day 1", "12", "Rig lights", "end 1", "14", "day 2", "15",
                           "end 2", "day 3", "end 3"}));
    test::waitFor([&] { return table.visualRect(model.index(9)).height() > 0; });
    QList<WindowRoute> opened;
    view->setRouteOpener([&opened](const WindowRoute& route) { opened.append(route); });
    const auto click = [&](int row) {
        QTest::mouseClick(
            table.viewport(), Qt::LeftButton, Qt::NoModifier,
            ScheduleRowDelegate::dayCallSheetButtonRect(table.visualRect(model.index(row)))
                .center());
    };
    for (int row : {1, 6, 9}) {
        click(row);
    }
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].className, "CallSheetWindowController");
    EXPECT_EQ(opened[0].key, day1);
    EXPECT_EQ(opened[0].arguments.value("stripBoardDayUUID").toString(), day1);
    EXPECT_EQ(opened[1].key, day2);
    // The day without strips was only selected.
    EXPECT_EQ(table.selectedRows(), (QList<int>{9}));

    // An inactive board offers none.
    const auto board = boardRecord(boardKey);
    board->setActiveFlag(0);
    ASSERT_TRUE(board->save());
    view->refreshScheduledItems();
    click(1);
    EXPECT_EQ(opened.size(), 2);
}

// A day row that may no longer offer its call sheet (its board made inactive, or the day left
// without strips) only hides the button: refreshing and drawing the rows leaves the day's call
// sheet and scheduled cast as they are and writes nothing.
TEST_F(ScheduleViewTest, ARowHidingItsCallSheetButtonLeavesTheDaysCallSheetAlone) {
    fill(f.boardA);
    const QString empty = f.day(boardKey, 3, 3);
    for (const QString& day : {day1, empty}) {
        f.file().execute(
            "INSERT INTO tblCallSheet (CallSheetUUID, StripBoardDayUUID, DeletedFlag) VALUES "
            "(?, ?, 0)",
            {QStringLiteral("sheet-") + day, day});
        f.file().execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, DeletedFlag) "
            "VALUES (?, ?, 0)",
            {QStringLiteral("cast-") + day, day});
    }
    f.publish();
    const char* live =
        "SELECT (SELECT COUNT(*) FROM tblCallSheet WHERE DeletedFlag = 0) + (SELECT COUNT(*) "
        "FROM tblScheduledActor WHERE DeletedFlag = 0)";
    const char* logged = "SELECT COUNT(*) FROM tblDataChangeLog";
    const qint64 changes = f.count(logged);
    const auto view = openView();
    ScheduleTableView& table = *view->tableView();
    const auto board = boardRecord(boardKey);
    board->setActiveFlag(0);
    ASSERT_TRUE(board->save());
    const qint64 afterSave = f.count(logged);
    for (int pass = 0; pass < 2; ++pass) {
        view->refreshScheduledItems();
        test::waitFor([&] { return table.visualRect(view->model()->index(1)).height() > 0; });
        EXPECT_FALSE(view->grab().isNull());
    }
    EXPECT_EQ(f.count(live), 4);
    // The production logs its writes (the board's save shows it): the rows wrote none.
    EXPECT_GT(afterSave, changes);
    EXPECT_EQ(f.count(logged), afterSave);
}

TEST_F(ScheduleViewTest, AStripChosenElsewhereIsSelectedOnlyOnItsBoard) {
    fill(f.boardA);
    const auto view = openView();
    const auto post = [&](const QString& board) {
        Q_EMIT f.production().changes<StripWindowEvents>().stripSelected(board, scene->stripUUID());
    };
    post(f.boardB);
    EXPECT_TRUE(view->tableView()->selectedRows().isEmpty());
    post(f.boardA);
    EXPECT_EQ(view->tableView()->selectedRows(), QList<int>{2});
}

TEST_F(ScheduleViewTest, AStripDroppedOnADaysCoverSetsButtonBecomesItsCoverSet) {
    fill(f.boardA);
    const auto view = openView();
    ScheduleTableView& table = *view->tableView();
    ScheduleModel& model = *view->model();
    test::waitFor([&] { return table.visualRect(model.index(6)).height() > 0; });
    // Scene strip "14" of day 1 onto day 2's button (row 6).
    const QPoint button =
        ScheduleRowDelegate::dayButtonRect(table.visualRect(model.index(6))).center();
    ASSERT_EQ(table.coverSetsButtonRowAt(button), 6);
    auto* mime = new QMimeData;
    mime->setText(StripboardPasteboard::scheduledStrip(
        boardKey, view->schedule().entities().stripAt(5)->stripUUID(), 1, 5));
    QDragEnterEvent enter(button, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &enter);
    QDragMoveEvent move(button, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    // The button grows to 40 by 40 from its origin less 9, as the sign that it takes the drop.
    EXPECT_EQ(table.coverSetsHoverRow(), 6);
    const QRect resting = ScheduleRowDelegate::dayButtonRect(table.visualRect(model.index(6)));
    EXPECT_EQ(ScheduleTableView::enlargedCoverSetsButtonRect(table.visualRect(model.index(6))),
              QRect(resting.topLeft() - QPoint(9, 9), QSize(40, 40)));
    QDropEvent drop(QPointF(button), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &drop);
    EXPECT_EQ(table.coverSetsHoverRow(), -1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayCoverSetStrip WHERE "
                      "StripBoardDayUUID = ? AND DeletedFlag = 0",
                      {day2}),
              1);
    // The rows are as they were.
    EXPECT_EQ(model.rowCount(), 9);

    // Dragged again, the strip is a cover set of the day already: refused on hover, the button
    // keeping its size.
    const QPoint buttonNow =
        ScheduleRowDelegate::dayButtonRect(table.visualRect(model.index(6))).center();
    ASSERT_EQ(table.coverSetsButtonRowAt(buttonNow), 6);
    QDragEnterEvent enterAgain(buttonNow, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &enterAgain);
    QDragMoveEvent again(buttonNow, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &again);
    EXPECT_FALSE(again.isAccepted());
    EXPECT_EQ(table.coverSetsHoverRow(), -1);
    delete mime;
}

TEST_F(ScheduleViewTest, ANewBannersEditorOpensOnTheRecordItsRowShows) {
    fill(f.boardA);
    const auto view = openView();
    const QString item =
        QStringLiteral("UnscheduledStripBoardBanner:%1:NewEmptyStripBoardBanner").arg(boardKey);
    ASSERT_TRUE(view->dragSession().acceptDrop({item}, 3, false));
    auto* sheet = view->findChild<EditBannerViewController*>();
    ASSERT_TRUE(sheet);
    const auto banner = view->schedule().entities().stripAt(3);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->stripType(), 2);
    sheet->titleField()->setText(QStringLiteral("Company move"));
    ASSERT_TRUE(sheet->save());
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {banner->stripUUID()}),
        "Company move");
    // The row shows what was saved.
    EXPECT_EQ(view->schedule().entities().stripAt(3)->title(), "Company move");
    EXPECT_EQ(view->rowLook(3).title, "Company move");
    // And still does once the rows are read again from the production: its record is the one
    // saved, not one left with the empty title of the new banner.
    EXPECT_EQ(kestrin::recordForUUID<kestrin::Strip>(f.production(), banner->stripUUID())->title(),
              "Company move");
    view->schedule().refreshScheduledItems();
    EXPECT_EQ(view->schedule().entities().stripAt(3)->title(), "Company move");

    // So does a banner inserted from the menu below the selected row.
    view->tableView()->selectionModel()->select(view->model()->index(2),
                                                QItemSelectionModel::ClearAndSelect);
    view->insertBlankBanner();
    EditBannerViewController* menuSheet = nullptr;
    for (auto* shown : view->findChildren<EditBannerViewController*>()) {
        if (shown->isVisible()) {
            menuSheet = shown;
        }
    }
    ASSERT_TRUE(menuSheet);
    menuSheet->titleField()->setText(QStringLiteral("Lunch"));
    ASSERT_TRUE(menuSheet->save());
    EXPECT_EQ(view->schedule().entities().stripAt(3)->title(), "Lunch");
    EXPECT_EQ(view->rowLook(3).title, "Lunch");
}

TEST_F(ScheduleViewTest, AMovedDayAndTheDaysAfterItShowTheirNewNumbersAndDates) {
    // Days 1 to 3 (Monday 03/03 to Wednesday 03/05, all worked) with a strip each.
    f.file().execute("UPDATE tblCalendarDateBlocked SET DeletedFlag = 1");
    boardKey = f.boardA;
    const QString first = f.day(boardKey, 1, 1);
    f.place(f.strip("A"), first, 1);
    f.place(f.strip("B"), f.day(boardKey, 2, 2), 1);
    f.place(f.strip("C"), f.day(boardKey, 3, 3), 1);
    const auto view = openView();
    view->schedule().setShowingNonWorkingDays(true);
    view->schedule().refreshScheduledItems();
    // The texts of the day and end-of-day rows a view draws.
    const auto dayLooks = [](const StripBoardScheduleViewController& shown) {
        QStringList texts;
        for (int row = 0; row < shown.schedule().entities().size(); ++row) {
            if (!shown.schedule().entities().isStrip(row)) {
                texts.append(shown.rowLook(row).title + u'|' + shown.rowLook(row).detail);
            }
        }
        return texts;
    };
    const QStringList before = dayLooks(*view);
    ScheduleDragSession& session = view->dragSession();
    ASSERT_TRUE(
        session.acceptDrop(session.begin({0}).strings, view->schedule().entities().size(), true));
    session.end();
    ASSERT_EQ(f.phaseDayNumber(first), 3);
    // What a window opened now on the file shows.
    const auto fresh = openView();
    fresh->schedule().setShowingNonWorkingDays(true);
    fresh->schedule().refreshScheduledItems();
    const QStringList expected = dayLooks(*fresh);
    EXPECT_NE(expected, before);
    EXPECT_EQ(dayLooks(*view).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// Monday 03/03 to Friday 03/07 with Tuesday 03/04 blocked and shown; a strip on each day and one
// after the third day's end-of-day row. After each move, down or up, every row (days, end-of-day
// rows and strips) is drawn as a window opened on the file draws it.
TEST_F(ScheduleViewTest, EveryRowAfterADayMoveDownOrUpLooksAsTheFileShowsIt) {
    boardKey = f.boardA;
    QStringList days;
    for (qint64 n = 1; n <= 5; ++n) {
        days.append(f.day(boardKey, n, n == 1 ? 1 : n == 2 ? 0 : n - 1));
        f.place(f.strip(QStringLiteral("S%1").arg(n)), days.back(), 1);
    }
    f.place(f.strip("After 3"), days[2], 1, 1);
    const auto open = [&] {
        auto view = openView();
        view->schedule().setShowingNonWorkingDays(true);
        view->schedule().refreshScheduledItems();
        return view;
    };
    const auto looks = [](const StripBoardScheduleViewController& shown) {
        QStringList texts = ScheduleFixture::listing(shown.schedule());
        for (int row = 0; row < shown.schedule().entities().size(); ++row) {
            texts[row] += u'|' + shown.rowLook(row).title + u'|' + shown.rowLook(row).detail;
        }
        return texts.join(u'\n').toStdString();
    };
    const auto view = open();
    const ScheduledEntities& rows = view->schedule().entities();
    // The day dragged (by its first number) and the day it lands above (-1: past the last).
    const std::pair<int, int> moves[] = {{0, 4}, {4, 1}, {1, -1}, {3, 4}};
    for (const auto& [day, above] : moves) {
        SCOPED_TRACE(testing::Message() << "day " << day << " above " << above);
        const std::string before = looks(*view);
        const int to = above < 0 ? rows.size() : rows.firstDayRow(days[above]);
        ScheduleDragSession& session = view->dragSession();
        ASSERT_TRUE(
            session.acceptDrop(session.begin({rows.firstDayRow(days[day])}).strings, to, true));
        session.end();
        const std::string expected = looks(*open());
        EXPECT_NE(expected, before);
        EXPECT_EQ(looks(*view), expected);
    }
}

TEST_F(ScheduleViewTest, ASceneStripOnAnotherUnitsBoardIsMarked) {
    fill(f.boardA);
    kestrin::Unit second;
    second.setTitle(QStringLiteral("Second unit"));
    ASSERT_TRUE(second.insertIntoDatabase(f.production(), true));
    const QString otherBoard = f.addBoard(QStringLiteral("Second"), second.key(), QString());
    f.place(scene, f.day(otherBoard, 1, 1), 1);
    const auto schedule = f.open(boardKey);
    ScheduleRowLooks looks(*schedule);
    ASSERT_EQ(schedule->entities().stripAt(2)->stripUUID(), scene->stripUUID());
    EXPECT_TRUE(looks.look(2).onOtherBoard);
    EXPECT_FALSE(looks.look(7).onOtherBoard);  // "15" is on this board alone
}

TEST_F(ScheduleViewTest, AStripStyleWidensTheWindowAndSizesItsRows) {
    fill(f.boardA);
    // Rightmost field ends at 996: the face is 1000 wide, the window 1159.
    styleSceneStrips({{1, 4, 4, 100}, {3, 496, 25, 500}});
    const auto view = openView();
    EXPECT_EQ(view->minimumWindowWidth(), 1159);
    // Two rows of fields with text: the face is 46 high, the row 48.
    EXPECT_EQ(view->model()->index(2).data(ScheduleModel::RowHeightRole).toInt(), 48);
    // The to-do has no style of its kind and keeps its skinny row.
    EXPECT_EQ(view->model()->index(3).data(ScheduleModel::RowHeightRole).toInt(), 36);
    const test::Screenshot shot =
        test::saveScreenshot(view.get(), QStringLiteral("stripboard/schedule_styled"));
    EXPECT_EQ(shot.size, view->size());
}

// Rows not shown yet stand at the first shown strips' height; strips scrolled into view that
// are taller (their description takes a second row of fields) push the rows under them down.
TEST_F(ScheduleViewTest, StripsScrolledIntoViewLieOneUnderAnotherAtTheirOwnHeights) {
    boardKey = f.boardA;
    const QString day = f.day(boardKey, 1, 1);
    for (int order = 1; order <= 60; ++order) {
        const auto strip = f.strip(QString::number(order));
        if (order > 30) {
            strip->setDescription(QStringLiteral("A long look over the harbour"));
            ASSERT_TRUE(strip->save());
        }
        f.place(strip, day, order);
    }
    styleSceneStrips({{1, 4, 4, 100}, {3, 496, 25, 500}});
    const auto view = openView();
    ScheduleTableView& table = *view->tableView();
    ScheduleModel& model = *view->model();
    test::waitFor([&] { return table.visualRect(model.index(1)).height() > 0; });
    (void)view->grab();
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
    (void)view->grab();
    const QModelIndex last = model.index(model.rowCount() - 2);
    ASSERT_TRUE(table.viewport()->rect().intersects(table.visualRect(last)));
    const int heightOfLast = last.data(ScheduleModel::RowHeightRole).toInt();
    const int heightOfFirst = model.index(1).data(ScheduleModel::RowHeightRole).toInt();
    EXPECT_GT(heightOfLast, heightOfFirst);
    for (int row = model.rowCount() - 1; row > 0; --row) {
        const QRect above = table.visualRect(model.index(row - 1));
        const QRect below = table.visualRect(model.index(row));
        if (above.bottom() < 0) {
            break;
        }
        EXPECT_EQ(below.top(), above.bottom() + 1) << row;
        EXPECT_EQ(below.height(), model.index(row).data(ScheduleModel::RowHeightRole).toInt())
            << row;
    }
}

// A change notification names one strip: only its texts are read again, while the other strips
// keep the texts they were drawn with until a notification names them too.
TEST_F(ScheduleViewTest, AChangeNotificationRedoesOnlyTheNamedStripsTexts) {
    fill(f.boardA);
    styleSceneStrips({{1, 4, 4, 100}, {19, 110, 4, 300}});
    const auto view = openView();
    const ScheduledEntities& rows = view->schedule().entities();
    const auto rowOf = [&](const QString& title) {
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.stripAt(row) && rows.stripAt(row)->title() == title) {
                return row;
            }
        }
        return -1;
    };
    const int twelve = rowOf(QStringLiteral("12"));
    const int fifteen = rowOf(QStringLiteral("15"));
    ASSERT_GE(twelve, 0);
    ASSERT_GE(fifteen, 0);
    const auto castOf = [&](int row) {
        std::optional<StripFace> face = view->rowLook(row).face;
        return face && face->fieldOfType(19) ? face->fieldOfType(19)->value : QStringLiteral("?");
    };
    EXPECT_EQ(castOf(twelve), QString());
    EXPECT_EQ(castOf(fifteen), QString());

    // Both strips gain character 7 in the file.
    f.file().execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, DeletedFlag) VALUES "
        "('seven', '7', 0)");
    for (const int row : {twelve, fifteen}) {
        f.file().execute(
            "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
            "DeletedFlag) VALUES (?, ?, 'seven', 0)",
            {QStringLiteral("cast-%1").arg(row), rows.stripAt(row)->stripUUID()});
    }
    kestrin::StripChanges& changes = f.production().changes<kestrin::StripChanges>();
    Q_EMIT changes.stripChanged(rows.stripAt(twelve)->stripUUID());
    EXPECT_EQ(castOf(twelve), QStringLiteral("7"));
    EXPECT_EQ(castOf(fifteen), QString());
    Q_EMIT changes.stripChanged(rows.stripAt(fifteen)->stripUUID());
    EXPECT_EQ(castOf(fifteen), QStringLiteral("7"));
}

// The texts of the strips shown are read together; a change notification that names one of them
// has its texts of each kind read again, gained or lost, while another shown strip keeps the
// texts it was drawn with until a notification names it.
TEST_F(ScheduleViewTest, ANamedStripsTextOfEachKindFollowsItsChange) {
    fill(f.boardA);
    const QString props = f.addDepartment(QStringLiteral("Props"), 1);
    const QString ann = f.addParticipant(QStringLiteral("Ann"), QStringLiteral("Young"));
    f.addMembership(ann, f.mainUnitUUID, props);
    f.file().execute(
        "INSERT INTO tblExtraType (ExtraTypeUUID, Title, DeletedFlag) VALUES ('crowd', 'Crowd', "
        "0)");
    const kestrin::ParticipantPtr user = f.production().currentUser();
    ASSERT_TRUE(user);
    // Each kind: its field, what the strip gains of it and the text that shows, and its loss.
    const struct {
        qint64 fieldType;
        std::function<void(const QString& stripUUID)> gain;
        const char* text;
        const char* loseSql;
    } kinds[] = {
        {23,
         [&](const QString& stripUUID) {
             f.file().execute(
                 "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, "
                 "QuantityRequired, DeletedFlag) VALUES (?, ?, 'crowd', 5, 0)",
                 {QStringLiteral("extra-") + stripUUID, stripUUID});
         },
         "(5) Crowd", "UPDATE tblStripExtra SET DeletedFlag = 1 WHERE StripUUID = ?"},
        {40,
         [&](const QString& stripUUID) {
             kestrin::Element element;
             element.setTitle(QStringLiteral("Lamp"));
             ASSERT_TRUE(element.insertIntoDatabase(f.production(), true));
             kestrin::StripDepartmentElement row;
             row.setStripDepartmentUUID(f.addStripDepartment(stripUUID, props));
             row.setElementUUID(element.key());
             ASSERT_TRUE(row.insertIntoDatabase(f.production(), true));
         },
         "Props: Lamp",
         "UPDATE tblStripDepartmentElement SET DeletedFlag = 1 WHERE StripDepartmentUUID IN "
         "(SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ?)"},
        {42,
         [&](const QString& stripUUID) {
             kestrin::Note note;
             note.setEntityUUID(stripUUID);
             note.setNote(QStringLiteral("Bring rain"));
             note.setNoteOwnerUUID(user->participantUUID());
             ASSERT_TRUE(note.insertIntoDatabase(f.production(), true));
         },
         "Bring rain", "DELETE FROM tblNote WHERE EntityUUID = ?"},
        {44,
         [&](const QString& stripUUID) {
             f.addCrew(f.boardA, f.addStripDepartment(stripUUID, props), ann);
         },
         "Ann Young",
         "UPDATE tblStripBoardStripDepartmentParticipant SET DeletedFlag = 1 WHERE "
         "StripDepartmentUUID IN (SELECT StripDepartmentUUID FROM tblStripDepartment WHERE "
         "StripUUID = ?)"},
    };
    for (const auto& kind : kinds) {
        styleSceneStrips({{1, 4, 4, 100}, {kind.fieldType, 110, 4, 300}});
        const auto view = openView();
        (void)view->grab();
        const ScheduledEntities& rows = view->schedule().entities();
        std::vector<int> strips;
        QStringList keys;
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.stripAt(row) && rows.stripAt(row)->stripType() == kestrin::kSceneStrip) {
                strips.push_back(row);
                keys.append(rows.stripAt(row)->stripUUID());
            }
        }
        ASSERT_EQ(strips.size(), 3u);
        const auto textIn = [&](const StripBoardScheduleViewController& shown, int row) {
            std::optional<StripFace> face = shown.rowLook(row).face;
            const StripFaceField* field = face ? face->fieldOfType(kind.fieldType) : nullptr;
            return field ? field->value : QStringLiteral("?");
        };
        const auto textOf = [&](int row) { return textIn(*view, row); };
        const auto notify = [&](int row) {
            Q_EMIT f.production().changes<kestrin::StripChanges>().stripChanged(
                rows.stripAt(row)->stripUUID());
        };
        const QString text = QString::fromLatin1(kind.text);
        for (const int row : strips) {
            EXPECT_EQ(textOf(row), QString()) << kind.fieldType;
        }
        for (const QString& key : keys) {
            kind.gain(key);
        }
        notify(strips[0]);
        EXPECT_EQ(textOf(strips[0]), text) << kind.fieldType;
        EXPECT_EQ(textOf(strips[1]), QString()) << kind.fieldType;
        notify(strips[1]);
        EXPECT_EQ(textOf(strips[1]), text) << kind.fieldType;
        f.file().execute(kind.loseSql, {keys[0]});
        notify(strips[0]);
        EXPECT_EQ(textOf(strips[0]), QString()) << kind.fieldType;
        EXPECT_EQ(textOf(strips[1]), text) << kind.fieldType;
        // The board opened again reads every shown strip's texts together.
        const auto reopened = openView();
        (void)reopened->grab();
        EXPECT_EQ(textIn(*reopened, strips[0]), QString()) << kind.fieldType;
        EXPECT_EQ(textIn(*reopened, strips[1]), text) << kind.fieldType;
        EXPECT_EQ(textIn(*reopened, strips[2]), text) << kind.fieldType;
        for (const QString& key : keys) {
            f.file().execute(kind.loseSql, {key});
        }
    }
}

}  // namespace
}  // namespace tarvo
