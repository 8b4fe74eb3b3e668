// The typed change events of strip styles and strip colours, one object per open production
// (production.changes<StripStyleChanges>()); emitted after commit by the unit of work that made the
// change, never on rollback, or by the style editor once its save was kept.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class StripStyleChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoProductionStripColorsChangedNotification": a scene strip colour of the production was
    // stored; lists of strips draw them again.
    void productionStripColorsChanged();
    // "tarvoStripStyleChangedNotification": the production style of the key was saved; boards
    // drawn with it read their styles again.
    void stripStyleChanged(const QString& stripStyleUUID);
    // The board of the key was given other strip styles; its schedule and boneyard draw with
    // them.
    void stripStyleSelectedForStripBoard(const QString& stripBoardUUID);
};

}  // namespace kestrin
