// The interface through which the unit member editor reports to its opener (the units window or
// the crew selection).

#pragma once

namespace tarvo {

class UnitAddEditParticipantViewController;

// The opener dismisses the sheet in both methods.
class UnitAddEditParticipantViewControllerDelegate {
public:
    virtual ~UnitAddEditParticipantViewControllerDelegate() = default;
    virtual void unitAddEditParticipantViewControllerDidCancel(
        UnitAddEditParticipantViewController* sheet) = 0;
    // The form's answers (participantIsSelected() ...) tell what was saved.
    virtual void unitAddEditParticipantViewControllerDidSave(
        UnitAddEditParticipantViewController* sheet) = 0;
};

}  // namespace tarvo
