#include "app/shell/master_window_run.h"

#include "app/shell/application_services.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace tarvo {

void runApplicationModal(QWidget& window) {
    const QPointer<QWidget> shown(&window);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QEventLoop loop;
    while (shown && shown->isVisible()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void runMasterWindow(ApplicationServices& services, QWidget& window) {
    runApplicationModal(window);
    services.postMasterDataChanges();
}

}  // namespace tarvo
