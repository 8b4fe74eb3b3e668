// Event loop turns with deferred deletes, and screenshots into the build folder.

#include "support/app/widget_waiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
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

QString saveScreenshot(QWidget* window, const QString& name) {
    const QString path = QDir(QStringLiteral(TARVO_BUILD_DIR)).filePath(name);
    window->grab().save(path);
    return path;
}

}  // namespace tarvo::test
