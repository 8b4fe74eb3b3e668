// The interface through which the extra type call time editor reports to the pane that opened it.

#pragma once

namespace tarvo {

class CallSheetExtraTypeSetCallTimeViewController;

// The opener dismisses the editor in both methods.
class CallSheetExtraTypeSetCallTimeViewDelegate {
public:
    virtual ~CallSheetExtraTypeSetCallTimeViewDelegate() = default;
    virtual void callSheetExtraTypeSetCallTimeViewWantsToCancel(
        CallSheetExtraTypeSetCallTimeViewController* editor) = 0;
    // The call time and place are stored.
    virtual void callSheetExtraTypeSetCallTimeViewWantsToSave(
        CallSheetExtraTypeSetCallTimeViewController* editor) = 0;
};

}  // namespace tarvo
