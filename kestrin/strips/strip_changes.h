// The typed change events of strips, one object per open production
// (production.changes<StripChanges>()); emitted after commit by the unit of work that made the
// change, never on rollback.

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace kestrin {

class StripChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoStripsDeletedNotification": the strips with these keys were deleted; lists of scenes
    // and strips load again.
    void stripsDeleted(const QStringList& stripUUIDs);
    // "tarvoStripTitleChangedNotification": the strip's title changed; an open editor of it shows
    // the new one.
    void stripTitleChanged(const QString& stripUUID);
    // "tarvoStripChangedNotification": a value, a part or the placement of the strip changed;
    // rows showing it are drawn again.
    void stripChanged(const QString& stripUUID);
};

}  // namespace kestrin
