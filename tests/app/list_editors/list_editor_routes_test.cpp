// The list editors' menu items: a Lists item opens the production's one window of that list and
// a second use brings it forward; the production's strip colours and styles windows carry the
// document's name; a Master item runs a master window application-modally, titled by the opener;
// the default settings run modally in both modes, and while a modal window runs the production's
// items wait.

#include "app/list_editors/default_settings_window_controller.h"
#include "app/list_editors/list_editor_window_controller.h"
#include "app/shell/app_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <functional>

namespace tarvo::test {
namespace {

// Drives the list editors through the menu bar of a production's main window and checks which
// window answers, how it is titled and whether it is modal. The production items leave ordinary
// windows open, which the tests look up among the document's windows after the choice. The master
// items and the default settings run a modal window instead, so a watcher has to be set up before
// the choice; it inspects the window, records it and closes it while the choice is still running.
const QString kListsMenu = QStringLiteral("Lists");

// Closes the first application-modal window that `wanted` takes, once it is on screen, and keeps
// its title.
class ModalWindowSeen {
public:
    // Choosing an item that runs a modal window does not return until that window closes, so the
    // test cannot look at it in line. The timer fires from the modal window's own event loop
    // instead. The handler captures `this` but belongs to m_timer, so the connection ends with the
    // watcher.
    explicit ModalWindowSeen(std::function<bool(QWidget*)> wanted) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this, wanted] {
            QWidget* modal = QApplication::activeModalWidget();
            // With no modal window up the pointer is null and `wanted` is not called. A window
            // that `wanted` refuses is left open and looked at again on the next tick, 20 ms
            // later.
            if (modal && wanted(modal)) {
                // Stopping first keeps a later modal window from overwriting the recorded one.
                // Title and modality are read before the close, while the window surely still
                // exists.
                m_timer.stop();
                m_title = modal->windowTitle();
                m_modal = modal->windowModality() == Qt::ApplicationModal;
                modal->close();
            }
        });
        m_timer.start();
    }
    // Empty until a window has been accepted, so comparing it with an expected title also proves
    // that the window appeared.
    const QString& title() const { return m_title; }
    bool applicationModal() const { return m_modal; }

private:
    QTimer m_timer;
    QString m_title;
    bool m_modal = false;
};
const QString kMasterMenu = QStringLiteral("Master");

// The production "Summer", open; null when it could not be made.
Document* openSummer(ShellFixture& shell) {
    const QString path = shell.makeProductionFile(QStringLiteral("Summer.tarvo"));
    // An empty path is not passed on to the document controller; the tests assert on the pointer
    // before they use the document.
    return path.isEmpty() ? nullptr : shell.documents().openDocumentWithPath(path);
}

TEST(ListEditorRoutes, EachListsItemOpensOneWindowOfItsListAndASecondUseBringsItForward) {
    ShellFixture shell;
    Document* document = openSummer(shell);
    ASSERT_NE(document, nullptr);
    QWidget* main = document->mainWindow();
    // The lookup goes by object name because titles are not unique: the INT/EXT and shot looks
    // windows are both called just "Summer".
    const struct {
        const char* outlet;
        const char* objectName;
        const char* title;
    } items[] = {
        {"menuIntExt", "intExtsWindowController", "Summer"},
        {"menuDayNight", "dayNightsWindowController", "Summer - Day/Night"},
        {"menuShotLooks", "shotLooksWindowController", "Summer"},
        {"menuReportPickUp", "reportPickUpTypesWindowController", "Summer - Report/Pickup Types"},
        {"menuOnSiteItems", "onSiteItemsWindowController", "Summer - On Site Items"},
        {"menuTransportation", "transportationTypesWindowController", "Summer - Transportation"},
        {"menuCharacterTypes", "characterTypesWindowController", "Summer - Character Types"},
        {"menuCrewColorCodes", "callSheetCrewColorCodesWindowController",
         "Summer - Call Sheet Crew Color Codes"},
        {"menuBumps", "bumpsWindowController", "Summer - Bumps"},
        {"menuDefaultNotes", "defaultNotesWindowController", "Summer - Default Notes"},
        {"menuProjectListsStripTypes", "stripTypesWindowController", "Summer - Strip Types"},
    };
    // Windows stay open from one turn to the next, so the total must equal the number of items
    // used so far: after the third item it is 3, and a duplicate from its second use would make it
    // 4.
    int opened = 0;
    for (const auto& item : items) {
        SCOPED_TRACE(item.outlet);
        // Searches the open windows afresh on each call, so the comparison after the second use
        // sees the current state and not a remembered pointer.
        const auto windowOf = [&]() -> ListEditorWindowController* {
            for (auto* window : openWindowsOf<ListEditorWindowController>(*document)) {
                if (window->objectName() == QLatin1String(item.objectName)) {
                    return window;
                }
            }
            return nullptr;
        };
        ASSERT_TRUE(chooseFromMenuBar(main, kListsMenu, QLatin1String(item.outlet)));
        // The window may appear only after events have run. The wait also guarantees that the
        // pointer fetched next is not null.
        ASSERT_TRUE(waitFor([&] { return windowOf() != nullptr; }));
        ListEditorWindowController* window = windowOf();
        ++opened;
        EXPECT_EQ(window->windowTitle(), QLatin1String(item.title));
        EXPECT_FALSE(window->contentViewController()->list().managingMaster());
        ASSERT_TRUE(chooseFromMenuBar(main, kListsMenu, QLatin1String(item.outlet)));
        EXPECT_EQ(windowOf(), window);
        EXPECT_EQ(openWindowCount<ListEditorWindowController>(*document), opened);
    }
}

