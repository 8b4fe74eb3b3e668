// Paints a row of the call-sheet window's versions list: the version's colour, and the
// highlight of the selected row. The row's label, light and buttons are its cell
// (CallSheetVersionCellView), so nothing here draws text.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only; paints only.
class CallSheetVersionRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // `rowHeight`: the height the row's cell needs.
    CallSheetVersionRowDelegate(int rowHeight, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_rowHeight;
};

}  // namespace tarvo
