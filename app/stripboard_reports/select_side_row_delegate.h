// Paints a row of the sides picker: a group row's heading, 28 points high, or a person's box,
// head shot (the generic person when there is none) and name, 30 points high.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

class SelectSideRowDelegate : public QStyledItemDelegate {
public:
    static constexpr int kGroupRowHeight = 28;
    static constexpr int kRowHeight = 30;
    static constexpr int kPortrait = 24;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace tarvo
