// Every window of a production carries the application's menu bar (the same items on each; a
// sheet none), and a command of "the window in front" chosen from any window's menu bar acts on
// the window whose menu was used, else on the production's window of that kind the user was in
// last: the stripboard's inserts and reports, the units window's crew list; the Day-Out-of-Days
// of the selected boards is the stripboards list's own. Production › Open
// Active Stripboards opens every active board's window once. Edit › Cut and Paste go to what has
// the focus, and are disabled over a read-only field.

#include "app/calendar_views/calendar_routes.h"
#include "app/callsheet_editor/call_sheet_window_controller.h"
#include "app/common/call_sheet_window_route.h"
#include "app/common/strip_window_route.h"
#include "app/crew_views/units_window.h"
#include "app/shell/app_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/edit_commands.h"
#include "app/shell/main_menu.h"
#include "app/stripboard/edit_banner_view_controller.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboard_reports/reports_select_days_view_controller.h"
#include "app/stripboards/strip_board_reports_menu.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "app/stripboards/strip_boards_view_controller.h"
#include "brannock/views/custom_view.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/printed_reports.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/files/strips_fixture.h"
#include "support/log_capture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace tarvo::test {
namespace {

// The strips fixture's file (boards A and B of the main unit, a day with a strip on each, a third
// board "Old" that is inactive) open in the application, as its owner.
class WindowMenuBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dayA = f.addDay(f.boardA, 1);
        dayB = f.addDay(f.boardB, 1);
        strip = f.addStrip(QStringLiteral("Kitchen"))->stripUUID();
        f.place(strip, dayA, 1);
        f.place(f.addStrip(QStringLiteral("Garden"))->stripUUID(), dayB, 1);
        inactiveBoard = f.addBoard(QStringLiteral("Old"), f.mainUnitUUID, f.calendarUUID);
        f.file().execute("UPDATE tblStripBoard SET ActiveFlag = 0 WHERE StripBoardUUID = ?",
                         {inactiveBoard});
        // Inactive too, and without a calendar: the multi-board Day-Out-of-Days refuses it.
        const QString loose = f.addBoard(QStringLiteral("Loose"), f.mainUnitUUID, QString());
        f.file().execute("UPDATE tblStripBoard SET ActiveFlag = 0 WHERE StripBoardUUID = ?",
                         {loose});
        const QString path = f.file().path();
        ASSERT_EQ(f.file().close(), SQLITE_OK);
        document = shell.documents().openDocumentWithPath(path);
        ASSERT_NE(document, nullptr);
    }

    StripBoardViewController* openBoard(const QString& board) {
        document->openWindow(stripBoardRoute(board));
        for (StripBoardViewController* window :
             openWindowsOf<StripBoardViewController>(*document)) {
            if (window->stripBoard() && window->stripBoard()->key() == board) {
                return window;
            }
        }
        return nullptr;
    }
    template <class W>
    W* openByCommand(const char* command) {
        EXPECT_TRUE(document->performCommand(QString::fromLatin1(command))) << command;
        const auto windows = openWindowsOf<W>(*document);
        return windows.empty() ? nullptr : windows.back();
    }
    CallSheetWindowController* openCallSheet() {
        document->openWindow(callSheetRouteForStripBoardDay(dayA));
        const auto windows = openWindowsOf<CallSheetWindowController>(*document);
        return windows.empty() ? nullptr : windows.back();
    }
    // Lets the windows just opened take their boards and lay themselves out.
    static void settle() {
        waitFor([] { return false; }, 200);
    }
    static void selectFirstRow(StripBoardViewController* board) {
        StripBoardScheduleViewController* schedule = board->scheduleViewController();
        schedule->tableView()->selectionModel()->select(schedule->model()->index(0, 0),
                                                        QItemSelectionModel::ClearAndSelect);
    }
    // The banners placed on the days of `board`, as the file holds them.
    qint64 bannersOn(const QString& board) {
        kestrin::Statement count(
            document->currentProduction()->database(),
            "SELECT COUNT(*) FROM tblStripBoardDayStrip AS placement JOIN tblStrip AS strip ON "
            "strip.StripUUID = placement.StripUUID JOIN tblStripBoardDay AS day ON "
            "day.StripBoardDayUUID = placement.StripBoardDayUUID WHERE strip.StripType = 2 AND "
            "strip.DeletedFlag = 0 AND placement.DeletedFlag = 0 AND day.StripBoardUUID = ?");
        count.bindText(1, board);
        return count.step() == SQLITE_ROW ? count.columnInteger(0) : -1;
    }
    // The banner editor a new banner opens over its board, closed.
    static void closeBannerEditor(StripBoardViewController* board) {
        ASSERT_TRUE(waitFor([board] { return board->findChild<EditBannerViewController*>(); }));
        board->findChild<EditBannerViewController*>()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Answers the day-range sheet the board shows with its first and last day; the PDF printed.
    QString proceedWithDayRange(StripBoardViewController* board) {
        const qsizetype before = printed.files().size();
        EXPECT_TRUE(waitFor([board] { return board->dayRangeSheet() != nullptr; }));
        ReportsSelectDaysViewController* sheet = board->dayRangeSheet();
        if (!sheet) {
            return {};
        }
        EXPECT_EQ(MainMenu::menuBarOf(sheet), nullptr);
        for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Proceed")) {
                button->click();
            }
        }
        waitFor([&] { return printed.files().size() > before; });
        return printed.files().size() > before ? printed.files().last() : QString();
    }
    static bool isPdf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
    }

    StripsFixture f;
    ShellFixture shell{QString::fromLatin1(ProductionFile::kOwnerUserUUID)};
    Document* document = nullptr;
    QString dayA;
    QString dayB;
    QString strip;
    QString inactiveBoard;
    PrintedReports printed;
};

