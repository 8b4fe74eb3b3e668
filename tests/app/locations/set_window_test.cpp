// The set window on a real production opened through the shell: Production › Sets, a double click
// on the third of five sets, the window titled after its set and the sets list, its Previous and
// Next buttons stepping through exactly those five, and the sets list bringing forward the window
// that shows a set.

#include "app/locations/set_window.h"
#include "app/list_editors/sets_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/row_clicks.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace tarvo::test {
namespace {

struct SetWindowFixture {
    SetWindowFixture() {
        const QString path = shell.makeProductionFile(QStringLiteral("Summer.tarvo"));
        document = shell.documents().openDocumentWithPath(path);
        if (!document) {
            return;
        }
        const char* rows =
            "DELETE FROM tblSceneLocation;"
            "INSERT INTO tblSceneLocation (SceneLocationUUID, Title, DeletedFlag) VALUES "
            "('kitchen', 'KITCHEN', 0), ('garden', 'Kitchen Garden', 0), ('back', 'BACK KITCHEN', "
            "0), ('attic', 'ATTIC', 0), ('street', 'STREET', 0);"
            "INSERT INTO tblScene (SceneUUID, SceneLocationUUID, CurrentVersionFlag, DeletedFlag) "
            "VALUES ('s1', 'kitchen', 1, 0), ('s2', 'kitchen', 1, 0), ('s3', 'garden', 1, 0);";
        EXPECT_EQ(sqlite3_exec(document->currentProduction()->database(), rows, nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
    }
    SetsViewController* openSets() {
        if (!chooseFromMenuBar(document->mainWindow(), QStringLiteral("Production"),
                               QStringLiteral("menuSets"))) {
            return nullptr;
        }
        SetsViewController* found = nullptr;
        waitFor([&] {
            for (QWidget* window : document->windowControllers()) {
                if (auto* view = window->findChild<SetsViewController*>()) {
                    found = view;
                }
            }
            return found && found->list().count() == 5;
        });
        return found;
    }
    SetWindowController* setWindowShowing(const QString& title) {
        SetWindowController* found = nullptr;
        waitFor([&] {
            for (auto* window : openWindowsOf<SetWindowController>(*document)) {
                if (window->lblTitle()->text() == title) {
                    found = window;
                }
            }
            return found != nullptr;
        });
        return found;
    }
    ShellFixture shell;
    Document* document = nullptr;
};

TEST(SetWindow, TheThirdOfFiveSetsStepsThroughThoseFiveAndTheListBringsItForward) {
    SetWindowFixture f;
    ASSERT_TRUE(f.document);
    SetsViewController* sets = f.openSets();
    ASSERT_TRUE(sets);
    doubleClickRow(sets->tvSets(), 2);
    SetWindowController* window = f.setWindowShowing(QStringLiteral("KITCHEN"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Summer - Set - KITCHEN From Sets List"));
    EXPECT_EQ(window->lblScenes()->text(), QStringLiteral("2 scenes"));
    EXPECT_EQ(window->lblPosition()->text(), QStringLiteral("3 of 5"));
    saveScreenshot(window, QStringLiteral("locations/set_window"));

    const struct {
        QPushButton* button;
        const char* title;
        bool previous;
        bool next;
    } steps[] = {
        {window->cmdNext(), "Kitchen Garden", true, true},
        {window->cmdNext(), "STREET", true, false},
        {window->cmdNext(), "STREET", true, false},
        {window->cmdPrevious(), "Kitchen Garden", true, true},
        {window->cmdPrevious(), "KITCHEN", true, true},
        {window->cmdPrevious(), "BACK KITCHEN", true, true},
        {window->cmdPrevious(), "ATTIC", false, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.title);
        QTest::mouseClick(step.button, Qt::LeftButton);
        EXPECT_EQ(window->lblTitle()->text(), QLatin1String(step.title));
        EXPECT_EQ(
            window->windowTitle(),
            QStringLiteral("Summer - Set - %1 From Sets List").arg(QLatin1String(step.title)));
        EXPECT_EQ(window->cmdPrevious()->isEnabled(), step.previous);
        EXPECT_EQ(window->cmdNext()->isEnabled(), step.next);
    }
    EXPECT_EQ(window->lblPosition()->text(), QStringLiteral("1 of 5"));

    // The window now shows ATTIC: opening ATTIC brings it forward, opening KITCHEN opens another.
    doubleClickRow(sets->tvSets(), 0);
    EXPECT_EQ(openWindowCount<SetWindowController>(*f.document), 1);
    doubleClickRow(sets->tvSets(), 2);
    EXPECT_TRUE(f.setWindowShowing(QStringLiteral("KITCHEN")));
    EXPECT_EQ(openWindowCount<SetWindowController>(*f.document), 2);
}

TEST(SetWindow, ASetDeletedSinceTheListWasReadShowsNoTitleAndStillSteps) {
    SetWindowFixture f;
    ASSERT_TRUE(f.document);
    SetWindowController window(*f.document->currentProduction(), f.document);
    window.setSetsList({QStringLiteral("attic"), QStringLiteral("gone"), QStringLiteral("street")});
    window.setSetsFrom(QString());
    window.setSceneLocationUUID(QStringLiteral("gone"));
    EXPECT_EQ(window.lblTitle()->text(), QString());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Summer - Set - "));
    window.showNext();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Summer - Set - STREET"));
}

}  // namespace
}  // namespace tarvo::test
