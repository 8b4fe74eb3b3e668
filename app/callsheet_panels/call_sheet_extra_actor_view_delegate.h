// The interface through which the extra actor times editor reports to the pane that opened it.
// The editor belongs to the call-sheet window's folder, above the panes: it hands itself over as
// its widget.

#pragma once

class QWidget;

namespace tarvo {

// The opener dismisses the editor in both methods.
class CallSheetExtraActorViewDelegate {
public:
    virtual ~CallSheetExtraActorViewDelegate() = default;
    virtual void callSheetExtraActorViewWantsToCancel(QWidget* editor) = 0;
    // The actor's times, contract date and bumps are stored.
    virtual void callSheetExtraActorViewWantsToSave(QWidget* editor) = 0;
};

}  // namespace tarvo
