// Event loop turns with deferred deletes, sleeping between them.

#include "support/event_waiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace tarvo::test {

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    // Wakes the dispatcher's wait when no event does.
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1);
    while (!condition()) {
        if (waited.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // What the turn posted (a deferred call, a second refresh) runs before the next check.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void runEventsFor(int milliseconds) {
    waitFor([] { return false; }, milliseconds);
}

}  // namespace tarvo::test
