// The interface through which the departmental item editor reports to the pane that opened it.

#pragma once

#include <QtGlobal>

namespace tarvo {

class DepartmentalItemViewController;

// The opener dismisses the editor in both methods; the editor never closes itself or stores the
// item.
class DepartmentalItemViewDelegate {
public:
    virtual ~DepartmentalItemViewDelegate() = default;
    // The editor has written the user's values into its item.
    virtual void departmentalItemViewWantsToSave(DepartmentalItemViewController* editor) = 0;
    // Nothing was written.
    virtual void departmentalItemViewWantsToCancel(DepartmentalItemViewController* editor) = 0;
    // The call-sheet window is about to show the editor it made for this delegate.
    virtual void departmentalItemViewWillShow(DepartmentalItemViewController* editor) {
        Q_UNUSED(editor);
    }
};

}  // namespace tarvo