QStringList menuTitles(const QMenuBar* bar) {
    QStringList titles;
    for (const QAction* action : bar->actions()) {
        if (action->menu()) {
            titles.append(action->menu()->title());
        }
    }
    return titles;
}

TEST_F(WindowMenuBarsTest, EveryWindowOfTheProductionCarriesTheApplicationsMenuBar) {
    MainMenu& menu = shell.app().mainMenu();
    const QMenuBar* mainBar = MainMenu::menuBarOf(document->mainWindow());
    ASSERT_NE(mainBar, nullptr);
    const QStringList titles = menuTitles(mainBar);
    ASSERT_EQ(titles.size(), 8);

    StripBoardViewController* board = openBoard(f.boardA);
    ASSERT_NE(board, nullptr);
    CallSheetWindowController* callSheet = openCallSheet();
    ASSERT_NE(callSheet, nullptr);
    ASSERT_EQ(document->openWindow(stripWindowRoute(strip, {strip}, QStringLiteral("Scenes"))),
              RouteResult::Opened);
    ASSERT_EQ(document->openWindow(calendarRoute(f.calendarUUID)), RouteResult::Opened);
    ASSERT_EQ(document->openWindow(board->scheduleViewController()->boneyardRoute()),
              RouteResult::Opened);
    const char* const commands[] = {
        "calendarsMenuClicked",   "openMasterCalendar",      "unitsMenuClicked",
        "charactersMenuClicked",  "stripboardsMenuClicked",  "elementsMenuClicked",
        "extraTypesMenuClicked",  "participantsMenuClicked", "onSiteItemsMenuClicked",
        "stripStylesMenuClicked", "stripColorsMenuClicked",  "projectBanners",
        "scriptsMenuClicked"};
    for (const char* command : commands) {
        EXPECT_TRUE(document->performCommand(QString::fromLatin1(command))) << command;
    }
    const QList<QWidget*> windows = document->windowControllers();
    ASSERT_GE(windows.size(), 17);
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->metaObject()->className());
        ASSERT_FALSE(qobject_cast<QDialog*>(window));
        const QMenuBar* bar = MainMenu::menuBarOf(window);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(menuTitles(bar), titles);
        // One item on every bar: its state is the same wherever it is shown.
        EXPECT_TRUE(menuOfBar(window, kReportsMenu)
                        ->actions()
                        .contains(menu.item(QStringLiteral("mnuRShootingSchedule"))));
        // At the top of the window, above what the window shows.
        if (window->layout() && window->layout()->menuBar() == bar) {
            window->layout()->activate();
            EXPECT_EQ(bar->geometry().top(), window->contentsRect().top());
            EXPECT_GT(bar->height(), 0);
            EXPECT_GE(window->layout()->geometry().top(), bar->geometry().bottom() + 1);
        }
    }

    // A sheet over a window has none.
    ReportsSelectDaysViewController* sheet =
        board->startReport(StripBoardReportsMenu::kShootingSchedule);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(menu.attachMenuBar(sheet), nullptr);
    EXPECT_EQ(MainMenu::menuBarOf(sheet), nullptr);
    sheet->close();

    for (QWidget* window : {static_cast<QWidget*>(board), static_cast<QWidget*>(callSheet)}) {
        window->resize(1100, 640);
        const Screenshot shot =
            saveScreenshot(window, QStringLiteral("shell/menu_bar_%1")
                                       .arg(QString::fromLatin1(window->metaObject()->className())
                                                .section(QStringLiteral("::"), -1)));
        EXPECT_EQ(shot.size, QSize(1100, 640));
        EXPECT_EQ(MainMenu::menuBarOf(window)->width(), 1100);
    }
}

