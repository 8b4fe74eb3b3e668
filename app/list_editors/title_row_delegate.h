// The row of a pick list: the entry's title, under it the line about its other columns where the
// list has any, and an edit button. It only paints; the list answers the button.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only.
class TitleRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kEditButton[] = "editEntry";
    using QStyledItemDelegate::QStyledItemDelegate;
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
