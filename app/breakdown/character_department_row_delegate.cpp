// Painting the characters tab's detail rows.

#include "app/breakdown/character_department_row_delegate.h"

#include "app/breakdown/element_strip_row_delegate.h"
#include "app/breakdown/tr.h"
#include "app/notes_views/row_buttons.h"

#include <QPainter>

namespace tarvo {

// Paints and hit-tests detail rows, and leaves any row whose LinkRole is not true to the base
// delegate. Hit test, size and painting all branch on that role, and the hit test and the painting
// take the button's rectangle from the same rowButtonRect call, so a click is matched to the place
// where the button was drawn.
QString CharacterDepartmentRowDelegate::buttonAt(const QModelIndex& index, const QRect& rect,
                                                 const QPoint& point) {
    return index.data(LinkRole).toBool() &&
                   rowButtonRect(rect, 0, ElementStripRowDelegate::kButtonWidth).contains(point)
               ? kOpen
               : QString();
}

QSize CharacterDepartmentRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const {
    // Both lines are painted elided to the row's width: only the character rows widen the list.
    if (index.data(LinkRole).toBool()) {
        // Asks for 64 by 43 pixels: the 52 of the button plus 12, whatever the length of the
        // texts.
        return {ElementStripRowDelegate::kButtonWidth + 12, ElementStripRowDelegate::kRowHeight};
    }
    return TextSizedRowDelegate::sizeHint(option, index);
}

void CharacterDepartmentRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    if (!index.data(LinkRole).toBool()) {
        TextSizedRowDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->setPen(option.palette.text().color());
    // The selection goes down before the texts and the button, which would otherwise be covered by
    // it.
    if (option.state & QStyle::State_Selected) {
        paintRowSelection(painter, option);
    }
    const QRect button = rowButtonRect(option.rect, 0, ElementStripRowDelegate::kButtonWidth);
    // The text keeps 6 pixels clear on both sides: with the row's left at 0 and the button's at
    // 300, it starts at 6 and is 288 wide, ending at 294.
    const QRect text(option.rect.left() + 6, option.rect.top() + 3,
                     button.left() - option.rect.left() - 12, option.rect.height() - 6);
    const QRect firstLine(text.left(), text.top(), text.width(), text.height() / 2);
    // Taking the remainder instead of a second half loses no pixel on odd heights: 37 splits into
    // 18 and 19.
    const QRect secondLine(text.left(), text.top() + text.height() / 2, text.width(),
                           text.height() - text.height() / 2);
    painter->drawText(
        firstLine, Qt::AlignLeft | Qt::AlignVCenter,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, firstLine.width()));
    painter->drawText(secondLine, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(index.data(NotesRole).toString(),
                                                    Qt::ElideRight, secondLine.width()));
    paintRowButton(painter, option, button, breakdown::Tr::tr("Open"));
    painter->restore();
}

}  // namespace tarvo
