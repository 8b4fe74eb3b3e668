// The row of a pick list.

#include "app/list_editors/title_row_delegate.h"

#include "app/list_editors/pick_list_model.h"
#include "app/notes_views/row_buttons.h"

#include <QApplication>
#include <QPainter>

namespace tarvo {

// Lays out a pick list row as text with one button to its right, and tells whether a point lies on
// that button. Painting and hit testing both take the button's place from rowButtonRect, so a
// caller of buttonAt must pass the same row rectangle that was painted. A non-empty DetailRole
// text switches paint and sizeHint to two lines; both must keep the same test, or the row's height
// would not suit its text.
QString TitleRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                   const QPoint& point) {
    return index.isValid() && rowButtonRect(row, 0).contains(point)
               ? QString::fromLatin1(kEditButton)
               : QString();
}

void TitleRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem text = option;
    // The text ends four pixels before the button, so a long title does not run under it. The
    // button below is placed from the untouched option.
    text.rect.setRight(rowButtonRect(option.rect, 0).left() - 4);
    const QString detail = index.data(PickListModel::DetailRole).toString();
    if (detail.isEmpty()) {
        QStyledItemDelegate::paint(painter, text, index);
    } else {
        // The title above the line about the entry's other columns.
        initStyleOption(&text, index);
        const QString title = text.text;
        // With the text cleared the style draws just the rest of the item, such as its selection;
        // otherwise the title would appear twice.
        text.text.clear();
        QStyle* style = text.widget ? text.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &text, painter, text.widget);
        const QRect lines = text.rect.adjusted(6, 2, 0, -2);
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // Each text gets half the height: a row of 40 leaves 36 after the margins, 18 for the
        // title and 18 for the detail.
        painter->drawText(lines.adjusted(0, 0, 0, -lines.height() / 2),
                          Qt::AlignLeft | Qt::AlignVCenter, title);
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
        painter->drawText(lines.adjusted(0, lines.height() / 2, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, detail);
        painter->restore();
    }
    paintRowButton(painter, option, rowButtonRect(option.rect, 0),
                   m_caption.isEmpty() ? tr("Edit") : m_caption);
}

QSize TitleRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const bool twoLines = !index.data(PickListModel::DetailRole).toString().isEmpty();
    // A base height of 18 gives 26 for one line, and 36 raised to 40 for two; a base of 24 gives
    // 26 and 48.
    size.setHeight(std::max(size.height() * (twoLines ? 2 : 1), twoLines ? 40 : 26));
    return size;
}

}  // namespace tarvo
