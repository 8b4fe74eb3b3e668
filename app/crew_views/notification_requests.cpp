/*
 * Turns crew selections into notification requests: a subject, a message text and a list of
 * recipients. The for... methods choose the people, build each entry through recipient or
 * recipientTitled and let message compose the text. Companion checks tell whether a notify control
 * has anyone to reach, so their conditions and those of the builders should be compared before
 * either is changed. Nothing is sent here; sendNotificationOpener passes a finished request to the
 * document, which opens the window for it.
 */
#include "app/crew_views/notification_requests.h"

#include "app/common/record_lookup.h"
#include "app/online/send_notification.h"
#include "app/shell/document.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_repository.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"

#include <QPointer>
#include <QSet>
#include <algorithm>

namespace tarvo {

std::function<void(const NotificationRequest&)> sendNotificationOpener(Document* document) {
    // The guarded pointer lets the function outlive the document; a call after the document is
    // gone does nothing.
    return [document = QPointer<Document>(document)](const NotificationRequest& request) {
        if (document) {
            document->openWindow(
                sendNotificationRoute(request.participants, request.subject, request.message));
        }
    };
}

namespace {

// One of the two is enough: a person with an email address and no phone passes.
bool hasPhoneOrEmail(const kestrin::Participant& participant) {
    return !participant.phone().isEmpty() || !participant.emailAddress().isEmpty();
}

}  // namespace

bool NotificationRequests::isReachable(const kestrin::Participant& participant) {
    const qint64 status = participant.dataSharingStatus();
    return (status == kestrin::kDataSharingSharing || status == kestrin::kDataSharingAccepted) &&
           hasPhoneOrEmail(participant);
}

// Narrower than isReachable: a person whose status is kDataSharingAccepted fails here and passes
// there.
bool NotificationRequests::isSharingAndReachable(const kestrin::Participant& participant) {
    return participant.dataSharingStatus() == kestrin::kDataSharingSharing &&
           hasPhoneOrEmail(participant);
}

// A file owner needs no sharing status but still needs a phone or an email address.
bool NotificationRequests::isReachableOrFileOwner(const kestrin::Participant& participant) {
    return isReachable(participant) ||
           (participant.fileOwnerFlag() == 1 && hasPhoneOrEmail(participant));
}

// Copies the participant's details into a new entry, so later changes to the record do not show in
// the request. Entries start out selected.
SendNotificationParticipantPtr NotificationRequests::recipientTitled(
    const kestrin::Participant& participant, const QString& title) {
    auto recipient = std::make_shared<SendNotificationParticipant>();
    recipient->participantUUID = participant.participantUUID();
    recipient->title = title;
    recipient->participantName = kestrin::fullName(participant);
    recipient->headShotAttachmentUUID = participant.headShotAttachmentUUID();
    recipient->phone = participant.phone();
    recipient->email = participant.emailAddress();
    recipient->selected = true;
    return recipient;
}

// The title comes from the membership, not the person, so one person can carry different titles in
// different units.
SendNotificationParticipantPtr NotificationRequests::recipient(
    kestrin::Production& production, const kestrin::UnitParticipant& member,
    const kestrin::Participant& participant) {
    return recipientTitled(participant, titleForKey<kestrin::DepartmentParticipantTitle>(
                                            production, member.departmentParticipantTitleUUID()));
}

// The parts are joined in another order than the parameters: production title, aboutLine, sender,
// toLine. For a production "Dunes", a sender Ann Lee titled Producer and the forAllUnits line, the
// text is "Dunes", "From: Ann Lee, Producer" and "To: All Units" on three lines.
QString NotificationRequests::message(kestrin::Production& production,
                                      const QString& referenceUnitUUID, const QString& toLine,
                                      const QString& aboutLine) {
    QString text = production.title() + aboutLine;
    const auto user = production.currentUser();
    if (user) {
        text += QStringLiteral("\nFrom: %1").arg(kestrin::fullName(*user));
        // The sender's title is the one held in the reference unit. Without a membership there, or
        // with an empty title, the From line ends after the name.
        if (const auto membership = kestrin::getUnitParticipantForParticipantUUIDForUnitUUID(
                production, user->participantUUID(), referenceUnitUUID)) {
            const QString title = titleForKey<kestrin::DepartmentParticipantTitle>(
                production, membership->departmentParticipantTitleUUID());
            if (!title.isEmpty()) {
                text += QStringLiteral(", %1").arg(title);
            }
        }
    }
    return text + toLine;
}

// Takes the person as given, with no test of reachability. A person in no unit is still listed,
// with an empty title.
NotificationRequest NotificationRequests::forListParticipant(
    kestrin::Production& production, const kestrin::Participant& participant) {
    const auto membership =
        kestrin::getUnitParticipantForParticipantUUID(production, participant.participantUUID());
    const auto recipient =
        membership ? NotificationRequests::recipient(production, *membership, participant)
                   : recipientTitled(participant, QString());
    return {{recipient},
            production.title(),
            message(production, membership ? membership->unitUUID() : QString(), QString())};
}

NotificationRequest NotificationRequests::forAllUnits(
    kestrin::Production& production, const kestrin::RecordList<kestrin::Unit>& units) {
    NotificationRequest request;
    request.subject = production.title();
    // Holds the people already added. Someone in two units appears once, with the title from the
    // unit that comes first in `units`.
    QSet<QString> listed;
    for (const auto& unit : units) {
        // The unit's people held, so that the sort and the look-ups below find them in the cache.
        kestrin::RetainedRecords<kestrin::Participant> people(production);
        kestrin::retainParticipantsForUnitUUID(production, people.list(), unit->unitUUID());
        kestrin::RetainedRecords<kestrin::UnitParticipant> members(production);
        kestrin::retainUnitParticipantsForUnitUUID(production, members.list(), unit->unitUUID());
        // Sorting is done within one unit, so recipients stay grouped by unit in the order of
        // `units`.
        kestrin::sortUnitParticipantsByTitleParticipantName(members.list());
        for (const auto& member : members) {
            const auto participant = kestrin::getRecordForUUID<kestrin::Participant>(
                production, member->participantUUID());
            if (!participant || !isReachable(*participant) ||
                listed.contains(participant->participantUUID())) {
                continue;
            }
            listed.insert(participant->participantUUID());
            request.participants.append(recipient(production, *member, *participant));
        }
    }
    // The first unit alone decides which title the sender is shown with.
    request.message = message(production, units.empty() ? QString() : units.front()->unitUUID(),
                              QStringLiteral("\nTo: All Units"));
    return request;
}

// Goes through the editor's rows and takes only people who pass isSharingAndReachable. Rows
// without a participant are skipped, and with no unit selected the To line has an empty unit
// title.
NotificationRequest NotificationRequests::forUnit(const UnitsEditor& editor) {
    kestrin::Production& production = editor.production();
    const kestrin::UnitPtr unit = editor.selectedUnit();
    NotificationRequest request;
    request.subject = production.title();
    for (int row = 0; row < editor.rowCount(); ++row) {
        const auto participant = editor.participantOfRow(row);
        if (participant && isSharingAndReachable(*participant)) {
            request.participants.append(recipient(
                production, *editor.rows()[static_cast<size_t>(row)].member, *participant));
        }
    }
    request.message =
        message(production, unit ? unit->unitUUID() : QString(),
                QStringLiteral("\nTo: %1 - All Departments").arg(unit ? unit->title() : QString()));
    return request;
}

NotificationRequest NotificationRequests::forDepartment(const UnitsEditor& editor,
                                                        int departmentRow) {
    kestrin::Production& production = editor.production();
    const kestrin::UnitPtr unit = editor.selectedUnit();
    NotificationRequest request;
    request.subject = production.title();
    // Checked before the row is used as an index. A row outside the list gives a request with a
    // subject and nothing else.
    if (departmentRow < 0 || departmentRow >= editor.rowCount()) {
        return request;
    }
    const kestrin::DepartmentPtr department =
        editor.rows()[static_cast<size_t>(departmentRow)].department;
    for (int row = 0; row < editor.rowCount(); ++row) {
        const UnitCrewRow& entry = editor.rows()[static_cast<size_t>(row)];
        const auto participant = editor.participantOfRow(row);
        // Members are matched by department key over all rows, not by their position under the
        // heading. The participant test comes first because `entry.member` is dereferenced right
        // after it.
        if (participant && entry.member->departmentUUID() == department->departmentUUID() &&
            isReachable(*participant)) {
            request.participants.append(recipient(production, *entry.member, *participant));
        }
    }
    request.message = message(production, unit ? unit->unitUUID() : QString(),
                              QStringLiteral("\nTo: %1").arg(department->title()));
    return request;
}

// Adds the row's person without a reachability test; memberRowNotifyShown holds that condition. A
// row with no person returns just the subject.
NotificationRequest NotificationRequests::forMember(const UnitsEditor& editor, int row) {
    kestrin::Production& production = editor.production();
    NotificationRequest request;
    request.subject = production.title();
    const auto participant = editor.participantOfRow(row);
    if (!participant) {
        return request;
    }
    // Indexing is reached only after participantOfRow found a person for this row.
    const auto& member = editor.rows()[static_cast<size_t>(row)].member;
    request.participants.append(recipient(production, *member, *participant));
    request.message = message(production, member->unitUUID(), QString());
    return request;
}

bool NotificationRequests::unitRowNotifyShown(const UnitsEditor& editor) {
    for (int row = 0; row < editor.rowCount(); ++row) {
        const auto participant = editor.participantOfRow(row);
        if (participant && isReachable(*participant)) {
            return true;
        }
    }
    return false;
}

// Depends on row order: members follow their department's row. With departments in rows 3 and 6,
// rows 4 and 5 are looked at and the scan stops at 6.
bool NotificationRequests::departmentRowNotifyShown(const UnitsEditor& editor, int departmentRow) {
    for (int row = departmentRow + 1;
         row < editor.rowCount() && !editor.rows()[static_cast<size_t>(row)].isDepartment();
         ++row) {
        const auto participant = editor.participantOfRow(row);
        if (participant && isReachableOrFileOwner(*participant)) {
            return true;
        }
    }
    return false;
}

bool NotificationRequests::memberRowNotifyShown(const UnitsEditor& editor, int row) {
    const auto participant = editor.participantOfRow(row);
    return participant && isReachableOrFileOwner(*participant);
}

// Stops at the first unit with a reachable person, so later units are not loaded. No units gives
// false.
bool NotificationRequests::anyParticipantsToNotify(
    kestrin::Production& production, const kestrin::RecordList<kestrin::Unit>& units) {
    for (const auto& unit : units) {
        kestrin::RetainedRecords<kestrin::Participant> people(production);
        kestrin::retainParticipantsForUnitUUID(production, people.list(), unit->unitUUID());
        if (std::any_of(people.begin(), people.end(),
                        [](const auto& person) { return isReachable(*person); })) {
            return true;
        }
    }
    return false;
}

}  // namespace tarvo
