// The shell opens the strip window through both strip layouts: a scene strip from a stripboard
// with the board it came from, a to-do through the scenes window's route; the same strip and
// list bring the open window to the front, another list opens another; its insert buttons insert
// after the strip on the open window of its board.

#include "app/calendar_views/calendar_routes.h"
#include "app/common/strip_window_route.h"
#include "app/shell/app_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/strip_window.h"
#include "kestrin/core/statement.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "support/app/document_windows.h"
#include "support/app/shell_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QPushButton>

namespace tarvo::test {
namespace {

StripWindow* stripWindowOf(Document& document) {
    const auto windows = openWindowsOf<StripWindow>(document);
    return windows.empty() ? nullptr : windows.front();
}

TEST(StripWindowRoutes, BothLayoutsOpenTheStripWindow) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Strips.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    auto scene = std::make_shared<kestrin::Strip>();
    scene->setTitle(QStringLiteral("12"));
    scene->setStripType(1);
    ASSERT_TRUE(scene->insertIntoDatabase(production, true));
    auto toDo = std::make_shared<kestrin::Strip>();
    toDo->setTitle(QStringLiteral("Rig"));
    toDo->setStripType(3);
    ASSERT_TRUE(toDo->insertIntoDatabase(production, true));

    const WindowRoute route =
        boardStripWindowRoute(scene->stripUUID(), true, {scene->stripUUID()},
                              QStringLiteral("Stripboard: A"), QStringLiteral("board"));
    EXPECT_EQ(route.identifier, QStringLiteral("sceneStripWindowController"));
    EXPECT_EQ(document->openWindow(route), RouteResult::Opened);
    StripWindow* window = stripWindowOf(*document);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->stripUUID(), scene->stripUUID());
    EXPECT_TRUE(window->validateMenuItem(QStringLiteral("mnuSSRemoveToBoneyard")));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("12 From Stripboard: A")));
    EXPECT_EQ(document->openWindow(route), RouteResult::Reused);
    window->close();

    EXPECT_EQ(document->openWindow(stripWindowRoute(toDo->stripUUID(), {toDo->stripUUID()},
                                                    QStringLiteral("Scenes"))),
              RouteResult::Opened);
}

// One strip window per strip and list: a second list opens a second window, the same list brings
// its window back, and a strip opened for one of its extras takes any window of the strip.
TEST(StripWindowRoutes, AStripHasAWindowForEachListItWasOpenedFrom) {
    ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Lists.tarvo"));
    ASSERT_TRUE(document);
    auto strip = std::make_shared<kestrin::Strip>();
    strip->setTitle(QStringLiteral("Rig"));
    strip->setStripType(3);
    ASSERT_TRUE(strip->insertIntoDatabase(*document->currentProduction(), true));
    const QString key = strip->stripUUID();
    struct Case {
        const char* name;
        WindowRoute route;
        RouteResult result;
        int windows;
    };
    const Case cases[] = {
        {"from the scenes", stripWindowRoute(key, {key}, QStringLiteral("Scenes")),
         RouteResult::Opened, 1},
        {"from the elements", stripWindowRoute(key, {key}, QStringLiteral("Elements")),
         RouteResult::Opened, 2},
        {"from the scenes again", stripWindowRoute(key, {key}, QStringLiteral("Scenes")),
         RouteResult::Reused, 2},
        {"for one of its extras", stripExtraWindowRoute(key, false, QStringLiteral("extra")),
         RouteResult::Reused, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(document->openWindow(c.route), c.result);
        EXPECT_EQ(openWindowCount<StripWindow>(*document), c.windows);
    }
    QStringList titles;
    for (StripWindow* window : openWindowsOf<StripWindow>(*document)) {
        titles << window->windowTitle();
    }
    titles.sort();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Lists - Strip - Rig From Elements"),
                                   QStringLiteral("Lists - Strip - Rig From Scenes")}));
    document->closeAllWindows();
}

TEST(StripWindowRoutes, TheInsertButtonsInsertAfterTheStripOnTheOpenBoardWindow) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Insert.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    kestrin::StripBoard board;
    board.setTitle(QStringLiteral("Main"));
    board.setActiveFlag(1);
    ASSERT_TRUE(board.insertIntoDatabase(production, true));
    kestrin::StripBoardDay day;
    day.setStripBoardUUID(board.key());
    day.setPhaseDayNumber(1);
    ASSERT_TRUE(day.insertIntoDatabase(production, true));
    auto strip = std::make_shared<kestrin::Strip>();
    strip->setTitle(QStringLiteral("Rig"));
    strip->setStripType(3);
    ASSERT_TRUE(strip->insertIntoDatabase(production, true));
    kestrin::StripBoardDayStrip placement;
    placement.setStripUUID(strip->stripUUID());
    placement.setStripBoardDayUUID(day.key());
    placement.setSortOrder(1);
    ASSERT_TRUE(placement.insertIntoDatabase(production, true));
    const auto count = [&](const char* sql, const QString& value = QString()) {
        kestrin::Statement statement(production.database(), sql);
        if (!value.isEmpty()) {
            statement.bindText(1, value);
        }
        return statement.step() == SQLITE_ROW ? statement.columnInteger(0) : -1;
    };
    const auto toDos = [&] {
        return count("SELECT COUNT(*) FROM tblStrip WHERE StripType = 3 AND DeletedFlag = 0");
    };

    // No window of the board: nothing happens.
    ASSERT_EQ(document->openWindow(
                  boardStripWindowRoute(strip->stripUUID(), false, {strip->stripUUID()},
                                        QStringLiteral("Stripboard: Main"), board.key())),
              RouteResult::Opened);
    StripWindow* window = stripWindowOf(*document);
    ASSERT_TRUE(window);
    window->stripboardInsertToDo();
    EXPECT_EQ(toDos(), 1);

    ASSERT_EQ(document->openWindow(stripBoardRoute(board.key())), RouteResult::Opened);
    window->cmdInsertNonSceneStrip()->click();
    EXPECT_EQ(toDos(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? "
                    "AND DeletedFlag = 0",
                    day.key()),
              2);

    // The Stripboard menu's items, used in the strip window, act for its strip.
    QApplication::setActiveWindow(window);
    ASSERT_EQ(QApplication::activeWindow(), window);
    EXPECT_TRUE(document->performCommand(QStringLiteral("mnuSSInsertToDo")));
    EXPECT_EQ(toDos(), 3);
    EXPECT_TRUE(document->performCommand(QStringLiteral("mnuSSRemoveToBoneyard")));
    ASSERT_TRUE(window->openQuestion());
    EXPECT_EQ(window->openQuestion()->alertName(), QStringLiteral("moveToBoneyard"));
}

}  // namespace
}  // namespace tarvo::test
