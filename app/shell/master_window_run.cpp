#include "app/shell/master_window_run.h"

#include "app/shell/application_services.h"
#include "app/shell/main_menu.h"
#include "app/shell/window_frames.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace tarvo {

void runApplicationModal(QWidget& window) {
    const QPointer<QWidget> shown(&window);
    window.setWindowModality(Qt::ApplicationModal);
    // Whole on the screen, whatever the window system would choose.
    if (!window.isVisible()) {
        centreWindowOnScreen(window);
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
