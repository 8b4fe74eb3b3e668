// The two call-sheet orders that the printed call sheet and the companion-app file share: the
// day's extras by the first strip of the day that needs their type, and the crew of a department
// by department, title and the unit's call-sheet order of each member.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_extra.h"

#include <QString>

namespace tarvo {

// Main thread (reads the production). Working sort orders are set in memory only.
class CallSheetSorts {
public:
    // Each extra takes the lowest day position of a strip of the day that needs its type, unless
    // its own stored sort order is lower and not 0; then sort order, then the type's title.
    static void sortExtraTypesByEarliestStrip(kestrin::Production& production,
                                              kestrin::RecordList<kestrin::ScheduledExtra>& list,
                                              const QString& stripBoardDayUUID);
    // Each entry takes the call-sheet sort order of its member's membership in the unit with the
    // entry's department and title (0 without one); then department, title and that order.
    static void sortScheduledDepartmentParticipantsForCallSheet(
        kestrin::Production& production,
        kestrin::RecordList<kestrin::ScheduledDepartmentParticipant>& list,
        const QString& unitUUID);
};

}  // namespace tarvo
