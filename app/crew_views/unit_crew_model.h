// The list models of the units window: the units by title, and the selected unit's crew with a
// bold row per department and "Last, First - Title" per member. They only show: the rows, filters
// and rights are the UnitsEditor's.

#pragma once

#include "app/common/drag_payload.h"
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

    // Crew rows move within their title by dragging, as "UnitParticipant:<person>:<title>".
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override { return DragPayload::mimeTypes(); }
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // Tells the views that the editor's rows were rebuilt.
    void reset();

private:
    UnitsEditor& m_editor;
    bool m_units;
    // The drag belongs to the view's session, not to the rows.
    mutable DragPayload m_drag;
};

}  // namespace tarvo
