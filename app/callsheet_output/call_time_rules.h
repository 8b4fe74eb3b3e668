// The call of a crew member, an additional-crew line or a department on one shoot day, from its
// call-time code and offset: on call, crew or shooting call moved by the offset, its own time, the
// department's rule, or the hair and makeup time of a linked actor or the call time of a linked
// crew member. One implementation serves the printed call sheet and the companion-app file.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>
#include <optional>

namespace tarvo {

// Main thread (reads the production). Made for one shoot day; reads the day's crew call and
// shooting call once.
class CallTimeRules {
public:
    // The codes shared by crew, additional crew, scheduled departments and departments.
    enum Code : qint64 {
        kOnCall = 1,
        kCrewCall = 2,
        kShootingCall = 3,
        kOwnTime = 4,
        kBlank = 5,
        kAsDepartment = 10,
        kLinkedToActor = 20,
        kLinkedToCrewMember = 21,
    };

    CallTimeRules(kestrin::Production& production, const kestrin::StripBoardDay& day);

    // "O/C", a compressed time ("7:30A") or the empty text.
    QString callTimeForScheduledParticipant(
        const kestrin::ScheduledParticipant& participant,
        const kestrin::ScheduledDepartment* scheduledDepartment) const;
    QString callTimeForAdditionalCrew(
        const kestrin::ScheduledDepartmentAdditionalCrew& line,
        const kestrin::ScheduledDepartment* scheduledDepartment) const;

private:
    std::optional<QString> commonCallTime(qint64 code, qint64 offset, const QString& ownTime) const;
    QString memberCallTime(qint64 code, qint64 offset, const QString& ownTime,
                           const QString& linkUUID,
                           const kestrin::ScheduledDepartment* scheduledDepartment) const;
    QString scheduledDepartmentCallTime(const kestrin::ScheduledDepartment* department) const;
    QString departmentCallTime(const kestrin::ScheduledDepartment& scheduledDepartment) const;
    QString actorLinkedTime(const QString& actorUUID, qint64 offset) const;
    QString crewMemberLinkedTime(const QString& participantUUID, qint64 offset) const;

    kestrin::Production& m_production;
    QString m_stripBoardDayUUID;
    std::optional<int> m_crewCall;
    std::optional<int> m_shootingCall;
};

}  // namespace tarvo
