// The typed change events of extra types, one object per open production
// (production.changes<ExtraTypeChanges>()); emitted after commit by the unit of work that made the
// change, never on rollback, or by the editor that deleted the type.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class ExtraTypeChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoExtraTypeChangedNotification": the type's title or description changed.
    void extraTypeChanged(const QString& extraTypeUUID);
    // The type was deleted (the announcement's value was its constant's name).
    void extraTypeDeleted(const QString& extraTypeUUID);
};

}  // namespace kestrin
