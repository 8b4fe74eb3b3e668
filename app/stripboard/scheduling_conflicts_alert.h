// The caution button of a strip row: its "Scheduling Conflicts" message in a popover beside the
// button, closed by its "Ok".

#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace tarvo {

class AlertViewController;

// Shows the conflicts beside `button`, a rectangle in the coordinates of `view`.
AlertViewController* showSchedulingConflicts(const QString& cautions, const QRect& button,
                                             QWidget* view);

}  // namespace tarvo
