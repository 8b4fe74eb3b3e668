// The interface through which the time picker reports to its opener.

#pragma once

class QLineEdit;

namespace tarvo {

class SelectTimeViewController;

// The opener closes the picker's popover in both methods; the picker never closes itself.
class SelectTimeViewDelegate {
public:
    virtual ~SelectTimeViewDelegate() = default;
    // The user cancelled: the field is as it was.
    virtual void selectTimeViewWantsToCancel(SelectTimeViewController* picker) = 0;
    // A time was chosen: the picker has already written the field (the
    // time in the short time style, or empty for an erased time).
    virtual void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                        QLineEdit* textField) = 0;
};

}  // namespace tarvo
