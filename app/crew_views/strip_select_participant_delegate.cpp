// Drawing a row of the strip editor's pick-list sheet.

#include "app/crew_views/strip_select_participant_delegate.h"

#include "app/notes_views/row_buttons.h"

#include <QPainter>

namespace tarvo {

// Draws the row without calling the base class, so model data beyond the three roles read here has
// no effect. The painter is shared with the other rows, hence the save and restore around the font
// changes.
void StripSelectParticipantDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    painter->save();
    paintRowSelection(painter, option);
    // A row of kRowHeight 38 less 2 above and below leaves 34, exactly the two 17-pixel lines
    // drawn below; change these numbers together.
    const QRect row = option.rect.adjusted(6, 2, -6, -2);
    if (index.data(PickedRole).toBool()) {
        painter->drawText(QRect(row.left(), row.top(), 16, row.height()), Qt::AlignCenter,
                          QStringLiteral("\u2713"));
    }
    // The 22 pixels cover the 16 of the check mark plus a gap of 6. They are kept free on unpicked
    // rows too, so the texts line up.
    const QRect text(row.left() + 22, row.top(), row.width() - 22, row.height());
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    // Elided with the bold font's own metrics: bold text usually runs wider, and the plain metrics
    // would cut it too late.
    painter->drawText(
        QRect(text.left(), text.top(), text.width(), 17), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(bold).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    painter->setFont(option.font);
    painter->drawText(QRect(text.left(), text.top() + 17, text.width(), 17),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(index.data(SecondLineRole).toString(),
                                                    Qt::ElideRight, text.width()));
    painter->restore();
}

QSize StripSelectParticipantDelegate::sizeHint(const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const {
    // Only the width comes from the base class; paint relies on the fixed height.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

}  // namespace tarvo
