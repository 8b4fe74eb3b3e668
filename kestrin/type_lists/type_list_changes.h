// The typed change events of the production's pick lists, one object per open production
// (production.changes<TypeListChanges>()); emitted after each committed edit of a production
// list in the list editors (the master lists announce nothing).

#pragma once

#include <QObject>

namespace kestrin {

class TypeListChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoDayNightsChangedNotification": a DAY/NIGHT entry was added, renamed, moved or
    // deleted; the views that show DAY/NIGHT titles refresh from the file.
    void dayNightsChanged();
    // "tarvoReportPickupsChangedNotification": the report/pickup types changed.
    void reportPickupsChanged();
    // "tarvoOnSiteItemsChangedNotification": the on-site items changed.
    void onSiteItemsChanged();
    // The transportation types changed.
    void transportationTypesChanged();
    // "tarvoBumpsChangedNotification": the bumps changed.
    void bumpsChanged();
};

}  // namespace kestrin
