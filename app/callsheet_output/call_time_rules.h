// The call of a crew member, an additional-crew line or a department on one shoot day, from its
// call-time code and offset: on call, crew or shooting call moved by the offset, its own time, the
// department's rule, or the hair and makeup time of a linked actor or the call time of a linked
// crew member. One implementation serves the printed call sheet and the companion-app file.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/daily_schedule/crew_call_chain.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace tarvo {

// Main thread (reads the production). Made for one shoot day; reads the day's crew call and
// shooting call once. Resolving is the crew call chain's; this formats the printed form.
class CallTimeRules {
public:
    CallTimeRules(kestrin::Production& production, const kestrin::StripBoardDay& day);

    // "O/C", a compressed time ("7:30A") or the empty text.
    QString callTimeForScheduledParticipant(
        const kestrin::ScheduledParticipant& participant,
        const kestrin::ScheduledDepartment* scheduledDepartment) const;
    QString callTimeForAdditionalCrew(
        const kestrin::ScheduledDepartmentAdditionalCrew& line,
        const kestrin::ScheduledDepartment* scheduledDepartment) const;

    // The printed form of a resolved call: a phrase prints as nothing.
    static QString compressed(const kestrin::CrewCall& call);

private:
    kestrin::CrewCallChain m_chain;
};

}  // namespace tarvo
