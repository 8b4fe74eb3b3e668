// The typed change events of characters, one object per open production
// (production.changes<CastChanges>()); emitted after commit by the unit of work that made the
// change, never on rollback, or by the window that saved the change by hand.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class CastChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoStripCharactersChangedNotification": the characters of the strip changed.
    void stripCharactersChanged(const QString& stripUUID);
    // "tarvoCharactersAddedToSceneNotification": the strip editor put characters into the scene.
    void charactersAddedToScene(const QString& sceneUUID);
    // "tarvoCharacterInSceneChangedNotification": a link of the character to a scene was made or
    // removed.
    void characterInSceneChanged(const QString& characterUUID);
    // "tarvoCharacterAddedNotification": the character was added to the production.
    void characterAdded(const QString& characterUUID);
    // "tarvoCharacterChangedNotification": the character's name, number, values or actor changed.
    void characterChanged(const QString& characterUUID);
    // "tarvoCharacterNumberChangedNotification": character numbers changed; the key is the
    // character's, empty when several changed.
    void characterNumberChanged(const QString& characterUUID);
    // "tarvoCharactersChangedNotification": the production's characters changed as a whole (an
    // import made or renumbered some, a merge or a revision's deletion took some away).
    void charactersChanged();
};

}  // namespace kestrin
