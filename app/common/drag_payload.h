// The drag of a list's rows as it travels: the rows' drag texts, one per line of a text/plain
// payload, and the dragged block, kept from the start of the drag to its drop, so a list takes a
// drop only of a drag of its own.

#pragma once

#include "app/common/drag_reorder.h"

#include <QModelIndexList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

class QMimeData;

namespace tarvo {

// Main thread only.
class DragPayload {
public:
    static QStringList mimeTypes();
    // The payload of the draggable rows among `indexes`, each row once and in row order (null
    // when none may be dragged); remembered, with the dragged block, until the drop.
    QMimeData* make(const QModelIndexList& indexes, const std::function<bool(int)>& mayDrag,
                    const std::function<QString(int)>& dragText);
    // Whether `data` is the payload made last: a text that another list wrote, even the same
    // text, is refused.
    bool isOwn(const QMimeData* data) const;
    // The same, dropped between rows as a move.
    bool isOwnMove(const QMimeData* data, Qt::DropAction action, const QModelIndex& parent) const;
    // A drop between rows, above `row`, while a drag of this list runs, that `accepts` allows.
    bool canDrop(
        const QMimeData* data, int row, const QModelIndex& parent,
        const std::function<bool(const QStringList&, int, const DragRange&)>& accepts) const;
    const DragRange& range() const { return m_range; }
    // The dragged rows, in row order.
    const std::vector<int>& rows() const { return m_rows; }
    // The drag is over.
    void clear();

private:
    QPointer<QMimeData> m_data;
    DragRange m_range;
    std::vector<int> m_rows;
};

}  // namespace tarvo
