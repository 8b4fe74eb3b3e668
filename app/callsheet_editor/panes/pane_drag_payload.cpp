// The drag of a call-sheet pane's table as it travels.

#include "app/callsheet_editor/panes/pane_drag_payload.h"

#include <QMimeData>
#include <algorithm>

namespace tarvo {

QMimeData* PaneDragPayload::make(const QModelIndexList& indexes,
                                 const std::function<bool(int)>& mayDrag,
                                 const std::function<QString(int)>& dragText) {
    std::vector<int> rows;
    for (const QModelIndex& index : indexes) {
        if (mayDrag(index.row())) {
            rows.push_back(index.row());
        }
    }
    if (rows.empty()) {
        return nullptr;
    }
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (int row : rows) {
        lines.append(dragText(row));
    }
    auto* data = new QMimeData;
    data->setText(lines.join(QLatin1Char('\n')));
    m_data = data;
    m_range = paneDragRange(rows);
    return data;
}

bool PaneDragPayload::isOwnMove(const QMimeData* data, Qt::DropAction action,
                                const QModelIndex& parent) const {
    // A drop onto a row comes with the row as parent: only drops between rows move.
    return data && data == m_data.data() && action == Qt::MoveAction && !parent.isValid();
}

QStringList PaneDragPayload::texts(const QMimeData* data) {
    return data ? data->text().split(QLatin1Char('\n')) : QStringList();
}

void PaneDragPayload::clear() {
    m_data.clear();
    m_range = {};
}

}  // namespace tarvo
