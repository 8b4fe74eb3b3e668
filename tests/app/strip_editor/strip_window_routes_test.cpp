// The shell opens the strip window through both strip layouts: a scene strip from a stripboard
// with the board it came from, a to-do through the scenes window's route; the same strip and
// list bring the open window to the front.

#include "app/calendar_views/calendar_routes.h"
#include "app/scenes/scene_window_routes.h"
#include "app/shell/app_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/strip_window.h"
#include "kestrin/records/strip.h"
#include "support/app/shell_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

StripWindow* stripWindowOf(Document& document) {
    for (QWidget* window : document.windowControllers()) {
        if (auto* strip = qobject_cast<StripWindow*>(window)) {
            return strip;
        }
    }
    return nullptr;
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

    const WindowRoute route = stripRoute(scene->stripUUID(), true, {scene->stripUUID()},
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

}  // namespace
}  // namespace tarvo::test
