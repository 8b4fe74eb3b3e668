// Picked people made crew of a unit: a saved participant brought into the production under its
// own key, a membership with the chosen department and title, one role row per chosen role, and,
// when asked, a crew row on each strip of the department on the unit's boards where the member
// belongs.

#pragma once

#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"

#include <QString>
#include <vector>

namespace kestrin {

class MasterData;
class Production;
class UnitOfWork;

struct CrewPick {
    ParticipantPtr participant;             // a production participant, or
    MasterParticipantPtr savedParticipant;  // a saved one, copied in under its key
    QString unitUUID;
    QString departmentUUID;
    QString titleUUID;
    bool addToAllStrips = false;
    std::vector<qint64> roleTypes;  // written in this order
};

struct CrewPickWrites {
    int members = 0;    // memberships made
    int stripRows = 0;  // crew rows put on strips
};

// Writes the picks in order in the caller's unit of work. After commit it announces
// unitParticipantAddedRemoved for each person added; the caller announces unitParticipantChanged
// once per strip row made (`writes->stripRows`), which a unit of work would announce only once.
// False when a write failed (the unit is doomed).
bool addCrewPicks(Production& production, MasterData* masterData,
                  const std::vector<CrewPick>& picks, UnitOfWork& work, CrewPickWrites* writes);

}  // namespace kestrin
