// The shell opens the strip window through both strip layouts: a scene strip from a stripboard
// with the board it came from, a to-do through the scenes window's route; the same strip and
// list bring the open window to the front, another list opens another; its insert buttons insert
// after the strip on the open window of its board, and its boneyard and copy go through that
// window too.

#include "app/calendar_views/calendar_routes.h"
#include "app/common/strip_window_route.h"
#include "app/shell/app_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/strip_window.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "kestrin/core/statement.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_scene.h"
#include "support/app/document_windows.h"
#include "support/app/shell_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QLineEdit>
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

// A production with board "Main" (its window open) of one day holding three strips of the kind,
// numbered 1 to 3, the first of them at the head of the board instead when asked, or titled by
// the number of a scene it is the strip of; and the strip window of the first, opened from the
// board.
struct OpenBoardAndStrip {
    OpenBoardAndStrip(ShellFixture& shell, qint64 stripType, bool firstAtTheHead,
                      const QString& firstScene = QString()) {
        const QString path = shell.makeProductionFile(QStringLiteral("Board.tarvo"));
        document = shell.documents().openDocumentWithPath(path);
        production = document->currentProduction();
        kestrin::StripBoard board;
        board.setTitle(QStringLiteral("Main"));
        board.setActiveFlag(1);
        EXPECT_TRUE(board.insertIntoDatabase(*production, true));
        boardUUID = board.key();
        kestrin::StripBoardDay day;
        day.setStripBoardUUID(boardUUID);
        day.setPhaseDayNumber(1);
        EXPECT_TRUE(day.insertIntoDatabase(*production, true));
        for (int order = 1; order <= 3; ++order) {
            auto strip = std::make_shared<kestrin::Strip>();
            const bool ofScene = order == 1 && !firstScene.isEmpty();
            strip->setTitle(ofScene ? firstScene : QStringLiteral("Rig %1").arg(order));
            strip->setStripType(stripType);
            EXPECT_TRUE(strip->insertIntoDatabase(*production, true));
            if (ofScene) {
                kestrin::Scene scene;
                scene.setSceneNumber(firstScene);
                EXPECT_TRUE(scene.insertIntoDatabase(*production, true));
                kestrin::StripScene link;
                link.setStripUUID(strip->stripUUID());
                link.setSceneUUID(scene.sceneUUID());
                EXPECT_TRUE(link.insertIntoDatabase(*production, true));
            }
            kestrin::StripBoardDayStrip placement;
            placement.setStripUUID(strip->stripUUID());
            placement.setStripBoardDayUUID(order == 1 && firstAtTheHead ? boardUUID : day.key());
            placement.setSortOrder(order);
            EXPECT_TRUE(placement.insertIntoDatabase(*production, true));
            strips.append(strip->stripUUID());
        }
        EXPECT_EQ(document->openWindow(stripBoardRoute(boardUUID)), RouteResult::Opened);
        for (QWidget* widget : document->windowControllers()) {
            if (auto* found = qobject_cast<StripBoardViewController*>(widget)) {
                boardWindow = found;
            }
        }
        EXPECT_EQ(
            document->openWindow(boardStripWindowRoute(
                strips[0], stripType == 1, strips, QStringLiteral("Stripboard: Main"), boardUUID)),
            RouteResult::Opened);
        window = stripWindowOf(*document);
    }

    // The strips the board window lists, in its order.
    QStringList boardRows() const {
        QStringList shown;
        const auto& entities = boardWindow->scheduleViewController()->schedule().entities();
        for (int row = 0; row < entities.size(); ++row) {
            if (const auto strip = entities.stripAt(row)) {
                shown.append(strip->stripUUID());
            }
        }
        return shown;
    }

    qint64 count(const char* sql, const QString& value) const {
        kestrin::Statement statement(production->database(), sql);
        statement.bindText(1, value);
        return statement.step() == SQLITE_ROW ? statement.columnInteger(0) : -1;
    }

    Document* document = nullptr;
    kestrin::Production* production = nullptr;
    QString boardUUID;
    QStringList strips;
    StripBoardViewController* boardWindow = nullptr;
    StripWindow* window = nullptr;
};

// The board's own move: the placement goes (on a day or at the head), the day's strips are
// numbered again and the open board window no longer lists the strip.
TEST(StripWindowRoutes, TheBoneyardGoesThroughTheOpenBoardWindow) {
    for (const bool atTheHead : {false, true}) {
        SCOPED_TRACE(atTheHead ? "at the head of the board" : "on a day");
        ShellFixture shell;
        OpenBoardAndStrip f(shell, 3, atTheHead);
        ASSERT_TRUE(f.window && f.boardWindow);
        ASSERT_TRUE(f.boardRows().contains(f.strips[0]));
        f.window->sendToBoneyard();
        ASSERT_TRUE(f.window->openQuestion());
        f.window->openQuestion()->button(1)->click();
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                          "DeletedFlag = 0",
                          f.strips[0]),
                  0);
        EXPECT_EQ(f.count("SELECT SortOrder FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                          "DeletedFlag = 0",
                          f.strips[1]),
                  1);
        EXPECT_FALSE(f.boardRows().contains(f.strips[0]));
        EXPECT_EQ(f.window->stripUUID(), f.strips[1]);
        EXPECT_EQ(f.window->stripsList().uuids(), f.strips.mid(1));
    }
}

// The board places a copy of a scene strip right after it; the window keeps showing its strip,
// retitled as the scene's first part, the copy next in its list.
TEST(StripWindowRoutes, ACopyOnTheOpenBoardLeavesTheWindowOnItsStrip) {
    ShellFixture shell;
    OpenBoardAndStrip f(shell, 1, false, QStringLiteral("12"));
    ASSERT_TRUE(f.window && f.boardWindow);
    f.window->copyStrip();
    ASSERT_TRUE(f.window->openQuestion());
    f.window->openQuestion()->button(1)->click();
    const QStringList rows = f.boardRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(f.window->stripUUID(), f.strips[0]);
    EXPECT_EQ(f.window->tfTitle()->text(), QStringLiteral("12 pt1"));
    EXPECT_EQ(f.window->stripsList().uuids().value(1), rows[1]);
    EXPECT_FALSE(f.window->cmdNextStrip()->isHidden());
}

}  // namespace
}  // namespace tarvo::test
