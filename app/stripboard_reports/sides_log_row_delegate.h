// Paints the rows of the sides log: a heading 17 points high, or an entry 25 high with its Returned
// box, the recipient and how the sides went out, and below them who made them and when.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

class SidesLogRowDelegate : public QStyledItemDelegate {
public:
    static constexpr int kHeadingHeight = 17;
    static constexpr int kEntryHeight = 25;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where an entry's Returned box is painted in its row.
    static QRect checkBoxRect(const QRect& row);
};

}  // namespace tarvo
