// The typed change events of scenes and their script, one object per open production
// (production.changes<SceneChanges>()); emitted after commit by the unit of work that made the
// change, never on rollback, or by the scenes window once its script editor saved.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class SceneChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoSceneContinuityDayChangedNotification": the scene's script day followed its only
    // strip's continuity day.
    void sceneContinuityDayChanged(const QString& sceneUUID);
    // "tarvoSceneLocationChangedNotification": the set was renamed; headings of its scenes change.
    void sceneLocationChanged(const QString& sceneLocationUUID);
    // "tarvoScriptChangedNotification": the paragraphs of the scene's script were edited.
    void scriptChanged(const QString& sceneUUID);
};

}  // namespace kestrin
