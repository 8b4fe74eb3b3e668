// Call-sheet recipients: the subject is the production's title and the message names the
// sender with their title in the stripboard's unit, as the crew views write it.

#include "app/callsheet_editor/call_sheet_notify.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_participant.h"

namespace tarvo {

namespace {

// Builds the part that all the requests share, subject and message. The callers add the
// recipients, and one that finds nobody hands this back as it is.
NotificationRequest request(kestrin::Production& production, const QString& unitUUID) {
    NotificationRequest made;
    made.subject = production.title();
    made.message = NotificationRequests::message(production, unitUUID, QString());
    return made;
}

// A crew row doesn't name its person directly: it leads to a scheduled participant, and that one
// to the participant. If either record isn't found the answer is null, so callers test it before
// use.
kestrin::ParticipantPtr personOf(kestrin::Production& production,
                                 const kestrin::ScheduledDepartmentParticipant& row) {
    const auto scheduled = kestrin::getRecordForUUID<kestrin::ScheduledParticipant>(
        production, row.scheduledParticipantUUID());
    return scheduled ? kestrin::getRecordForUUID<kestrin::Participant>(production,
                                                                       scheduled->participantUUID())
                     : nullptr;
}

// Takes the person already looked up, so the caller decides whether someone qualifies; this only
// copies the contact details. The row is needed as well, because the title belongs to the crew row
// and not to the person.
SendNotificationParticipantPtr crewRecipient(kestrin::Production& production,
                                             const kestrin::ScheduledDepartmentParticipant& row,
                                             const kestrin::Participant& person) {
    auto recipient = std::make_shared<SendNotificationParticipant>();
    recipient->participantUUID = person.participantUUID();
    // A title is optional. An empty UUID skips the lookup, and a title that isn't found gives an
    // empty string, so the person stays on the list either way.
    const auto title = row.departmentParticipantTitleUUID().isEmpty()
                           ? nullptr
                           : kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                                 production, row.departmentParticipantTitleUUID());
    recipient->title = title ? title->title() : QString();
    recipient->participantName = kestrin::fullName(person);
    recipient->headShotAttachmentUUID = person.headShotAttachmentUUID();
    recipient->phone = person.phone();
    recipient->email = person.emailAddress();
    recipient->selected = true;
    return recipient;
}

}  // namespace

// Walks the rows in the order given, so the recipients come out in that order. Nothing merges
// repeated people.
NotificationRequest CallSheetNotify::forScheduledDepartment(
    kestrin::Production& production, const QString& unitUUID,
    const QString& scheduledDepartmentUUID, const std::vector<kestrin::RecordPtr>& rows) {
    NotificationRequest made = request(production, unitUUID);
    for (const kestrin::RecordPtr& record : rows) {
        // The list mixes kinds of record. The cast gives null for those that aren't crew rows, and
        // that must be tested before the department is read from the row.
        const auto row = std::dynamic_pointer_cast<kestrin::ScheduledDepartmentParticipant>(record);
        // Given department A and crew rows under A, B and A, the two rows under A pass; given an
        // empty department, all three do.
        if (!row || (!scheduledDepartmentUUID.isEmpty() &&
                     row->scheduledDepartmentUUID() != scheduledDepartmentUUID)) {
            continue;
        }
        const kestrin::ParticipantPtr person = personOf(production, *row);
        // A person who can't be found or isn't reachable is left out without any sign of it in the
        // request, so the result may have no recipients at all.
        if (person && NotificationRequests::isReachable(*person)) {
            made.participants.append(crewRecipient(production, *row, *person));
        }
    }
    return made;
}

// Unlike the department request this doesn't ask whether the person is reachable, so the recipient
// may lack contact details. A row whose person isn't found still gives a request, with nobody
// added.
NotificationRequest CallSheetNotify::forScheduledDepartmentParticipant(
    kestrin::Production& production, const QString& unitUUID,
    const kestrin::ScheduledDepartmentParticipant& row) {
    NotificationRequest made = request(production, unitUUID);
    if (const kestrin::ParticipantPtr person = personOf(production, row)) {
        made.participants.append(crewRecipient(production, row, *person));
    }
    return made;
}

// The actor's UUID goes into participantUUID, so whoever reads that field can't assume that it
// names a Participant record. No title is set for an actor.
NotificationRequest CallSheetNotify::forActor(kestrin::Production& production,
                                              const QString& unitUUID,
                                              const kestrin::Actor& actor) {
    NotificationRequest made = request(production, unitUUID);
    auto recipient = std::make_shared<SendNotificationParticipant>();
    recipient->participantUUID = actor.actorUUID();
    recipient->participantName = kestrin::fullName(actor);
    recipient->headShotAttachmentUUID = actor.headShotAttachmentUUID();
    recipient->phone = actor.phone();
    recipient->email = actor.emailAddress();
    recipient->selected = true;
    made.participants.append(recipient);
    return made;
}

// Goes from the scheduled actor to the actor in two lookups. If either fails, the request still
// has its subject and message but no recipient.
NotificationRequest CallSheetNotify::forScheduledActorUUID(kestrin::Production& production,
                                                           const QString& unitUUID,
                                                           const QString& scheduledActorUUID) {
    const auto scheduled =
        kestrin::getRecordForUUID<kestrin::ScheduledActor>(production, scheduledActorUUID);
    const auto actor =
        scheduled ? kestrin::getRecordForUUID<kestrin::Actor>(production, scheduled->actorUUID())
                  : nullptr;
    return actor ? forActor(production, unitUUID, *actor) : request(production, unitUUID);
}

}  // namespace tarvo
