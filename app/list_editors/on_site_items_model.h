// The rows of the on-site items list: one title per item, and drags that only this list takes.

#pragma once

#include "app/common/drag_payload.h"
#include "app/list_editors/on_site_items_list.h"

#include <QAbstractListModel>

namespace tarvo {

// Main thread only. The list outlives the model.
class OnSiteItemsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit OnSiteItemsModel(OnSiteItemsList& list, QObject* parent = nullptr);
    void reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    OnSiteItemsList* m_list;
    mutable DragPayload m_drag;
};

}  // namespace tarvo
