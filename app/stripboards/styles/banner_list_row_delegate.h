// Paints the rows of the banners list as the stripboard paints its banner rows (the title in the
// banner's colours, with the button that opens the banner's editor and the one that picks its
// colours) and marks the chosen row with a check in its left margin instead of the selected
// colours.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

class BannerListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the button that opens a row's banner lies.
    static QRect editButtonRect(const QRect& row);
    // Where the button that picks a row's colours lies.
    static QRect colorButtonRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace tarvo
