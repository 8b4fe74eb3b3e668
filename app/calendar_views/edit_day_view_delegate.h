// The interface through which the edit shoot-day sheet reports to its opener (the stripboard
// schedule view), which dismisses the sheet in both methods.

#pragma once

namespace tarvo {

class EditDayViewController;

class EditDayViewDelegate {
public:
    virtual ~EditDayViewDelegate() = default;
    // The user cancelled; nothing was written.
    virtual void editDayViewWantsToCancel(EditDayViewController* sheet) = 0;
    // The day is saved; the marks say what the user touched (the flag also when clicked back).
    virtual void editDayViewDidChangeTitle(EditDayViewController* sheet, bool titleChanged,
                                           bool nonShootingDayChanged) = 0;
};

}  // namespace tarvo
