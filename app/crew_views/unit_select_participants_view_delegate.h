// The interface through which the crew selection sheet hands its picks to its opener.

#pragma once

namespace tarvo {

class UnitSelectParticipantsViewController;

// Called once Save's checks pass (at once in additional-crew mode). The delegate reads the
// sheet's rows, makes the records and closes the sheet. Cancel tells nobody: the sheet closes
// itself.
class UnitSelectParticipantsViewDelegate {
public:
    virtual ~UnitSelectParticipantsViewDelegate() = default;
    virtual void unitSelectParticipantsDidSave(UnitSelectParticipantsViewController* sheet) = 0;
};

}  // namespace tarvo
