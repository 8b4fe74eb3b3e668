/*
 * Joins one day pane to a list widget: the model supplies the rows, and this class passes what the
 * user does with them to the pane. The pane answers which rows may be dragged, selected together
 * or opened. View and model hold the same pane, so a change of pane goes through both. After a
 * detach the pane pointer here stays set, and the handlers ask the model's isDetached before they
 * use it.
 */
#include "app/calendar_views/calendar_day_pane_view.h"

#include "app/calendar_views/calendar_day_pane_delegate.h"
#include "app/calendar_views/calendar_day_pane_model.h"

#include <algorithm>

namespace tarvo {

CalendarDayPaneView::CalendarDayPaneView(CalendarDayPane& pane, QWidget* parent)
    : QListView(parent), m_pane(&pane) {
    m_model = new CalendarDayPaneModel(pane, this);
    setModel(m_model);
    setItemDelegate(new CalendarDayPaneDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(true);
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (m_model->isDetached()) {
            return;
        }
        // A row may answer Kind::None, and openRequested may be unset; in both cases the
        // double-click does nothing.
        const CalendarOpenRequest request = m_pane->openRequestForRow(index.row());
        if (request.kind != CalendarOpenRequest::Kind::None && openRequested) {
            openRequested(request);
        }
    });
}

void CalendarDayPaneView::setPane(CalendarDayPane& pane) {
    // The view's pointer changes first, so a selection callback that runs during the model's
    // change already asks the new pane.
    m_pane = &pane;
    m_model->setPane(pane);
    // Laid out now, so that the next frame paints the new rows.
    executeDelayedItemsLayout();
    scrollToTop();
}

void CalendarDayPaneView::detach() {
    m_model->detach();
}

void CalendarDayPaneView::startDrag(Qt::DropActions supportedActions) {
    if (m_model->isDetached()) {
        return;
    }
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (m_pane->canDragRow(index.row())) {
            rows.append(index.row());
        }
    }
    if (rows.isEmpty()) {
        return;
    }
    // The selection gives its indexes in no promised order, so the pane is handed ascending rows.
    std::sort(rows.begin(), rows.end());
    m_pane->dragBegan(rows);
    // The base call returns when the drag is over, so dragBegan must come before it and dragEnded
    // after it.
    QListView::startDrag(supportedActions);
    // A drop may have let the pane go while the drag ran.
    if (!m_model->isDetached()) {
        m_pane->dragEnded();
    }
}

void CalendarDayPaneView::selectionChanged(const QItemSelection& selected,
                                           const QItemSelection& deselected) {
    if (m_model->isDetached()) {
        QListView::selectionChanged(selected, deselected);
        return;
    }
    // A row of another stripboard than the rows already selected leaves the selection again.
    QList<int> others;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        others.append(index.row());
    }
    std::sort(others.begin(), others.end());
    for (const QModelIndex& index : selected.indexes()) {
        // Each new row is tested against the other selected rows without itself: with row 2
        // selected and row 5 added, the pane is asked about 5 with the list {2}. Deselecting calls
        // this method again with nothing newly selected, so the inner call tests no row.
        QList<int> rest = others;
        rest.removeAll(index.row());
        if (!m_pane->canSelectRow(index.row(), rest)) {
            selectionModel()->select(index, QItemSelectionModel::Deselect);
        }
    }
    QListView::selectionChanged(selected, deselected);
}

}  // namespace tarvo
