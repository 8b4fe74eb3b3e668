// Paints the rows of the production reports list and of the day picker: a heading row (a report,
// a stripboard) on a light band, and the highlight of selected rows. The texts and buttons are the
// rows' cells, so nothing here draws text.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only; paints only. A row is a heading when the model's `headingRole` is true.
class ProductionReportsRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kHeadingRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
