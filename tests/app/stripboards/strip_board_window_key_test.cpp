// A stripboard window switched to another board by typing its title in the selector is found by
// the board it shows: opening that board brings it forward, opening the board it showed before
// makes a window of that board.

#include "app/calendar_views/calendar_routes.h"
#include "app/shell/document.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "kestrin/records/strip_board.h"
#include "support/app/document_windows.h"
#include "support/app/shell_fixture.h"
#include "support/app/typed_title.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QComboBox>

namespace tarvo::test {
namespace {

// An active board of the production; its key.
QString addActiveBoard(kestrin::Production& production, const QString& title, qint64 sortOrder) {
    kestrin::StripBoard board;
    board.setTitle(title);
    board.setActiveFlag(1);
    board.setSortOrder(sortOrder);
    EXPECT_TRUE(board.insertIntoDatabase(production, true));
    return board.key();
}

TEST(StripBoardWindowKeyTest, ASwitchedWindowIsFoundByTheBoardItShows) {
    ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Keys.tarvo"));
    ASSERT_TRUE(document);
    const QString x = addActiveBoard(*document->currentProduction(), QStringLiteral("X"), 1);
    const QString y = addActiveBoard(*document->currentProduction(), QStringLiteral("Y"), 2);

    ASSERT_EQ(document->openWindow(stripBoardRoute(x)), RouteResult::Opened);
    auto windows = openWindowsOf<StripBoardViewController>(*document);
    ASSERT_EQ(windows.size(), 1u);
    StripBoardViewController* window = windows.back();
    // Switched by typing the board's title: a title of no board, letter case counting, keeps
    // the board shown.
    test::typeInto(window->cmbSelectedStripboard(), QStringLiteral("y"));
    EXPECT_EQ(window->stripBoard()->key(), x);
    EXPECT_EQ(window->cmbSelectedStripboard()->currentText(), QStringLiteral("X"));
    test::typeInto(window->cmbSelectedStripboard(), QStringLiteral("Y"));
    ASSERT_TRUE(window->stripBoard());
    EXPECT_EQ(window->stripBoard()->key(), y);
    const Screenshot shot =
        saveScreenshot(window, QStringLiteral("stripboards/window_switched_by_typed_title"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Y Stripboard")));

    EXPECT_EQ(document->openWindow(stripBoardRoute(y)), RouteResult::Reused);
    EXPECT_EQ(openWindowsOf<StripBoardViewController>(*document).size(), 1u);
    EXPECT_EQ(document->openWindow(stripBoardRoute(x)), RouteResult::Opened);
    windows = openWindowsOf<StripBoardViewController>(*document);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows.back()->stripBoard()->key(), x);
}

}  // namespace
}  // namespace tarvo::test
