// The typed change events of actors, one object per open production or master database
// (owner.changes<ActorChanges>(), the owner the database the actor is stored in); emitted after
// commit by the unit of work that made the change, never on rollback, or by the view that changed
// the actor by hand. Availability changes go with the calendar's.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class ActorChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoActorChangedNotication" (spelt so, as it always was): the production actor's fields
    // changed.
    void actorChanged(const QString& actorUUID);
    // "tarvoMasterActorChangedNotification": the saved actor's fields changed.
    void masterActorChanged(const QString& masterActorUUID);
    // "tarvoActorSAGChangedNotification": the production actor's union flag changed.
    void actorSAGChanged(const QString& actorUUID);
    // "tarvoActorPhotoChangedNotification": the photo of the actor or saved actor of this key may
    // have changed.
    void actorPhotoChanged(const QString& actorUUID);
    // "tarvoCharacterRolesChangedNotification": characters were given or lost their actor.
    void characterRolesChanged();
    // Actors were booked on the extra type (the announcement's value was its constant's name).
    void actorCastAsExtra(const QString& extraTypeUUID);
};

}  // namespace kestrin
