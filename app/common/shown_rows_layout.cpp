/*
 * Measures the rows in view and lays the list out again until the measure reports no changed
 * height, for eight rounds at most. New heights can bring other rows into view, so each round
 * finds the visible rows afresh.
 */
#include "app/common/shown_rows_layout.h"

#include <QListView>
#include <QScrollBar>

namespace tarvo {

void ShownRowsLayout::layOut(QListView& view) {
    QAbstractItemModel* model = view.model();
    if (!m_measure || m_layingOut || !model || model->rowCount() == 0) {
        return;
    }
    // Laying out can call back in through painting; the flag makes that inner call return at once.
    m_layingOut = true;
    layOutRounds(view, model);
    m_layingOut = false;
}

void ShownRowsLayout::layOutRounds(QListView& view, QAbstractItemModel* model) {
    // A few rounds at most: rows shorter than their estimate bring more rows into view.
    for (int round = 0; round < 8; ++round) {
        const int x = view.viewport()->width() / 2;
        const QModelIndex top = view.indexAt(QPoint(x, 0));
        if (!top.isValid()) {
            return;
        }
        int last = top.row();
        while (last + 1 < model->rowCount() &&
               view.visualRect(model->index(last + 1, 0)).top() < view.viewport()->height()) {
            ++last;
        }
        if (!m_measure(top.row(), last)) {
            return;
        }
        QScrollBar* bar = view.verticalScrollBar();
        // A list too short to scroll has value and maximum 0 and does not count as at its end.
        const bool atEnd = bar->value() > 0 && bar->value() == bar->maximum();
        view.doItemsLayout();
        if (atEnd) {
            bar->setValue(bar->maximum());
        }
    }
}

}  // namespace tarvo
