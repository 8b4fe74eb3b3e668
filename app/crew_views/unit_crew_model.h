// The list models of the units window: the units by title, and the selected unit's crew with a
// bold row per department and "Last, First - Title" per member. They only show: the rows, filters
// and rights are the UnitsEditor's.

#pragma once

#include "app/crew_views/units_editor.h"

#include <QAbstractListModel>

namespace tarvo {

class UnitCrewModel : public QAbstractListModel {
    Q_OBJECT

public:
    // `units`: the units list; else the crew of the selected unit.
    UnitCrewModel(UnitsEditor& editor, bool units, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Tells the views that the editor's rows were rebuilt.
    void reset();

private:
    UnitsEditor& m_editor;
    bool m_units;
};

}  // namespace tarvo
