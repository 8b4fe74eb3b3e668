// The interface through which the saved participant picker reports to the participants list.

#pragma once

#include "kestrin/records/master_participant.h"

namespace tarvo {

class SelectMasterParticipantViewController;

// The list dismisses the sheet in each method.
class SelectMasterParticipantViewDelegate {
public:
    virtual ~SelectMasterParticipantViewDelegate() = default;
    virtual void selectMasterParticipantViewWantsToCancel(
        SelectMasterParticipantViewController* sheet) = 0;
    // A new person instead of a saved one.
    virtual void selectMasterParticipantViewWantsToAddParticipant(
        SelectMasterParticipantViewController* sheet) = 0;
    virtual void selectMasterParticipantViewWantsToSelectMasterParticipant(
        SelectMasterParticipantViewController* sheet,
        const kestrin::MasterParticipantPtr& participant) = 0;
};

}  // namespace tarvo
