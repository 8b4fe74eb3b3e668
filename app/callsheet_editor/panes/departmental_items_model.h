// The model of the departmental items pane: a group row per scheduled department of the day, then
// its items, with the texts the two row kinds show, drags of item rows that only this table takes
// and that stay within their department.

#pragma once

#include "app/callsheet_editor/panes/departmental_item_rows.h"
#include "app/common/drag_payload.h"

#include <QAbstractListModel>
#include <QHash>

namespace tarvo {

// Main thread only. The rows outlive the model.
class DepartmentalItemsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        IsDepartmentRole = Qt::UserRole + 60,  // a department's group row
        MayManageRole,                         // its add or edit button shows
        NoteRole,                              // an item's line item
        QuantityRole,
        PlaceRole,  // the report or pick-up place's title
        TimeRole,   // the call time in the short time style
    };

    explicit DepartmentalItemsModel(DepartmentalItemRows& rows, QObject* parent = nullptr);

    void setMayManage(bool mayManage);
    // The rows were read again.
    void reload();
    void itemRemoved(int row);
    void itemChanged(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    DepartmentalItemRows* m_rows;
    bool m_mayManage = false;
    mutable DragPayload m_drag;  // made when a drag starts
    // Titles of departments, equipment and places by key, read at each reload or change, so
    // painting a row reads no file.
    void readTitles() const;
    template <class R>
    QString titleOf(const QString& key) const;
    mutable QHash<QString, QString> m_titles;
};

}  // namespace tarvo
