// The interface through which an alert reports a click to its owner.

#pragma once

#include <QtGlobal>

namespace tarvo {

class AlertViewController;

// Adopted by every window or view that shows alerts in a popover or as a sheet. The owner closes
// the popover (or dismisses the sheet) first, then tests alertName(), then the button number.
class AlertViewControllerDelegate {
public:
    virtual ~AlertViewControllerDelegate() = default;
    // A button was clicked: `button` is 1, 2 or 3, the clicked button's position, whatever its
    // caption.
    virtual void alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) = 0;
};

}  // namespace tarvo
