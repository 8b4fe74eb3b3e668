// Crew calls tied to a cast actor by a drop on the actor's row: a crew member's call for the day
// (ScheduledParticipant) or an additional-crew line (ScheduledDepartmentAdditionalCrew) takes
// call-time code 20, the actor's hair/make-up time plus its own minutes, and the actor's ActorUUID
// as its link. One unit of work; each tied line is announced after commit.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <vector>

namespace kestrin {

// CallSheetTimeType of a crew call that follows a linked actor's hair/make-up time.
inline constexpr qint64 kCallFollowsActorHairMakeup = 20;

// A crew member's call (by its ScheduledDepartmentParticipantUUID and ScheduledParticipantUUID)
// posted after commit with userInfo kScheduledDepartmentParticipantUUIDKey.
inline constexpr char TRScheduledDepartmentParticipantLinkedToActorNotification[] =
    "tarvoScheduledDepartmentParticipantLinkedToActorNotification";
// An additional-crew line, with userInfo kScheduledDepartmentAdditionalCrewUUIDKey.
inline constexpr char TRScheduledDepartmentAdditionCrewLinkedToActorNotification[] =
    "tarvoScheduledDepartmentAdditionCrewLinkedToActorNotification";
inline constexpr char kScheduledDepartmentParticipantUUIDKey[] =
    "scheduledDepartmentParticipantUUID";
inline constexpr char kScheduledDepartmentAdditionalCrewUUIDKey[] =
    "scheduledDepartmentAdditionalCrewUUID";

// One dragged crew line.
struct DraggedCrewLine {
    enum class Kind { CrewMember, AdditionalCrew };
    Kind kind = Kind::CrewMember;
    QString key;                       // ScheduledDepartmentParticipantUUID or ..AdditionalCrewUUID
    QString scheduledParticipantUUID;  // a crew member's call for the day
};

enum class CrewLinkEdit { Stored, NotFound, Refused, Failed };

// Ties each line to the target cast row's actor. A line whose record is not live or not of the
// target's own day (a crew member's call by its day, an additional-crew line by its department's
// day) is left as it is and counted in `refused`; Refused when none was tied.
CrewLinkEdit linkCrewToCastActor(Production& production, const QString& targetScheduledActorUUID,
                                 const std::vector<DraggedCrewLine>& lines, int* refused = nullptr);

}  // namespace kestrin
