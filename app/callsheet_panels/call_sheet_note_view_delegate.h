// The interface through which the call-sheet note editor reports to the list that opened it.

#pragma once

namespace tarvo {

class CallSheetNoteViewController;

// The opener dismisses the editor in both methods; the editor never closes itself.
class CallSheetNoteViewDelegate {
public:
    virtual ~CallSheetNoteViewDelegate() = default;
    // The editor has stored its Note (inserted with a new key or saved).
    virtual void callSheetNoteViewWantsToSave(CallSheetNoteViewController* editor) = 0;
    // Nothing was stored.
    virtual void callSheetNoteViewWantsToCancel(CallSheetNoteViewController* editor) = 0;
};

}  // namespace tarvo
