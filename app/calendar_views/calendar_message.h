// The one-button messages of the calendar views: shown beside a control or a cell, closed by their
// "Ok" (the default button, so Return closes them too), after which the focus goes where the
// message asks the user to look.

#pragma once

#include <QString>

class QRect;
class QWidget;

namespace tarvo {

class AlertViewController;

// Shows the message beside `control`; its button closes it and then gives `focusAfter` (when
// given and still there) the keyboard focus.
AlertViewController* showCalendarMessage(const QString& name, const QString& title,
                                         const QString& message, QWidget* control,
                                         QWidget* focusAfter = nullptr);
// Same, beside `rect` given in the coordinates of `ofView` (a cell of a table's viewport).
AlertViewController* showCalendarMessage(const QString& name, const QString& title,
                                         const QString& message, const QRect& rect, QWidget* ofView,
                                         QWidget* focusAfter = nullptr);

// The message that an action's write was not kept, beside `control`.
AlertViewController* showWriteFailure(QWidget* control);

}  // namespace tarvo
