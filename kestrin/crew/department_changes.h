// The typed change events of the production's departments, one object per open production
// (production.changes<DepartmentChanges>()); emitted after commit by the departments editor's
// writes.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class DepartmentChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoDepartmentsListChangedNotification": a production department was added or deleted.
    void departmentsListChanged();
    // "tarvoDepartmentNameChangedNotification": the department's title changed; the views showing
    // it read it again.
    void departmentNameChanged(const QString& departmentUUID);
    // "tarvoDepartmentMarkerChangedNotification": the department's marker changed.
    void departmentMarkerChanged(const QString& departmentUUID);
};

}  // namespace kestrin
