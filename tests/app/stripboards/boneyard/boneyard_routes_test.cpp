// The shell opens the boneyard and the strip styles views through their routes: one boneyard per
// board, titled with the board's title as typed, closed with the board's window, and one strip
// styles, strip colours and banners window per document; a day's cover-sets button shows the day's
// cover sets over the schedule.

#include "app/shell/app_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/boneyard/cover_sets_view_controller.h"
#include "app/stripboards/boneyard/unscheduled_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "app/stripboards/styles/banners_view_controller.h"
#include "app/stripboards/styles/strip_colors_view_controller.h"
#include "app/stripboards/styles/strip_styles_view_controller.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "support/app/document_windows.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace tarvo::test {
namespace {

// Runs the real shell on a new production file, inserts a board into the document's production and
// opens its window through a WindowRoute, as the application does. From that window the tests
// reach the schedule controller, which supplies the boneyard's route and shows a day's cover sets.
// Opening the same thing twice must leave one window, and closing the board must take its boneyard
// along. The records have to be inserted before the window that shows them is opened, and results
// that come through the event loop are awaited with waitFor.
TEST(BoneyardRoutes, OneBoneyardPerBoardClosedWithItsBoardsWindowAndOneEditorEach) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Board.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    kestrin::StripBoard board;
    // A title that looks like the title's own places is shown as typed.
    board.setTitle(QStringLiteral("%1 %2"));
    board.setActiveFlag(1);
    ASSERT_TRUE(board.insertIntoDatabase(*document->currentProduction(), true));

    WindowRoute stripboard;
    stripboard.storyboard = QStringLiteral("Stripboard");
    stripboard.identifier = QStringLiteral("stripBoardWindowController");
    stripboard.className = QStringLiteral("StripBoardWindowController");
    stripboard.key = board.key();
    // The board's key goes in twice: as the key of the route, and as the argument under the name
    // that the board's controller declares.
    stripboard.arguments.insert(StripBoardViewController::kStripBoardUUIDArgument, board.key());
    ASSERT_EQ(document->openWindow(stripboard), RouteResult::Opened);
    const auto boardWindows = openWindowsOf<StripBoardViewController>(*document);
    ASSERT_FALSE(boardWindows.empty());
    StripBoardViewController* boardWindow = boardWindows.back();
    // The route is taken from the board's schedule instead of being built here, so the test uses
    // the key and arguments the application itself would use.
    const WindowRoute boneyard = boardWindow->scheduleViewController()->boneyardRoute();
    EXPECT_EQ(document->openWindow(boneyard), RouteResult::Opened);
    // The equal route finds the open window and answers Reused, and the count below stays at 1.
    EXPECT_EQ(document->openWindow(boneyard), RouteResult::Reused);
    EXPECT_EQ(openWindowCount<UnscheduledViewController>(*document), 1);
    // QString::arg calls made one after another can replace a %1 that an earlier argument brought
    // in. The title's own "%1 %2" has to come out whole.
    EXPECT_EQ(openWindowsOf<UnscheduledViewController>(*document).back()->window()->windowTitle(),
              QStringLiteral("Board - Boneyard for %1 %2 Stripboard"));

    // The second run meets windows that are already open. The commands must still report success,
    // but without opening a second window of any of the three kinds.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(document->performCommand(QStringLiteral("stripStylesMenuClicked")));
        EXPECT_TRUE(document->performCommand(QStringLiteral("stripColorsMenuClicked")));
        EXPECT_TRUE(document->performCommand(QStringLiteral("projectBanners")));
    }
    EXPECT_EQ(openWindowCount<StripStylesViewController>(*document), 1);
    EXPECT_EQ(openWindowCount<StripColorsViewController>(*document), 1);
    EXPECT_EQ(openWindowCount<BannersViewController>(*document), 1);

    // Once shown, the boneyard follows its board's window out.
    waitFor([] { return false; }, 50);
    // The wait before this can never be satisfied, so it simply lets pending events run until its
    // limit. The boneyard goes after its board's window rather than within this call, hence the
    // wait on the count below.
    boardWindow->close();
    EXPECT_TRUE(
        waitFor([&] { return openWindowCount<UnscheduledViewController>(*document) == 0; }));
}

TEST(BoneyardRoutes, ADaysCoverSetsOpenOverItsScheduleOneAtATime) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Cover.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    kestrin::StripBoard board;
    board.setTitle(QStringLiteral("Main"));
    board.setActiveFlag(1);
    ASSERT_TRUE(board.insertIntoDatabase(production, true));
    // Held by a shared pointer because showCoverSets takes the day in that form.
    auto day = std::make_shared<kestrin::StripBoardDay>();
    day->setStripBoardUUID(board.key());
    ASSERT_TRUE(day->insertIntoDatabase(production, true));

    WindowRoute stripboard;
    stripboard.storyboard = QStringLiteral("Stripboard");
    stripboard.identifier = QStringLiteral("stripBoardWindowController");
    stripboard.key = board.key();
    stripboard.arguments.insert(StripBoardViewController::kStripBoardUUIDArgument, board.key());
    ASSERT_EQ(document->openWindow(stripboard), RouteResult::Opened);
    const auto boardWindows = openWindowsOf<StripBoardViewController>(*document);
    // Checked before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(boardWindows.empty());
    StripBoardScheduleViewController* schedule = boardWindows.back()->scheduleViewController();
    ASSERT_TRUE(schedule);

    // Looks through the widgets of the whole application, so it finds a sheet whatever its parent
    // is. Only visible ones count: a sheet that was closed but not yet deleted does not.
    const auto sheets = [] {
        int shown = 0;
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* sheet = qobject_cast<CoverSetsViewController*>(widget);
            shown += sheet && sheet->isVisible() ? 1 : 0;
        }
        return shown;
    };
    schedule->showCoverSets(day);
    EXPECT_TRUE(waitFor([&] { return sheets() == 1; }));
    // Asking again for the same day may reuse the sheet or replace it. Either passes, as long as
    // one is visible.
    schedule->showCoverSets(day);
    EXPECT_TRUE(waitFor([&] { return sheets() == 1; }));
}

}  // namespace
}  // namespace tarvo::test
