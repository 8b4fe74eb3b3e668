// The typed change events of a shoot day's cast times, one object per open production
// (production.changes<ScheduledActorChanges>()); emitted after commit by the unit of work that
// stored them, never on rollback.

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace kestrin {

class ScheduledActorChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoScheduledActorTimeChangedNotification": a cast actor's hair/make-up or costume time
    // was set; crew lines whose call hangs on that actor follow it.
    void scheduledActorTimeChanged(const QString& actorUUID);
    // "tarvoScheduledActorTimesStoredNotification": cast rows of the day took new times.
    void scheduledActorTimesStored(const QString& stripBoardDayUUID,
                                   const QStringList& scheduledActorUUIDs);
    // "tarvoScheduledActorLinkedToScheduledActorNotification": cast rows of the day were linked
    // to another cast actor's times.
    void scheduledActorLinkedToScheduledActor(const QString& stripBoardDayUUID,
                                              const QStringList& scheduledActorUUIDs);
};

}  // namespace kestrin
