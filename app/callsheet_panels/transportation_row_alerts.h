// The two questions a transportation row's host asks, each in a popover beside the row's cell in
// `view`: "newType" offers to add a transportation type the user typed that is not in the list,
// and "deleteScheduledTransportation" asks before a line is deleted. The cast, crew and
// transportation tables share them.

#pragma once

#include <QRect>
#include <functional>

class QWidget;

namespace tarvo {

class AlertViewController;

// A click closes the alert; `answer` then runs with whether "Yes" was clicked, while `host` (the
// alert's owner) lives. Answers the shown alert.
AlertViewController* offerTransportationType(QWidget* host, QWidget* view, const QRect& cell,
                                             std::function<void(bool yes)> answer);
// "Yes" runs `onYes` while `host` lives; "No" or a click outside deletes nothing.
AlertViewController* confirmTransportationDelete(QWidget* host, QWidget* view, const QRect& cell,
                                                 std::function<void()> onYes);

}  // namespace tarvo