TEST_F(WindowMenuBarsTest, StripboardItemsActOnTheBoardWhoseMenuWasUsedElseTheLastBoardInFront) {
    StripBoardViewController* boardB = openBoard(f.boardB);
    StripBoardViewController* boardA = openBoard(f.boardA);
    ASSERT_TRUE(boardA && boardB);
    CallSheetWindowController* callSheet = openCallSheet();
    ASSERT_NE(callSheet, nullptr);
    EXPECT_TRUE(bringInFront(callSheet));
    settle();
    selectFirstRow(boardA);
    selectFirstRow(boardB);
    const QString banner = QStringLiteral("mnuSSInsertBlankBanner");

    // From the call sheet's menu: the board the user was in last (A, opened last).
    ASSERT_TRUE(chooseFromMenuBar(callSheet, kProductionMenu, banner));
    EXPECT_TRUE(waitFor([&] { return bannersOn(f.boardA) == 1; }));
    EXPECT_EQ(bannersOn(f.boardB), 0);
    closeBannerEditor(boardA);

    // Once the user was in B, the call sheet's menu acts on B.
    EXPECT_TRUE(bringInFront(boardB));
    EXPECT_TRUE(bringInFront(callSheet));
    ASSERT_TRUE(chooseFromMenuBar(callSheet, kProductionMenu, banner));
    EXPECT_TRUE(waitFor([&] { return bannersOn(f.boardB) == 1; }));
    EXPECT_EQ(bannersOn(f.boardA), 1);
    closeBannerEditor(boardB);

    // A board's own menu acts on that board, whichever window was in front.
    selectFirstRow(boardA);
    ASSERT_TRUE(chooseFromMenuBar(boardA, kProductionMenu, banner));
    EXPECT_TRUE(waitFor([&] { return bannersOn(f.boardA) == 2; }));
    EXPECT_EQ(bannersOn(f.boardB), 1);
    closeBannerEditor(boardA);

    // The shooting schedule of the board whose menu was used, then of the last board in front.
    const QString schedule = QStringLiteral("mnuRShootingSchedule");
    ASSERT_TRUE(chooseFromMenuBar(boardA, kReportsMenu, schedule));
    EXPECT_EQ(boardB->dayRangeSheet(), nullptr);
    const QString fromBoard = proceedWithDayRange(boardA);
    EXPECT_EQ(QFileInfo(fromBoard).fileName(), QStringLiteral("ShootingSchedule.pdf"));
    EXPECT_TRUE(isPdf(fromBoard));
    EXPECT_TRUE(bringInFront(boardB));
    EXPECT_TRUE(bringInFront(callSheet));
    ASSERT_TRUE(chooseFromMenuBar(callSheet, kReportsMenu, schedule));
    EXPECT_TRUE(isPdf(proceedWithDayRange(boardB)));

    // Without a board's window the board's items are disabled everywhere.
    boardA->close();
    boardB->close();
    ASSERT_TRUE(waitFor([&] { return openWindowCount<StripBoardViewController>(*document) == 0; }));
    for (const QString& outlet :
         {banner, QStringLiteral("mnuSSInsertSceneStrip"), QStringLiteral("mnuVShowBoneyard")}) {
        EXPECT_FALSE(menuItemEnabled(callSheet, kProductionMenu, outlet)) << outlet.toStdString();
    }
    EXPECT_FALSE(menuItemEnabled(callSheet, kReportsMenu, schedule));
}

