// The row of the on-site items list ("OnSiteItemCell"): the item's title and an edit button. It
// only paints; the list answers the button.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only.
class OnSiteItemRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kEditButton[] = "editOnSiteItem";
    using QStyledItemDelegate::QStyledItemDelegate;
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
