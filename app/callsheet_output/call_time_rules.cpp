// The call-time rules of crew, additional crew and departments on one shoot day.

#include "app/callsheet_output/call_time_rules.h"

#include "app/callsheet_output/compressed_time.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/department.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"

namespace tarvo {

namespace {

const QString kOnCallText = QStringLiteral("O/C");

}  // namespace

CallTimeRules::CallTimeRules(kestrin::Production& production, const kestrin::StripBoardDay& day)
    : m_production(production),
      m_stripBoardDayUUID(day.stripBoardDayUUID()),
      m_crewCall(CompressedTime::secondsOfDay(day.crewCallTime())),
      m_shootingCall(CompressedTime::secondsOfDay(day.shootCallTime())) {}

QString CallTimeRules::callTimeForScheduledParticipant(
    const kestrin::ScheduledParticipant& participant,
    const kestrin::ScheduledDepartment* scheduledDepartment) const {
    return memberCallTime(participant.callSheetTimeType(), participant.callSheetTimePlusMinus(),
                          participant.callTime(), participant.callLinkToUUID(),
                          scheduledDepartment);
}

QString CallTimeRules::callTimeForAdditionalCrew(
    const kestrin::ScheduledDepartmentAdditionalCrew& line,
    const kestrin::ScheduledDepartment* scheduledDepartment) const {
    return memberCallTime(line.callSheetTimeType(), line.callSheetTimePlusMinus(), line.callTime(),
                          line.callLinkToUUID(), scheduledDepartment);
}

// Codes 1 to 4 mean the same at every level; nothing for the other codes.
std::optional<QString> CallTimeRules::commonCallTime(qint64 code, qint64 offset,
                                                     const QString& ownTime) const {
    switch (code) {
        case kOnCall:
            return kOnCallText;
        case kCrewCall:
            return CompressedTime::offsetSeconds(m_crewCall, offset);
        case kShootingCall:
            return CompressedTime::offsetSeconds(m_shootingCall, offset);
        case kOwnTime:
            return CompressedTime::fromTimeText(ownTime);
        default:
            return std::nullopt;
    }
}

QString CallTimeRules::memberCallTime(
    qint64 code, qint64 offset, const QString& ownTime, const QString& linkUUID,
    const kestrin::ScheduledDepartment* scheduledDepartment) const {
    if (const auto common = commonCallTime(code, offset, ownTime)) {
        return *common;
    }
    switch (code) {
        case kAsDepartment:
            return scheduledDepartmentCallTime(scheduledDepartment);
        case kLinkedToActor:
            return actorLinkedTime(linkUUID, offset);
        case kLinkedToCrewMember:
            return crewMemberLinkedTime(linkUUID, offset);
        default:
            return {};
    }
}

// Links are honoured only on the member's own line.
QString CallTimeRules::scheduledDepartmentCallTime(
    const kestrin::ScheduledDepartment* department) const {
    if (department == nullptr) {
        return {};
    }
    if (const auto common =
            commonCallTime(department->callSheetTimeType(), department->callSheetTimePlusMinus(),
                           department->callTime())) {
        return *common;
    }
    return department->callSheetTimeType() == kAsDepartment ? departmentCallTime(*department)
                                                            : QString();
}

QString CallTimeRules::departmentCallTime(
    const kestrin::ScheduledDepartment& scheduledDepartment) const {
    const auto department = kestrin::getRecordForUUID<kestrin::Department>(
        m_production, scheduledDepartment.departmentUUID());
    if (!department) {
        return {};
    }
    // A department holds no time of its own: the day's block does.
    return commonCallTime(department->callSheetTimeType(), department->callSheetTimePlusMinus(),
                          scheduledDepartment.callTime())
        .value_or(QString());
}

// A linked time that is empty gives the empty text rather than the clock's time, so that a call
// sheet does not depend on the moment it was printed.
QString CallTimeRules::actorLinkedTime(const QString& actorUUID, qint64 offset) const {
    if (actorUUID.isEmpty() ||
        !kestrin::getRecordForUUID<kestrin::Actor>(m_production, actorUUID)) {
        return {};
    }
    const auto scheduledActor = kestrin::getScheduledActorUUIDForStripBoardDayUUID(
        m_production, actorUUID, m_stripBoardDayUUID);
    if (!scheduledActor) {
        return {};
    }
    return CompressedTime::offsetTimeText(scheduledActor->hairMakeupTime(), offset);
}

QString CallTimeRules::crewMemberLinkedTime(const QString& participantUUID, qint64 offset) const {
    if (participantUUID.isEmpty()) {
        return {};
    }
    const auto participant =
        kestrin::getRecordForUUID<kestrin::Participant>(m_production, participantUUID);
    if (!participant) {
        return {};
    }
    const auto linked = kestrin::getScheduledParticipantForParticipantUUIDInStripBoardDayUUID(
        m_production, participant->participantUUID(), m_stripBoardDayUUID);
    if (!linked) {
        return {};
    }
    return CompressedTime::offsetTimeText(linked->callTime(), offset);
}

}  // namespace tarvo
