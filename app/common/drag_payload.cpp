// The drag of a list's rows as it travels.

#include "app/common/drag_payload.h"

#include <QMimeData>
#include <algorithm>

namespace tarvo {

QStringList DragPayload::mimeTypes() {
    return {QStringLiteral("text/plain")};
}

QMimeData* DragPayload::make(const QModelIndexList& indexes,
                             const std::function<bool(int)>& mayDrag,
                             const std::function<QString(int)>& dragText) {
    std::vector<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && std::ranges::find(rows, index.row()) == rows.end() &&
            mayDrag(index.row())) {
            rows.push_back(index.row());
        }
    }
    if (rows.empty()) {
        return nullptr;
    }
    std::ranges::sort(rows);
    QStringList texts;
    for (int row : rows) {
        texts.append(dragText(row));
    }
    QMimeData* data = newDragTextPayload(texts);
    m_data = data;
    m_range = dragRangeOf(rows);
    m_rows = std::move(rows);
    return data;
}

bool DragPayload::isOwn(const QMimeData* data) const {
    return data && data == m_data.data();
}

bool DragPayload::isOwnMove(const QMimeData* data, Qt::DropAction action,
                            const QModelIndex& parent) const {
    // A drop onto a row comes with the row as parent: only drops between rows move.
    return isOwn(data) && action == Qt::MoveAction && !parent.isValid();
}

bool DragPayload::canDrop(
    const QMimeData* data, int row, const QModelIndex& parent,
    const std::function<bool(const QStringList&, int, const DragRange&)>& accepts) const {
    // Only between rows, and only while a drag of this list runs.
    if (parent.isValid() || row < 0 || m_range.length == 0) {
        return false;
    }
    const QStringList dragged = draggedTexts(data);
    return !dragged.isEmpty() && accepts(dragged, row, m_range);
}

void DragPayload::clear() {
    m_data.clear();
    m_range = {};
    m_rows.clear();
}

}  // namespace tarvo
