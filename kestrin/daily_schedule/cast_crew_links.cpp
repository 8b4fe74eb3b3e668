// Crew calls tied to a cast actor.

#include "kestrin/daily_schedule/cast_crew_links.h"

#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_participant.h"

namespace kestrin {

namespace {

// The record a line ties, when it is live and of the day; null otherwise.
RecordPtr recordOfLine(Production& production, const DraggedCrewLine& line,
                       const QString& dayUUID) {
    // The line's kind decides which record type comes back, and linkCrewToCastActor casts the
    // result by the same test, so the two must stay in step.
    if (line.kind == DraggedCrewLine::Kind::CrewMember) {
        auto call =
            liveRecordForUUID<ScheduledParticipant>(production, line.scheduledParticipantUUID);
        return call && call->stripBoardDayUUID() == dayUUID ? call : nullptr;
    }
    // An additional-crew line is matched to the day through its department, so a line whose
    // department is no longer live is refused as well.
    auto crew = liveRecordForUUID<ScheduledDepartmentAdditionalCrew>(production, line.key);
    const auto department =
        crew ? liveRecordForUUID<ScheduledDepartment>(production, crew->scheduledDepartmentUUID())
             : nullptr;
    return department && department->stripBoardDayUUID() == dayUUID ? crew : nullptr;
}

// The two record types share these setters by name, hence a template. The type and the link are
// set together, since code 20 needs an actor to follow.
template <class R>
void tieTo(R& record, const QString& actorUUID) {
    record.setCallSheetTimeType(kCallFollowsActorHairMakeup);
    record.setCallLinkToUUID(actorUUID);
}

}  // namespace

CrewLinkEdit linkCrewToCastActor(Production& production, const QString& targetScheduledActorUUID,
                                 const std::vector<DraggedCrewLine>& lines, int* refused) {
    if (refused) {
        *refused = 0;
    }
    const auto target = liveRecordForUUID<ScheduledActor>(production, targetScheduledActorUUID);
    if (!target) {
        return CrewLinkEdit::NotFound;
    }
    UnitOfWork work(production);
    bool tied = false;
    for (const DraggedCrewLine& line : lines) {
        const RecordPtr record = recordOfLine(production, line, target->stripBoardDayUUID());
        if (!record) {
            if (refused) {
                ++*refused;
            }
            continue;
        }
        // The record is touched before tieTo changes it and saved afterwards.
        work.touch(record);
        const bool crewMember = line.kind == DraggedCrewLine::Kind::CrewMember;
        if (crewMember) {
            tieTo(static_cast<ScheduledParticipant&>(*record), target->actorUUID());
        } else {
            tieTo(static_cast<ScheduledDepartmentAdditionalCrew&>(*record), target->actorUUID());
        }
        if (!work.save(record)) {
            break;
        }
        tied = true;
        // The notice carries the line's key, which for a crew member is the
        // ScheduledDepartmentParticipantUUID and not the key of the call that was saved.
        work.postAfterCommit(
            QString::fromLatin1(crewMember
                                    ? TRScheduledDepartmentParticipantLinkedToActorNotification
                                    : TRScheduledDepartmentAdditionCrewLinkedToActorNotification),
            nullptr,
            {{QString::fromLatin1(crewMember ? kScheduledDepartmentParticipantUUIDKey
                                             : kScheduledDepartmentAdditionalCrewUUIDKey),
              line.key}});
    }
    // Tested before `tied`, so a failed unit is reported as Failed even when no line had been tied
    // yet.
    if (!work.ok()) {
        work.rollback();
        return CrewLinkEdit::Failed;
    }
    // Reached for an empty list of lines or when each one was refused. With three lines, one of
    // them from another day, `refused` is 1, two are tied and the result is Stored.
    if (!tied) {
        work.rollback();
        return CrewLinkEdit::Refused;
    }
    return work.commit() ? CrewLinkEdit::Stored : CrewLinkEdit::Failed;
}

}  // namespace kestrin
