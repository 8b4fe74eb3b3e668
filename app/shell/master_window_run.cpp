#include "app/shell/master_window_run.h"

#include "app/shell/application_services.h"
#include "app/shell/main_menu.h"
#include "app/shell/window_frames.h"

#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace tarvo {

void runApplicationModal(QWidget& window) {
    const QPointer<QWidget> shown(&window);
    window.setWindowModality(Qt::ApplicationModal);
    // Whole on the screen, whatever the window system would choose, and wide enough for its
    // menu bar.
    if (!window.isVisible()) {
        const QMenuBar* bar = MainMenu::menuBarOf(&window);
        centreWindowOnScreen(window, bar ? bar->sizeHint().width() : 0);
    }
    window.show();
    refitShownWindow(window);
    QEventLoop loop;
    while (shown && shown->isVisible()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void runMasterWindow(ApplicationServices& services, QWidget& window) {
    services.mainMenu().attachMenuBar(&window);
    runApplicationModal(window);
    services.postMasterDataChanges();
}

}  // namespace tarvo
