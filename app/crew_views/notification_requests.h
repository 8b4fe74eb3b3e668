// The recipients, subject and message that the crew views hand to the send-notification window:
// one participant of the participants list, and the units window's whole production, one unit,
// one department or one member. Who is reachable, and so who gets a notify button, is decided
// here too. Nothing is sent from here.

#pragma once

#include "app/crew_views/units_editor.h"
#include "app/shell/dialogs/send_notification_participant.h"

#include <QList>
#include <QString>
#include <functional>

namespace kestrin {
class Production;
}

namespace tarvo {

struct NotificationRequest {
    QList<SendNotificationParticipantPtr> participants;
    QString subject;
    QString message;
};

class Document;

// Opens the document's send-notification window with the request's recipients, subject and
// message (the hook the participants, units and call-sheet windows are given).
std::function<void(const NotificationRequest&)> sendNotificationOpener(Document* document);

class NotificationRequests {
public:
    // Sharing (status 3) or accepted (99), with a phone number or an e-mail address.
    static bool isReachable(const kestrin::Participant& participant);
    // Sharing the data (status 3), with a phone number or an e-mail address.
    static bool isSharingAndReachable(const kestrin::Participant& participant);
    // Reachable, or the file owner with a phone number or an e-mail address.
    static bool isReachableOrFileOwner(const kestrin::Participant& participant);

    // The participant as a recipient, ticked, with the job title given.
    static SendNotificationParticipantPtr recipientTitled(const kestrin::Participant& participant,
                                                          const QString& title);
    // The recipient of a member: its participant with the member's title.
    static SendNotificationParticipantPtr recipient(kestrin::Production& production,
                                                    const kestrin::UnitParticipant& member,
                                                    const kestrin::Participant& participant);
    // "<production><about line>\nFrom: <user>[, <user's title in the unit>]<to line>".
    static QString message(kestrin::Production& production, const QString& referenceUnitUUID,
                           const QString& toLine, const QString& aboutLine = QString());

    // The participants list's notify button: the participant with the title of one of its
    // memberships, the message's title taken from the user's membership in that unit.
    static NotificationRequest forListParticipant(kestrin::Production& production,
                                                  const kestrin::Participant& participant);

    // The units window: every unit's reachable crew, each person once with the first title found
    // (units in list order, members by title and name).
    static NotificationRequest forAllUnits(kestrin::Production& production,
                                           const kestrin::RecordList<kestrin::Unit>& units);
    // The rows shown of the selected unit: members sharing the data (status 3) with a phone or
    // an e-mail address.
    static NotificationRequest forUnit(const UnitsEditor& editor);
    // The rows shown of the department row's department: reachable members.
    static NotificationRequest forDepartment(const UnitsEditor& editor, int departmentRow);
    // The member of the row, without any test.
    static NotificationRequest forMember(const UnitsEditor& editor, int row);

    // The notify buttons of the units window.
    static bool unitRowNotifyShown(const UnitsEditor& editor);
    static bool departmentRowNotifyShown(const UnitsEditor& editor, int departmentRow);
    static bool memberRowNotifyShown(const UnitsEditor& editor, int row);
    // The notify-all button: a reachable member in any unit.
    static bool anyParticipantsToNotify(kestrin::Production& production,
                                        const kestrin::RecordList<kestrin::Unit>& units);
};

}  // namespace tarvo
