/*
 * Packs dragged rows into newline-separated text, unpacks them again, and ties a drop to the drag
 * that started it. The tie is m_range: mimeData sets it, canDrop refuses while its length is 0,
 * and clear empties it after the drop. Both calls must therefore go to the same object.
 */
#include "app/crew_views/titled_drag_mime.h"

#include <QMimeData>

#include <algorithm>

namespace tarvo {

namespace {

const QString kPlainText = QStringLiteral("text/plain");

}  // namespace

QStringList TitledDragMime::mimeTypes() {
    return {kPlainText};
}

QMimeData* TitledDragMime::mimeData(const QModelIndexList& indexes,
                                    const std::function<bool(int)>& mayDrag,
                                    const std::function<QString(int)>& dragText) {
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        // A view may pass one index per column, so a row already listed is skipped. mayDrag is
        // asked last and never sees an invalid row.
        if (index.isValid() && !rows.contains(index.row()) && mayDrag(index.row())) {
            rows.append(index.row());
        }
    }
    if (rows.isEmpty()) {
        return nullptr;
    }
    // Indexes can arrive in selection order; front() and back() below need the lowest and highest
    // row.
    std::ranges::sort(rows);
    QStringList texts;
    for (int row : rows) {
        texts.append(dragText(row));
    }
    // The length is a span, not a count: rows 2 and 5 give length 4 although two texts travel.
    m_range = DragRange{rows.front(), rows.back() - rows.front() + 1};
    auto* data = new QMimeData;
    // texts() splits at the same character, so a drag text must not contain a newline.
    data->setText(texts.join(QLatin1Char('\n')));
    return data;
}

QStringList TitledDragMime::texts(const QMimeData* data) {
    if (!data || !data->hasText()) {
        return {};
    }
    return data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool TitledDragMime::canDrop(
    const QMimeData* data, int row, const QModelIndex& parent,
    const std::function<bool(const QStringList&, int, const DragRange&)>& accepts) const {
    // Only between rows, and only while a drag of this list runs.
    if (parent.isValid() || row < 0 || m_range.length == 0) {
        return false;
    }
    const QStringList dragged = texts(data);
    return !dragged.isEmpty() && accepts(dragged, row, m_range);
}

}  // namespace tarvo
