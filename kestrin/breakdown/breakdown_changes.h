// The typed change events of the breakdown, one object per open file
// (production.changes<BreakdownChanges>(), masterData.changes<BreakdownChanges>() for saved
// locations); emitted after commit by the unit of work that made the change, never on rollback.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class BreakdownChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoCharacterElementsChangedNotification": the character's own breakdown elements changed.
    void characterElementsChanged(const QString& characterUUID);
    // "tarvoStripCharacterElementsChangedNotification": the character's elements were booked on
    // strips or taken off one.
    void stripCharacterElementsChanged(const QString& characterUUID);
    // "tarvoLocationChangedNotification": the production's location was changed or brought back.
    void locationChanged(const QString& locationUUID);
    // "tarvoMasterLocationChangedNotification": the saved location was changed (emitted by the
    // master data's object).
    void masterLocationChanged(const QString& masterLocationUUID);
    // "tarvoStripDepartmentsChangedNotification": departments of the strip were removed or
    // reordered; no key after departments were added.
    void stripDepartmentsChanged(const QString& stripUUID);
    // "tarvoElementTitleChangedNotification": the element was retitled; rows showing it show the
    // new title.
    void elementTitleChanged(const QString& elementUUID);
    // "tarvoSceneLocationElementsChangedNotification": elements were booked on the strips of the
    // set or taken off them.
    void sceneLocationElementsChanged(const QString& sceneLocationUUID);
};

}  // namespace kestrin
