// The Production menu's item opens the document's one production reports window.

#include "app/production_reports/production_reports_window.h"
#include "app/shell/app_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

TEST(ProductionReportsMenu, TheItemOpensOneWindowAndASecondUseBringsItForward) {
    ShellFixture shell;
    // An empty path means that the file could not be made.
    const QString path = shell.makeProductionFile(QStringLiteral("Reports.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_NE(document, nullptr);
    QWidget* main = document->mainWindow();
    ASSERT_TRUE(chooseFromMenuBar(main, QStringLiteral("Production"),
                                  QStringLiteral("menuProductionReports")));
    // Waits, so the window need not exist at the moment the menu choice returns. The assert also
    // guards front() below, which needs at least one window.
    ASSERT_TRUE(waitFor([&] { return openWindowCount<ProductionReportsWindow>(*document) == 1; }));
    ProductionReportsWindow* window = openWindowsOf<ProductionReportsWindow>(*document).front();
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(chooseFromMenuBar(main, QStringLiteral("Production"),
                                  QStringLiteral("menuProductionReports")));
    EXPECT_EQ(openWindowCount<ProductionReportsWindow>(*document), 1);
    // A count of one would also hold if the first window had been closed and replaced. Comparing
    // the pointer shows that the second choice kept the same window.
    EXPECT_EQ(openWindowsOf<ProductionReportsWindow>(*document).front(), window);
}

}  // namespace
}  // namespace tarvo::test
