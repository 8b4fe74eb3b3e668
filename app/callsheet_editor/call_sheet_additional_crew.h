// Puts the people picked for a department's additional-crew title on the day's call sheet: a
// saved participant is first brought into the production, each person gets the day's presence
// (reused when they have one) and one row under the department and title.

#pragma once

#include "app/crew_views/crew_selection.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/strip_board_day.h"

#include <vector>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

struct CallSheetAdditionalCrewWrites {
    bool written = true;  // false: nothing was kept
    // The rows made, in pick order; the crew pane shows the first.
    std::vector<kestrin::ScheduledDepartmentParticipantPtr> created;
};

class CallSheetAdditionalCrew {
public:
    // The picker's heading: "<department> - <title>".
    static QString unitTitle(const QString& departmentTitle, const QString& additionalCrewTitle);

    // Adds the picked entries (those `selected`) to `scheduledDepartmentUUID` under the title,
    // each person once, skipping people the title already lists. One transaction: on a failed
    // write nothing is kept and no row is reported.
    static CallSheetAdditionalCrewWrites addPicked(
        kestrin::Production& production, kestrin::MasterData* masterData,
        const kestrin::StripBoardDay& day, const QString& scheduledDepartmentUUID,
        const QString& departmentParticipantTitleUUID,
        const std::vector<SelectParticipantForUnitPtr>& entries);
};

}  // namespace tarvo
