// The Stripboards window's rows as a list model: section, unit and board rows of a
// StripBoardsList with the texts StripBoardCellView draws, and the reorder by drag: a board row is
// dragged as its "StripBoard:<key>" string, and a drop between rows goes to the list, which
// decides and writes it.

#pragma once

#include "app/common/drag_payload.h"
#include "app/stripboards/strip_board_cell_view.h"
#include "app/stripboards/strip_boards_list.h"

#include <QAbstractListModel>
#include <vector>

namespace tarvo {

// Main thread only. The list outlives the model.
class StripBoardsListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit StripBoardsListModel(StripBoardsList& list, QObject* parent = nullptr);

    // The list was rebuilt or emptied.
    void reload();
    // One board's row shows its record again (its calendar or title changed).
    void refreshStripBoard(const QString& stripBoardUUID);
    // The row was taken out of the list already.
    void rowRemoved(int row);
    // The rows and boards of the drag this model started last.
    const DragRange& dragRange() const { return m_drag.range(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

Q_SIGNALS:
    // A drop was written (true) or refused by the file (false, the rows were read again).
    void dropWritten(bool written);

private:
    StripBoardsList& m_list;
    std::vector<StripBoardCellTexts> m_texts;
    int m_rows = 0;
    // The drag data this model made and what it carried, so a drop knows it comes from here.
    mutable DragPayload m_drag;
    mutable std::vector<kestrin::StripBoardPtr> m_dragged;
};

}  // namespace tarvo
