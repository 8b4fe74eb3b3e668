// The drag texts of a grouped list as they travel: one "<Kind>:<person key>:<title key>" per
// dragged row, one per line of a text/plain payload, and the dragged range that the drop checks
// need. Both crew lists' models go through here.

#pragma once

#include "app/common/titled_drag_reorder.h"

#include <QModelIndexList>
#include <QStringList>
#include <functional>

class QMimeData;

namespace tarvo {

// Main thread only. Remembers the rows of the drag in progress, so a drop is taken only when it
// comes from a drag of the same list.
class TitledDragMime {
public:
    static QStringList mimeTypes();
    // The payload of the draggable rows among `indexes` (null when none may be dragged); the
    // dragged range is kept until the drop or the next drag.
    QMimeData* mimeData(const QModelIndexList& indexes, const std::function<bool(int)>& mayDrag,
                        const std::function<QString(int)>& dragText);
    // The texts of a payload; empty for a payload without text.
    static QStringList texts(const QMimeData* data);
    // A drop between rows, above `row`, of this list's own drag that `accepts` allows.
    bool canDrop(
        const QMimeData* data, int row, const QModelIndex& parent,
        const std::function<bool(const QStringList&, int, const DragRange&)>& accepts) const;
    const DragRange& range() const { return m_range; }
    // The drag is over (dropped).
    void clear() { m_range = {}; }

private:
    DragRange m_range;
};

}  // namespace tarvo
