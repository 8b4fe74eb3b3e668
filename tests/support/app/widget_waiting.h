// Waiting for a widget test's condition while events run, and for a window to come in front.

#pragma once

#include "support/event_waiting.h"

class QWidget;

namespace tarvo::test {

// Makes `window` the active window, as a click on it does; whether it became active.
bool bringInFront(QWidget* window);

}  // namespace tarvo::test
