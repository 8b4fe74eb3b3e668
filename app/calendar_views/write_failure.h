// What the calendar views tell the user when an action's unit of work was not kept.

#pragma once

#include <QString>

namespace tarvo {

QString writeFailureTitle();
QString writeFailureMessage();

}  // namespace tarvo
