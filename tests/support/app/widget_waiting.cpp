// Bringing a window in front.

#include "support/app/widget_waiting.h"

#include <QApplication>
#include <QWidget>

namespace tarvo::test {

bool bringInFront(QWidget* window) {
    window->raise();
    window->activateWindow();
    return waitFor([window] { return QApplication::activeWindow() == window; });
}

}  // namespace tarvo::test
