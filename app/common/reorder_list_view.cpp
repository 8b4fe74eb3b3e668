// Drops that reorder the rows of a list.

#include "app/common/reorder_list_view.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QResizeEvent>

namespace tarvo {

ReorderListView::ReorderListView(QWidget* parent) : QListView(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropOverwriteMode(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool ReorderListView::acceptsDrop(bool fromThisList,
                                  QAbstractItemView::DropIndicatorPosition position) {
    return fromThisList && position != QAbstractItemView::OnItem;
}

int ReorderListView::dropRowFor(QAbstractItemView::DropIndicatorPosition position, int indexRow,
                                int rowCount) {
    switch (position) {
        case QAbstractItemView::AboveItem:
            return indexRow;
        case QAbstractItemView::BelowItem:
            return indexRow + 1;
        default:
            return rowCount;
    }
}

QStringList ReorderListView::draggedTexts(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void ReorderListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Rows measured once shown are measured again at the new width as they are painted, and laid
    // out again only when a height changed.
    if (event->size().width() != event->oldSize().width() && !m_measuresShownRows) {
        scheduleDelayedItemsLayout();
    }
}

void ReorderListView::doItemsLayout() {
    QListView::doItemsLayout();
    m_shownRows.layOut(*this);
}

void ReorderListView::paintEvent(QPaintEvent* event) {
    m_shownRows.layOut(*this);
    QListView::paintEvent(event);
}

void ReorderListView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() != this || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    QListView::dragEnterEvent(event);
}

void ReorderListView::dragMoveEvent(QDragMoveEvent* event) {
    QListView::dragMoveEvent(event);
    if (!acceptsDrop(event->source() == this, dropIndicatorPosition())) {
        event->ignore();
    }
}

void ReorderListView::dropEvent(QDropEvent* event) {
    // The base class would move rows itself; the owner does, through the records.
    const QModelIndex index = indexAt(event->position().toPoint());
    const QAbstractItemView::DropIndicatorPosition position = dropIndicatorPosition();
    if (!acceptsDrop(event->source() == this, position) || !event->mimeData()->hasText() ||
        !model()) {
        event->ignore();
        return;
    }
    const int row = dropRowFor(position, index.isValid() ? index.row() : -1, model()->rowCount());
    event->setDropAction(Qt::CopyAction);  // nothing to remove at the source afterwards
    event->accept();
    Q_EMIT rowsDropped(draggedTexts(event->mimeData()->text()), row);
}

}  // namespace tarvo
