// The add-to-strips cell of the crew selection: its box and its title, the title in the colour the
// model gives it (red, also on a selected cell) and the box's tick in the view's own, since the
// style would draw the tick in the title's colour too.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only.
class AddToStripsDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace tarvo
