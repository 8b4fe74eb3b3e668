// The rows of a strip's breakdown pane as a list model: each row's texts for its delegate, group
// rows, the department rows' drag texts, and the drop rule (between rows of the same list, above
// a department or at the end), which the pane's list asks before it accepts a drop.

#pragma once

#include "app/breakdown/strip_breakdown.h"

#include <QAbstractListModel>

namespace tarvo {

// Main thread only; the breakdown outlives the model.
class StripBreakdownModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        // An element row's description, its notes on the strip and its character's name.
        DescriptionRole,
        NotesRole,
        CharacterNameRole,
        GroupRole,
        DepartmentIndexRole,
        OnCallSheetRole,  // an element row: whether it goes on the call sheet
    };

    StripBreakdownModel(kestrin::Production& production, StripBreakdown& breakdown,
                        QObject* parent = nullptr);

    // The rows changed in the breakdown: the views reload.
    void reload();
    // One row's record changed: its views draw it again.
    void reloadRow(int row);
    StripBreakdown& breakdown() { return m_breakdown; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

private:
    QString title(const StripBreakdownRow& row) const;

    kestrin::Production& m_production;
    StripBreakdown& m_breakdown;
};

}  // namespace tarvo
