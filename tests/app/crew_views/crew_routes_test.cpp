// The shell opens the crew windows through their routes: the Production menu's participants and
// units items bring up one window each for the document, titled by the file; a new production
// shows its owner sheet over the main window.

#include "app/crew_views/owner_department_sheet.h"
#include "app/crew_views/participants_window.h"
#include "app/crew_views/units_window.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "support/app/document_windows.h"
#include "support/app/shell_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(CrewRoutesTest, ParticipantsAndUnitsOpenOncePerDocument) {
    test::ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Crew.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(document->performCommand(QStringLiteral("participantsMenuClicked")));
        EXPECT_TRUE(document->performCommand(QStringLiteral("unitsMenuClicked")));
    }
    EXPECT_EQ(test::openWindowCount<ParticipantsWindow>(*document), 1);
    EXPECT_EQ(test::openWindowCount<UnitsWindow>(*document), 1);
    for (QWidget* window : test::openWindowsOf<ParticipantsWindow>(*document)) {
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - Participants")))
            << window->windowTitle().toStdString();
    }
    document->closeAllWindows();
}

TEST(CrewRoutesTest, ANewProductionAsksItsOwnerForDepartmentAndTitle) {
    test::ShellFixture shell;
    Document* document =
        shell.documents().newDocumentAtPath(shell.pathFor(QStringLiteral("Owner.tarvo")), false);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->mainWindow());
    auto* sheet = document->mainWindow()->findChild<OwnerDepartmentSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    document->closeAllWindows();
}

}  // namespace
}  // namespace tarvo
