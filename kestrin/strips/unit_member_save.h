// The unit member editor's Save: a new person inserted (the file owner when that box is ticked)
// and named by the membership; a stored person's file-owner flag set as the box says (the
// membership's roles go when the person becomes a file owner; the flag stays while the person is
// the last one); the membership's role rows made to match the boxes, unless the person was and
// stays a file owner, whose roles the sheet does not show; and, when any of that changed
// a stored membership of a stored person, the person's crew rows on the unit's strips brought in
// line with the roles (UnitStripCrew::resyncMember).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"

#include <utility>
#include <vector>

namespace kestrin {

struct UnitMemberBoxes {
    bool fileOwner = false;
    // The plain member box: every role row of a stored membership goes before the others are
    // written.
    bool memberOnly = false;
    // Each role type the editor offers, in its order, with whether its box is ticked.
    std::vector<std::pair<qint64, bool>> roles;
};

// The membership's department and title as the editor picks them. A stored person's crew rows on
// the unit's strips follow the department (moveStripCrewRowsToDepartment); a stored membership is
// saved, a new one takes the values in memory for its insert. In the caller's unit of work.
bool setUnitMemberDepartment(Production& production, UnitOfWork& work,
                             const UnitParticipantPtr& member, const QString& participantUUID,
                             const QString& departmentUUID, const QString& titleUUID);

// Writes in the caller's unit of work; `heldRoles` are the membership's role rows as the editor
// read them. A membership that is not stored yet gets its roles from the crew selection, which
// makes it. `stripRowsChanged` gets the crew rows inserted and deleted on the strips. False when a
// write failed (the unit is doomed; the new person takes back its key on rollback).
bool saveUnitMember(Production& production, UnitOfWork& work, const ParticipantPtr& participant,
                    const UnitParticipantPtr& member,
                    const RecordList<UnitParticipantRole>& heldRoles, const UnitMemberBoxes& boxes,
                    int& stripRowsChanged);

}  // namespace kestrin