TEST(ListEditorRoutes, TheStripColoursAndStylesWindowsOfAProductionCarryTheDocumentsName) {
    ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Summer.tarvo"));
    ASSERT_NE(document, nullptr);
    for (const char* outlet : {"menuPreferencesStripColors", "menuStripStyles"}) {
        SCOPED_TRACE(outlet);
        // Taken anew on each turn, because the first window is still open when the second item is
        // chosen. The growth by one is awaited before last() is read, otherwise last() could still
        // be an older controller.
        const int before = int(document->windowControllers().size());
        ASSERT_TRUE(chooseFromMenuBar(document->mainWindow(), kListsMenu, QLatin1String(outlet)));
        ASSERT_TRUE(
            waitFor([&] { return int(document->windowControllers().size()) == before + 1; }));
        EXPECT_EQ(document->windowControllers().last()->windowTitle(), QStringLiteral("Summer"));
    }
}

TEST(ListEditorRoutes, AMasterItemRunsAModalMasterWindowTitledByItsOpener) {
    ShellFixture shell;
    Document* document = openSummer(shell);
    ASSERT_NE(document, nullptr);
    // None of these titles contains "Summer", although the choice is made from that production's
    // window: a master window is not named after the document.
    const struct {
        const char* outlet;
        const char* title;
    } items[] = {
        {"menuMasterIntExt", "Master INT/EXT"},
        {"menuMasterDayNight", "Master DAY/NIGHT"},
        {"menuMasterShotLooks", "Master Shot Looks"},
        {"menuMasterReportPickUp", "Master RPT/PU"},
        {"menuMasterOnSiteItems", "Master On Site Items"},
        {"menuMasterTransportation", "Master Transportation Types"},
        {"menuMasterCharacterTypes", "Master Character Types"},
        {"menuMasterCrewColorCodes", "Master Call Sheet Crew Color Codes"},
        {"menuMasterBumps", "Master Extra Actor Bumps"},
        {"menuMasterDefaultNotes", "Master Default Notes"},
        {"menuMasterStripTypes", "Master Strip Types"},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.outlet);
        // A fresh watcher for each item, since one stops after its first window. Requiring
        // managingMaster() means a production list of the same window class would not be accepted.
        const ModalWindowSeen seen([](QWidget* modal) {
            auto* window = qobject_cast<ListEditorWindowController*>(modal);
            return window && window->contentViewController()->list().managingMaster();
        });
        ASSERT_TRUE(
            chooseFromMenuBar(document->mainWindow(), kMasterMenu, QLatin1String(item.outlet)));
        // No wait is needed here: by the time the choice has returned, the modal window has been
        // seen and closed.
        EXPECT_EQ(seen.title(), QLatin1String(item.title));
        EXPECT_TRUE(seen.applicationModal());
    }
}

TEST(ListEditorRoutes, TheDefaultSettingsRunModallyInBothModes) {
    ShellFixture shell;
    Document* document = openSummer(shell);
    ASSERT_NE(document, nullptr);
    const struct {
        const char* menu;
        const char* outlet;
        const char* title;
    } items[] = {
        {"Lists", "menuPreferencesDefaultSettings", "Summer Default Settings"},
        {"Master", "menuMasterDefaultSettings", "Master Default Settings"},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.outlet);
        // The cast result converts to bool, so any default settings window is accepted. Both modes
        // use this one class, and only the title tells them apart.
        const ModalWindowSeen seen(
            [](QWidget* modal) { return qobject_cast<DefaultSettingsWindowController*>(modal); });
        ASSERT_TRUE(chooseFromMenuBar(document->mainWindow(), QLatin1String(item.menu),
                                      QLatin1String(item.outlet)));
        EXPECT_EQ(seen.title(), QLatin1String(item.title));
        EXPECT_TRUE(seen.applicationModal());
    }
}

TEST(ListEditorRoutes, WhileAMasterWindowRunsTheProductionsItemsWaitAndTheMasterItemsStay) {
    ShellFixture shell;
    Document* document = openSummer(shell);
    ASSERT_NE(document, nullptr);
    MainMenu& menu = shell.app().mainMenu();
    QAction* production = menu.item(QStringLiteral("menuStripStyles"));
    QAction* master = menu.item(QStringLiteral("menuMasterStripStyles"));
    ASSERT_TRUE(production && master);
    // The baseline: the item is available before the modal run, so a refusal during the run can be
    // put down to the modal window.
    EXPECT_TRUE(shell.app().validateMenuItem(production));
    // Both flags start at the opposite of what is expected, so the checks fail if the watcher's
    // condition never gets to set them.
    bool productionDuringRun = true;
    bool masterDuringRun = false;
    // A production window opened from the modal window's menu bar would take no clicks.
    const ModalWindowSeen seen([&](QWidget* modal) {
        // Leaves the flags untouched for any other modal window.
        if (!qobject_cast<DefaultSettingsWindowController*>(modal)) {
            return false;
        }
        // Validated inside the condition because this is the moment when the modal window is still
        // up; returning true afterwards closes it and lets the menu choice return.
        productionDuringRun = shell.app().validateMenuItem(production);
        masterDuringRun = shell.app().validateMenuItem(master);
        return true;
    });
    ASSERT_TRUE(chooseFromMenuBar(document->mainWindow(), QStringLiteral("Master"),
                                  QStringLiteral("menuMasterDefaultSettings")));
    EXPECT_EQ(seen.title(), QStringLiteral("Master Default Settings"));
    EXPECT_FALSE(productionDuringRun);
    EXPECT_TRUE(masterDuringRun);
    // The wait ends with the modal window: the same action is available again.
    EXPECT_TRUE(shell.app().validateMenuItem(production));
}

}  // namespace
}  // namespace tarvo::test
