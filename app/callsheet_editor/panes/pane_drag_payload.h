// The drag of a call-sheet pane's table as it travels: the rows' drag texts, one per line of a
// text/plain payload, and the dragged block. A table takes a drop only of the payload it made
// itself, so a text that another table wrote, even the same text, is refused.

#pragma once

#include "app/callsheet_editor/panes/pane_row_reorder.h"

#include <QModelIndexList>
#include <QPointer>
#include <QStringList>
#include <functional>

class QMimeData;

namespace tarvo {

// Main thread only.
class PaneDragPayload {
public:
    // The payload of the draggable rows among `indexes`, in row order (null when none may be
    // dragged); remembered, with the dragged block, until the drop.
    QMimeData* make(const QModelIndexList& indexes, const std::function<bool(int)>& mayDrag,
                    const std::function<QString(int)>& dragText);
    // Whether `data` is the payload made last, dropped between rows as a move.
    bool isOwnMove(const QMimeData* data, Qt::DropAction action, const QModelIndex& parent) const;
    static QStringList texts(const QMimeData* data);
    const PaneDragRange& range() const { return m_range; }
    // The drag is over.
    void clear();

private:
    QPointer<QMimeData> m_data;
    PaneDragRange m_range;
};

}  // namespace tarvo
