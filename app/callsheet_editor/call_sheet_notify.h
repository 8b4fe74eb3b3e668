// The recipients, subject and message that the call-sheet window hands to the send-notification
// window: the day's crew (of every department or of one) as the crew pane lists them, one crew
// member, or one actor of the cast or of the extras. Nothing is sent from here.

#pragma once

#include "app/crew_views/notification_requests.h"
#include "kestrin/core/record.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/scheduled_department_participant.h"

#include <vector>

namespace tarvo {

class CallSheetNotify {
public:
    // The reachable crew of the rows (only crew rows count), of `scheduledDepartmentUUID` or of
    // every department when it is empty; a person under two departments is listed twice.
    static NotificationRequest forScheduledDepartment(kestrin::Production& production,
                                                      const QString& unitUUID,
                                                      const QString& scheduledDepartmentUUID,
                                                      const std::vector<kestrin::RecordPtr>& rows);
    // The person of one crew row, without any test.
    static NotificationRequest forScheduledDepartmentParticipant(
        kestrin::Production& production, const QString& unitUUID,
        const kestrin::ScheduledDepartmentParticipant& row);
    static NotificationRequest forActor(kestrin::Production& production, const QString& unitUUID,
                                        const kestrin::Actor& actor);
    // The actor of a cast row's scheduled actor, or of an extras row's placement.
    static NotificationRequest forScheduledActorUUID(kestrin::Production& production,
                                                     const QString& unitUUID,
                                                     const QString& scheduledActorUUID);
};

}  // namespace tarvo
