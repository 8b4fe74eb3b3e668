// Who may change what of a strip: the editor's rule for its header, the element cells' wider rule,
// the narrower rule of the header's pick boxes, the department heading buttons and the crew
// booking buttons. Each is asked afresh from the records as they are; a missing user may nothing.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"

#include <QString>

namespace tarvo {

// The editor's rule: the file owner on a main strip, the strip's owner, a department head whose
// permissions department is the strip's, a schedule owner of a unit of the strip's boards on a
// main scene strip or banner, and a paperwork PA or schedule owner of such a unit on a main
// non-scene strip.
bool canManageStrip(kestrin::Production& production, const kestrin::Participant* user,
                    const kestrin::Strip& strip);

// The element cell's rule: the editor's first three steps, then a schedule owner or paperwork PA
// of a unit of the strip's boards whatever the strip's type and department.
bool elementCellCanManageStrip(kestrin::Production& production, const kestrin::Participant* user,
                               const kestrin::Strip& strip);

// The header's phase, type, INT/EXT, set and day/night boxes: the file owner on a main strip or
// the strip's owner.
bool mayChangeStripSelections(const kestrin::Participant* user, const kestrin::Strip& strip);

// The buttons of a department heading row of a strip's breakdown.
struct DepartmentCellRights {
    bool deleteAndBookings = false;  // delete department, add additional crew, add equipment
    bool addElement = false;
    bool operator==(const DepartmentCellRights&) const = default;
};
DepartmentCellRights departmentCellRights(kestrin::Production& production,
                                          const kestrin::Participant* user,
                                          const kestrin::Strip& strip,
                                          const QString& departmentUUID);

// Whether the user may book (and delete bookings of) crew of the unit for the department on the
// strip: on a main strip the file owner, a schedule owner or paperwork PA of the unit, or a head
// in the unit of the user's permissions department when that is the department; on any strip its
// owner.
bool mayBookStripCrew(kestrin::Production& production, const kestrin::Participant* user,
                      const kestrin::Strip& strip, const QString& unitUUID,
                      const QString& departmentUUID);

}  // namespace tarvo
