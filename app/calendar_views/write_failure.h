// What the calendar views tell the user when an action's unit of work was not kept.

#pragma once

#include <QString>

namespace tarvo {

QString writeFailureTitle();
// With the cause of the failed write when the file gave one.
QString writeFailureMessage();

}  // namespace tarvo
