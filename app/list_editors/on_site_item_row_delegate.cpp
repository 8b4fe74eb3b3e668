// The row of the on-site items list.

#include "app/list_editors/on_site_item_row_delegate.h"

#include "app/notes_views/row_buttons.h"

#include <QPainter>

namespace tarvo {

// Draws a row as its title with an Edit button and tells whether a point lies on that button;
// paint and buttonAt take its place from the same rowButtonRect call, so the drawn and clicked
// areas agree.
QString OnSiteItemRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                        const QPoint& point) {
    return index.isValid() && rowButtonRect(row, 0).contains(point)
               ? QString::fromLatin1(kEditButton)
               : QString();
}

void OnSiteItemRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem text = option;
    // Ends the title 4 pixels before the button: a button starting at 200 puts the right edge at
    // 196.
    text.rect.setRight(rowButtonRect(option.rect, 0).left() - 4);
    QStyledItemDelegate::paint(painter, text, index);
    paintRowButton(painter, option, rowButtonRect(option.rect, 0), tr("Edit"));
}

QSize OnSiteItemRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), 26));
    return size;
}

}  // namespace tarvo
