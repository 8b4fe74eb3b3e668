// Turns the picks of the crew selection into crew of a unit: a saved participant brought into the
// production under its own key, a membership with the chosen department and title, one role row
// per chosen role, and, when asked, a crew row on each strip of the department on the unit's
// boards where the member belongs: kestrin's addCrewPicks, one unit of work for all the picks.

#pragma once

#include "app/crew_views/crew_selection.h"

#include <QString>
#include <vector>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

struct SelectedCrewWrites {
    bool written = false;  // every pick was written (else nothing of them was)
    int members = 0;       // memberships made
    int stripRows = 0;     // crew rows put on strips
};

// Writes the picked entries of `entries`, in order. `notifiedUnitUUID` names the unit the crew
// changes are announced for (the unit selected in the units window); they are announced once the
// writes are kept: unitParticipantChanged once per crew row put on a strip, and one
// unitParticipantAddedRemoved per person added.
SelectedCrewWrites addSelectedCrewToUnit(kestrin::Production& production,
                                         kestrin::MasterData* masterData,
                                         const std::vector<SelectParticipantForUnitPtr>& entries,
                                         const QString& notifiedUnitUUID);

}  // namespace tarvo
