// A crew member's rows on the strips of a unit's boards following the member to another
// department: each row moves to the section of that department on its strip, where the strip has
// one.

#pragma once

#include <QString>

namespace kestrin {

class Production;
class UnitOfWork;

// Moves the participant's strip crew rows on the boards of the unit in the caller's unit of work.
// False when a write failed (the unit is doomed).
bool moveStripCrewRowsToDepartment(Production& production, const QString& participantUUID,
                                   const QString& unitUUID, const QString& departmentUUID,
                                   UnitOfWork& work);

}  // namespace kestrin
