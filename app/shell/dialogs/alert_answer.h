// Which button of an alert answered it, by position: First is button 1 (the rightmost), Second
// button 2, Third button 3. None is no click at all (a modal alert's window closed, or a popover
// closed without a click).

#pragma once

#include <QtGlobal>

namespace tarvo {

enum class AlertAnswer : qint64 { None = 0, First = 1, Second = 2, Third = 3 };

}  // namespace tarvo
