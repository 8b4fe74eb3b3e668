// The typed change events of a shoot day's crew calls, one object per open production
// (production.changes<CrewCallChanges>()); emitted after commit by the crew call edits and the
// crew pane's deletes, never on rollback.

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace kestrin {

class CrewCallChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoCrewCallsStoredNotification": crew calls of the day were stored; the lists name the
    // scheduled participants, additional crew lines and scheduled departments that changed.
    void crewCallsStored(const QString& stripBoardDayUUID,
                         const QStringList& scheduledParticipantUUIDs,
                         const QStringList& additionalCrewUUIDs,
                         const QStringList& scheduledDepartmentUUIDs);
    // "tarvoCrewPaneRowDeletedNotification": the crew pane's row of `deletedUUID` was deleted;
    // `entityUUID` names the department, line or crew member it belonged to.
    void crewPaneRowDeleted(const QString& deletedUUID, const QString& entityUUID);
};

}  // namespace kestrin
