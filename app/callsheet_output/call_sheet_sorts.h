// The crew order that the printed call sheet and the companion-app file share: the crew of a
// department by department, title and the unit's call-sheet order of each member. (The extras
// order is kestrin's sortScheduledExtrasByEarliestStrip.)

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department_participant.h"

#include <QString>

namespace tarvo {

// Main thread (reads the production). Working sort orders are set in memory only.
class CallSheetSorts {
public:
    // Each entry takes the call-sheet sort order of its member's membership in the unit with the
    // entry's department and title (0 without one); then department, title and that order.
    // `titlesHeld`: the caller holds the entries' titles, which are then not read again.
    static void sortScheduledDepartmentParticipantsForCallSheet(
        kestrin::Production& production,
        kestrin::RecordList<kestrin::ScheduledDepartmentParticipant>& list, const QString& unitUUID,
        bool titlesHeld = false);
};

}  // namespace tarvo