// Edit › Cut and Paste go to what has the keyboard focus: a text field cuts and pastes its text;
// the schedule's table answers neither, so the edit interceptor around it relocates its rows. The
// items follow the focus, and the shortcut reaches the schedule as the menu does.
TEST_F(WindowMenuBarsTest, EditCutAndPasteReachTheFocusedFieldOrTheSchedulesRows) {
    StripBoardViewController* board = openBoard(f.boardA);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(bringInFront(board));
    settle();
    const QString cut = QStringLiteral("menuECut");
    const QString paste = QStringLiteral("menuEPaste");

    QLineEdit* title = board->tfTitle();
    title->setFocus();
    ASSERT_TRUE(waitFor([&] { return title->hasFocus(); }));
    title->selectAll();
    QMenu* edit = menuOfBar(board, kEditMenu);
    ASSERT_NE(edit, nullptr);
    Q_EMIT edit->aboutToShow();
    EXPECT_FALSE(saveScreenshot(edit, QStringLiteral("shell/edit_menu")).path.isEmpty());
    ASSERT_TRUE(chooseFromMenuBar(board, kEditMenu, cut));
    EXPECT_EQ(title->text(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A"));
    ASSERT_TRUE(chooseFromMenuBar(board, kEditMenu, paste));
    EXPECT_EQ(title->text(), QStringLiteral("A"));

    // Nothing in the focus chain answers them.
    board->chkActive()->setFocus();
    ASSERT_TRUE(waitFor([&] { return board->chkActive()->hasFocus(); }));
    EXPECT_FALSE(menuItemEnabled(board, kEditMenu, cut));
    EXPECT_FALSE(shell.app().mainMenu().item(paste)->isEnabled());

    StripBoardScheduleViewController* schedule = board->scheduleViewController();
    ScheduleTableView* table = schedule->tableView();
    table->setFocus();
    ASSERT_TRUE(waitFor([&] { return table->hasFocus(); }));
    selectFirstRow(board);
    ASSERT_TRUE(chooseFromMenuBar(board, kEditMenu, cut));
    const QStringList relocated = schedule->cutAndPasteItems();
    EXPECT_FALSE(relocated.isEmpty());
    schedule->cancelRelocation();
    QTest::keyClick(table, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(schedule->cutAndPasteItems(), relocated);
}

// Edit › Cut in a window of the production: over a brannock view it ends in the view's cut ("here"
// in the log, nothing cut), the shortcut as the menu; over a spin box, a time edit or an editable
// combo box, which have the focus and answer no cut themselves, it cuts the selected text of the
// line edit inside.
TEST_F(WindowMenuBarsTest, EditCutReachesABrannockViewAndTheTextOfASpinBoxOrTimeEdit) {
    QWidget probe;
    auto* layout = new QVBoxLayout(&probe);
    auto* view = new brannock::CustomView(&probe);
    auto* button = new QPushButton(QStringLiteral("Hours"), view);
    (new QVBoxLayout(view))->addWidget(button);
    auto* spin = new QSpinBox(&probe);
    spin->setRange(0, 999);
    spin->setValue(125);
    auto* time = new QTimeEdit(QTime(12, 30), &probe);
    time->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* combo = new QComboBox(&probe);
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("12 Quay Road"));
    for (QWidget* part : std::initializer_list<QWidget*>{view, spin, time, combo}) {
        layout->addWidget(part);
    }
    document->addWindowController(&probe, QStringLiteral("EditMenuProbe"));
    ASSERT_NE(MainMenu::menuBarOf(&probe), nullptr);
    probe.show();
    EXPECT_TRUE(bringInFront(&probe));
    const QString cut = QStringLiteral("menuECut");

    button->setFocus();
    ASSERT_TRUE(waitFor([&] { return button->hasFocus(); }));
    QMenu* edit = menuOfBar(&probe, kEditMenu);
    ASSERT_NE(edit, nullptr);
    Q_EMIT edit->aboutToShow();
    saveScreenshot(edit, QStringLiteral("shell/edit_menu_over_a_brannock_view"));
    {
        LogCapture log;
        EXPECT_TRUE(chooseFromMenuBar(&probe, kEditMenu, cut));
        EXPECT_EQ(log.count(QStringLiteral("brannock.views: here")), 1);
        QTest::keyClick(button, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(log.count(QStringLiteral("brannock.views: here")), 2);
    }

    const struct {
        const char* label;
        QWidget* box;
        QString selected;
    } boxes[] = {{"spin box", spin, QStringLiteral("12")},
                 {"time edit", time, QStringLiteral("12")},
                 {"editable combo box", combo, QStringLiteral("12")}};
    for (const auto& c : boxes) {
        SCOPED_TRACE(c.label);
        c.box->setFocus();
        ASSERT_TRUE(waitFor([&] { return c.box->hasFocus(); }));
        auto* text = c.box->findChild<QLineEdit*>();
        ASSERT_NE(text, nullptr);
        text->setSelection(0, 2);
        QGuiApplication::clipboard()->clear();
        EXPECT_TRUE(chooseFromMenuBar(&probe, kEditMenu, cut));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.selected);
    }
    saveScreenshot(&probe, QStringLiteral("shell/edit_cut_probe"));
}

// Over a read-only field, a line edit or the text of a spin box, Cut and Paste are disabled and
// do nothing, from the menu or by their keys, which such a field leaves to the menu: its text and
// value stay, and the clipboard keeps what it held.
TEST_F(WindowMenuBarsTest, EditCutAndPasteAreDisabledOverAReadOnlyField) {
    QWidget probe;
    auto* layout = new QVBoxLayout(&probe);
    auto* line = new QLineEdit(QStringLiteral("12 Quay Road"), &probe);
    line->setReadOnly(true);
    auto* spin = new QSpinBox(&probe);
    spin->setRange(0, 999);
    spin->setValue(125);
    spin->setReadOnly(true);
    layout->addWidget(line);
    layout->addWidget(spin);
    document->addWindowController(&probe, QStringLiteral("ReadOnlyEditProbe"));
    probe.show();
    EXPECT_TRUE(bringInFront(&probe));
    const QString cut = QStringLiteral("menuECut");
    const QString paste = QStringLiteral("menuEPaste");

    const struct {
        const char* label;
        QWidget* field;
        QString text;
    } fields[] = {{"line edit", line, QStringLiteral("12 Quay Road")},
                  {"spin box", spin, QStringLiteral("125")}};
    for (const auto& c : fields) {
        SCOPED_TRACE(c.label);
        c.field->setFocus();
        ASSERT_TRUE(waitFor([&] { return c.field->hasFocus(); }));
        auto* text = qobject_cast<QLineEdit*>(c.field);
        text = text ? text : c.field->findChild<QLineEdit*>();
        ASSERT_NE(text, nullptr);
        text->setSelection(0, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        EXPECT_FALSE(menuItemEnabled(&probe, kEditMenu, cut));
        EXPECT_FALSE(menuItemEnabled(&probe, kEditMenu, paste));
        EXPECT_FALSE(chooseFromMenuBar(&probe, kEditMenu, cut));
        EXPECT_FALSE(chooseFromMenuBar(&probe, kEditMenu, paste));
        QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        EXPECT_FALSE(performEditAction(EditAction::Cut));
        EXPECT_FALSE(performEditAction(EditAction::Paste));
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
    }
    EXPECT_EQ(spin->value(), 125);
    saveScreenshot(&probe, QStringLiteral("shell/edit_read_only_probe"));
}

TEST_F(WindowMenuBarsTest, TheCrewListPrintsFromTheUnitsWindowsMenuOrAnotherWindowsMenu) {
    auto* units = openByCommand<UnitsWindow>("unitsMenuClicked");
    ASSERT_NE(units, nullptr);
    ASSERT_TRUE(waitFor([units] { return units->crewListReportEnabled(); }));
    const QString crewList = QStringLiteral("mnuRCrewList");
    ASSERT_TRUE(chooseFromMenuBar(units, kReportsMenu, crewList));
    EXPECT_TRUE(waitFor([&] { return printed.files().size() == 1; }));

    CallSheetWindowController* callSheet = openCallSheet();
    ASSERT_NE(callSheet, nullptr);
    EXPECT_TRUE(bringInFront(callSheet));
    ASSERT_TRUE(chooseFromMenuBar(callSheet, kReportsMenu, crewList));
    EXPECT_TRUE(waitFor([&] { return printed.files().size() == 2; }));
    ASSERT_EQ(printed.files().size(), 2);
    EXPECT_TRUE(isPdf(printed.files().last()));

    units->unitsView()->clearSelection();
    EXPECT_FALSE(menuItemEnabled(callSheet, kReportsMenu, crewList));
}

// The Day-Out-of-Days of the selected boards is the stripboards list's own item: from its menu it
// prints, or says application-modally that a selected board has no calendar; from another
// window's menu it is disabled, whatever the list selects, and says nothing.
TEST_F(WindowMenuBarsTest, TheDayOutOfDaysOfSelectedBoardsIsTheStripboardsListsOwnItem) {
    auto* list = openByCommand<StripBoardsViewController>("stripboardsMenuClicked");
    ASSERT_NE(list, nullptr);
    settle();
    CallSheetWindowController* callSheet = openCallSheet();
    ASSERT_NE(callSheet, nullptr);
    const QString item = QStringLiteral("mnuRDOODMultipleStripBoards");
    const auto select = [list](const QStringList& titles) {
        QAbstractItemModel* rows = list->tvStripBoards()->model();
        list->tvStripBoards()->clearSelection();
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (titles.contains(rows->index(row, 0).data().toString())) {
                list->tvStripBoards()->selectionModel()->select(
                    rows->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        }
    };
    ModalAlertDriver alerts;

    select({QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_EQ(list->selectedStripBoards().size(), 2u);
    EXPECT_TRUE(bringInFront(callSheet));
    EXPECT_FALSE(menuItemEnabled(callSheet, kReportsMenu, item));
    select({QStringLiteral("A"), QStringLiteral("Loose")});
    EXPECT_FALSE(menuItemEnabled(callSheet, kReportsMenu, item));
    EXPECT_TRUE(alerts.messages().isEmpty());
    QMenu* reports = menuOfBar(callSheet, kReportsMenu);
    ASSERT_NE(reports, nullptr);
    Q_EMIT reports->aboutToShow();
    saveScreenshot(reports, QStringLiteral("shell/reports_menu_of_another_window"));
    EXPECT_TRUE(alerts.messages().isEmpty());

    EXPECT_TRUE(bringInFront(list));
    EXPECT_FALSE(menuItemEnabled(list, kReportsMenu, item));
    EXPECT_EQ(alerts.titles(), QStringList{"DOOD"});
    EXPECT_EQ(alerts.messages(),
              QStringList{"All the selected stripboards must have a calendar selected."});
    select({QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_TRUE(chooseFromMenuBar(list, kReportsMenu, item));
    EXPECT_TRUE(waitFor([&] { return printed.files().size() == 1; }));
    ASSERT_EQ(printed.files().size(), 1);
    EXPECT_TRUE(isPdf(printed.files().front()));
    EXPECT_EQ(alerts.messages().size(), 1);
}

TEST_F(WindowMenuBarsTest, OpenActiveStripboardsOpensEachActiveBoardOnce) {
    QWidget* main = document->mainWindow();
    ASSERT_NE(main, nullptr);
    const QString item = QStringLiteral("menuActiveStripboards");
    const auto openBoards = [&] {
        QStringList keys;
        for (StripBoardViewController* window :
             openWindowsOf<StripBoardViewController>(*document)) {
            keys.append(window->stripBoard() ? window->stripBoard()->key() : QString());
        }
        keys.sort();
        return keys;
    };
    QStringList active{f.boardA, f.boardB};
    active.sort();

    ASSERT_TRUE(chooseFromMenuBar(main, kProductionMenu, item));
    EXPECT_TRUE(waitFor([&] { return openBoards() == active; }));
    EXPECT_FALSE(openBoards().contains(inactiveBoard));

    // Again, from a board's own menu: the open windows come forward, none is added.
    StripBoardViewController* board = openWindowsOf<StripBoardViewController>(*document).front();
    ASSERT_TRUE(chooseFromMenuBar(board, kProductionMenu, item));
    QCoreApplication::processEvents();
    EXPECT_EQ(openBoards(), active);
}

}  // namespace
}  // namespace tarvo::test
