// Each master window of the Master menu, chosen from the menu bar, runs application-modally, with
// the whole of the application's menu bar and whole on the screen, until it is closed and then
// hands the master changes on once through the application's hook; the default strip colours hand
// nothing on.

#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/shell_fixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace tarvo::test {
namespace {

// What closing the window of `title` saw: whether it was there, application-modal, with the
// application's menu bar (and wide enough for it), whole on its screen.
struct ClosedWindow {
    bool found = false;
    bool applicationModal = false;
    bool menuBar = false;
    bool onScreen = false;
};

// Closes the shown window titled `title` as soon as the modal run has shown it.
void closeWhenShown(const QString& title, ClosedWindow& closed) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, title, &closed, ticks] {
        // A window under another title would hold the run: it is closed unseen after 5 s.
        const bool givingUp = ++*ticks > 500;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (givingUp && window->isVisible() && window->isModal()) {
                window->close();
                poll->deleteLater();
                return;
            }
            if (window->isVisible() && window->windowTitle() == title) {
                closed.found = true;
                closed.applicationModal = window->windowModality() == Qt::ApplicationModal;
                const QMenuBar* bar = MainMenu::menuBarOf(window);
                closed.menuBar = bar && window->width() >= bar->sizeHint().width();
                closed.onScreen =
                    window->screen()->availableGeometry().contains(window->frameGeometry());
                window->close();
                poll->deleteLater();
                return;
            }
        }
    });
    poll->start();
}

TEST(MasterWindowHandOff, EveryMasterWindowHandsItsChangesOnOnceWhenItHasClosed) {
    ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Master.tarvo"));
    ASSERT_TRUE(document);
    QWidget* main = document->mainWindow();
    const struct {
        const char* outlet;
        const char* title;
        int posts;
    } windows[] = {
        {"menuMasterLocations", "Saved Locations", 1},
        {"menuMasterDefaultAttachments", "Master Default Attachments", 1},
        {"menuMasterIntExt", "Master INT/EXT", 1},
        {"menuMasterDefaultNotes", "Master Default Notes", 1},
        {"menuMasterDepartments", "Master Departments", 1},
        {"menuMasterDefaultSettings", "Master Default Settings", 1},
        {"menuMasterStripStyles", "Master Strip Styles", 1},
        {"menuMasterBanners", "Master Banners", 1},
        {"menuMasterParticipants", "Saved Participants", 1},
        {"menuMasterStripColors", "Default Strip Colors", 0},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.title);
        const int before = shell.masterDataChangesPosted();
        ClosedWindow closed;
        closeWhenShown(QString::fromLatin1(window.title), closed);
        ASSERT_TRUE(
            chooseFromMenuBar(main, QStringLiteral("Master"), QString::fromLatin1(window.outlet)));
        // The menu item returns once the window has closed.
        EXPECT_TRUE(closed.found);
        EXPECT_TRUE(closed.applicationModal);
        EXPECT_TRUE(closed.menuBar);
        EXPECT_TRUE(closed.onScreen);
        EXPECT_EQ(shell.masterDataChangesPosted() - before, window.posts);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tarvo::test
