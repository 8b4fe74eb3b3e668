// Taking a member off a unit with what hangs on the membership (its call-sheet rows on the unit's
// shoot days, its per-board crew rows on the unit's stripboards, its roles), and putting a member
// on the crew of every strip of its department.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/unit_participant.h"

#include <QString>

namespace kestrin {

// Soft-deletes the live membership with its roles, under one new delete group, all or nothing;
// the deleted records leave the caches. On each shoot day of the unit's stripboards the person's
// first row under a department with the membership's title goes unless it is additional crew,
// and a call that no department lists any more goes too. The person's per-board crew rows of the
// membership's department on the unit's stripboards go, unless another live membership of the
// person in the same unit and department remains. A key of no live membership changes nothing
// (false). Gives whether the deletes were written (a failure is logged and undone).
bool deleteUnitParticipantWithUUID(Production& production, const QString& unitParticipantUUID);

// Gives the member a per-board crew row on every strip department of its department, on every
// strip placed on a shoot day of every stripboard (of every unit), where it has no live row yet;
// all or nothing. Gives whether the rows were written.
bool addUnitParticipantToAllStrips(Production& production, const UnitParticipant& membership);

}  // namespace kestrin
