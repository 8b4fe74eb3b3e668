// How a benchmark paints a window: once, as the event loop does.

#pragma once

#include <QApplication>
#include <QWidget>

namespace tarvo::bench {

// The shown window painted once, as the event loop paints it on an update: the frame an opening
// or a step ends with, and the painting of a floor, go the same way.
inline void paintOnEvents(QWidget& window) {
    if (!window.isVisible()) {
        qFatal("a window painted on its events must be shown");
    }
    window.update();
    QApplication::processEvents();
}

}  // namespace tarvo::bench
