// The typed change events of the crew: participants, their memberships of units and the units,
// one object per open production (production.changes<CrewChanges>()); emitted after commit by the
// unit of work that made the change, or by the crew views right after the write they made.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class CrewChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoParticipantAddedNotification": a participant was added to the production (by an
    // editor or a pick list); the participants list loads again.
    void participantAdded();
    // "tarvoParticipantChangedNotification": a crew member's record or membership was edited;
    // `unitParticipantUUID` is empty when none.
    void participantChanged(const QString& participantUUID, const QString& unitParticipantUUID);
    // "tarvoParticipantNameChangedNotification": a participant's name, e-mail, phone, title or
    // notify method changed; the key is empty for a saved participant.
    void participantNameChanged(const QString& participantUUID);
    // "tarvoParticipantDepartmentChangedNotification": a membership moved to another department.
    void participantDepartmentChanged();
    // "tarvoParticipantPhotoChangedNotification": a photo was dropped or cleared, of a production
    // participant (`participantUUID`) or of a saved one (`masterParticipantUUID`).
    void participantPhotoChanged(const QString& participantUUID,
                                 const QString& masterParticipantUUID);
    // "tarvoUnitParticipantChangedNotification": the crew of the unit, or a person's place on its
    // strips, changed.
    void unitParticipantChanged(const QString& unitUUID);
    // "tarvoUnitParticipantAddedRemovedNotification": the person joined or left a unit.
    void unitParticipantAddedRemoved(const QString& participantUUID);
    // The data-sharing status of the participant or actor of the key changed: an invitation was
    // sent or found accepted, the person now shares the data or was taken out of the sharing.
    void dataSharingStatusChanged(const QString& personUUID);
    // "tarvoContactDataChangedNotification": the contact data of the participant, saved
    // participant or actor of the key were replaced from the online account information.
    void contactDataChanged(const QString& participantUUID);
    // "tarvoUnitAddedNotification": the unit was made; calendars offer it.
    void unitAdded(const QString& unitUUID);
    // "tarvoUnitDeletedNotification": the unit was deleted.
    void unitDeleted(const QString& unitUUID);
    // "tarvoUnitTitleChangedNotification": the unit was retitled.
    void unitTitleChanged(const QString& unitUUID);
};

}  // namespace kestrin
