/*
 * Draws an "Edit" button over a normally painted table cell and asks for room to fit it. The
 * button is no widget; editButtonRect alone says where it lies.
 */
#include "app/calendar_views/row_edit_button_delegate.h"

#include "app/calendar_views/tr.h"
#include "app/notes_views/row_buttons.h"

#include <QPainter>

namespace tarvo {

namespace {

constexpr int kButtonWidth = 48;

}  // namespace

QRect RowEditButtonDelegate::editButtonRect(const QRect& cell) {
    return rowButtonRect(cell, 0, kButtonWidth);
}

void RowEditButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    paintRowButton(painter, option, editButtonRect(option.rect), calendar_views::Tr::tr("Edit"));
}

QSize RowEditButtonDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    // Asks for 48 + 8 = 56 pixels whatever the text needs; a base height of 17 becomes 24, while
    // 30 stays 30.
    return QSize(kButtonWidth + 8, std::max(base.height(), 24));
}

}  // namespace tarvo
