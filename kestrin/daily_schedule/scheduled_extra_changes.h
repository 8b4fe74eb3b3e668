// The typed change events of a shoot day's extras, one object per open production
// (production.changes<ScheduledExtraChanges>()); emitted after commit by the unit of work that
// stored them, never on rollback.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class ScheduledExtraChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoScheduledExtraActorsMovedNotification": extra actors changed time group; every time
    // group recounts its actors.
    void scheduledExtraActorsMoved();
    // "tarvoScheduledExtraTimesChangedNotification": the scheduled extra's time groups were added,
    // removed or changed.
    void scheduledExtraTimesChanged(const QString& scheduledExtraUUID);
};

}  // namespace kestrin
