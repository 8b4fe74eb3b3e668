// The interface through which the crew times editor reports to the pane that opened it.

#pragma once

namespace tarvo {

class CallSheetParticipantViewController;

// The opener dismisses the editor in each method; the editor never closes itself.
class CallSheetParticipantViewDelegate {
public:
    virtual ~CallSheetParticipantViewDelegate() = default;
    // Nothing was written.
    virtual void callSheetParticipantViewWantsToCancel(
        CallSheetParticipantViewController* editor) = 0;
    // A crew member's times were stored.
    virtual void callSheetParticipantViewWantsToSave(
        CallSheetParticipantViewController* editor) = 0;
    // A department's times were stored and copied to its crew.
    virtual void callSheetParticipantViewWantsToSaveForScheduledDepartment(
        CallSheetParticipantViewController* editor) = 0;
};

}  // namespace tarvo
