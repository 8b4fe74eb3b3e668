// One of the boneyard's three lists as an item model: its rows from the boneyard's lists, their
// heights, which rows may be selected and dragged, the drag data of the dragged rows, and drops
// judged and handed on through the lists' rules.

#pragma once

#include "app/stripboards/boneyard/boneyard_lists.h"

#include <QAbstractListModel>
#include <QStringList>

namespace tarvo {

class BoneyardModel : public QAbstractListModel {
    Q_OBJECT

public:
    BoneyardModel(BoneyardLists& lists, BoneyardLists::Table table, QObject* parent = nullptr);

    BoneyardLists::Table table() const { return m_table; }
    // The rows changed as a whole.
    void reload();
    // One row's look changed (its height is measured again).
    void rowChanged(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The strings of the rows, in row order (rows that give none are passed over).
    QStringList dragStrings(QList<int> rows) const;

Q_SIGNALS:
    // Items dropped between rows that the lists accept.
    void itemsDropped(const QStringList& items);

private:
    BoneyardLists& m_lists;
    BoneyardLists::Table m_table;
};

}  // namespace tarvo
