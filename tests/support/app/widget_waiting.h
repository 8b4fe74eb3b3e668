// Waiting for a widget test's condition while events run, and for a window to come in front.

#pragma once

#include <functional>

class QWidget;

namespace tarvo::test {

// Runs events until `condition` holds or `timeoutMs` passed; answers whether it held.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
// Makes `window` the active window, as a click on it does; whether it became active.
bool bringInFront(QWidget* window);

}  // namespace tarvo::test
