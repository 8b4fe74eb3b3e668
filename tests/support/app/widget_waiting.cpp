// Event loop turns with deferred deletes.

#include "support/app/widget_waiting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace tarvo::test {

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool bringInFront(QWidget* window) {
    window->raise();
    window->activateWindow();
    return waitFor([window] { return QApplication::activeWindow() == window; });
}

}  // namespace tarvo::test
