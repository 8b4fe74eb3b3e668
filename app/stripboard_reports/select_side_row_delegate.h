// Paints a row of the sides picker: its box, the person's head shot (the generic person when
// there is none) and the name, 30 points high.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

class SelectSideRowDelegate : public QStyledItemDelegate {
public:
    static constexpr int kRowHeight = 30;
    static constexpr int kPortrait = 24;

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace tarvo
