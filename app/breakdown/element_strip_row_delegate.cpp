// Painting the strip rows of the elements window.

#include "app/breakdown/element_strip_row_delegate.h"

#include "app/breakdown/tr.h"
#include "app/common/character_strip_row_text.h"
#include "app/notes_views/row_buttons.h"

#include <QCoreApplication>
#include <QPainter>

namespace tarvo {

// Paints, sizes and hit-tests strip rows with two buttons, and treats a row with an empty
// StripUUIDRole as a heading without buttons. Painting and hit test use the same rowButtonRect
// slots, 0 for open and 1 for remove, so the two must change together. Texts and colours are read
// from the index's roles, and nothing is kept between calls.
QString ElementStripRowDelegate::buttonAt(const QModelIndex& index, const QRect& rect,
                                          const QPoint& point) {
    if (index.data(StripUUIDRole).toString().isEmpty()) {
        return QString();
    }
    if (rowButtonRect(rect, 0, kButtonWidth).contains(point)) {
        return kOpen;
    }
    return rowButtonRect(rect, 1, kButtonWidth).contains(point) ? kRemove : QString();
}

QSize ElementStripRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    // A strip row paints its texts elided to the row's width, so nothing of it needs measuring:
    // only the headings widen the list.
    if (!index.data(StripUUIDRole).toString().isEmpty()) {
        // A fixed 64 by 43 pixels; the texts are fitted to the real width in paint.
        return {kButtonWidth + 12, kRowHeight};
    }
    return TextSizedRowDelegate::sizeHint(option, index);
}

void ElementStripRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    if (index.data(StripUUIDRole).toString().isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    // The fill leaves one pixel free all round, which keeps neighbouring strips apart. The border
    // is inset by one more because a 2-pixel pen straddles its outline and would otherwise spill
    // over the fill's edge.
    const QRect rect = option.rect.adjusted(1, 1, -1, -1);
    painter->fillRect(rect, index.data(FillRole).value<QColor>());
    QPen border(index.data(BorderRole).value<QColor>());
    border.setWidth(2);
    painter->setPen(border);
    painter->drawRect(rect.adjusted(1, 1, -1, -1));
    const QRect button = rowButtonRect(option.rect, 0, kButtonWidth);
    const QRect remove = rowButtonRect(option.rect, 1, kButtonWidth);
    // The text ends 6 pixels before the remove button, the leftmost of the two: it starts 6 in
    // from the fill and gives up 12 of the width.
    const QRect text(rect.left() + 6, rect.top() + 3, remove.left() - rect.left() - 12,
                     rect.height() - 6);
    // The date's caption and the date, in the text colour as the title and notes.
    const QString date = CharacterStripRowText::scheduledText(index.data(DateRole).toString());
    // Measured in the plain font, as the date is drawn in it. The 8 extra pixels keep the date off
    // the title, whose line is shortened by this width.
    const int dateWidth = option.fontMetrics.horizontalAdvance(date) + 8;
    painter->setPen(index.data(TextRole).value<QColor>());
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    const QRect firstLine(text.left(), text.top(), text.width() - dateWidth, text.height() / 2);
    // The title is elided with the metrics of the bold font, since bold text is usually wider than
    // option.fontMetrics would tell.
    painter->drawText(
        firstLine, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, firstLine.width()));
    // Back to the plain font before the date and the notes, which were measured with its metrics.
    painter->setFont(option.font);
    painter->drawText(QRect(text.right() - dateWidth, text.top(), dateWidth, text.height() / 2),
                      Qt::AlignRight | Qt::AlignVCenter, date);
    const QRect secondLine(text.left(), text.top() + text.height() / 2, text.width(),
                           text.height() - text.height() / 2);
    painter->drawText(secondLine, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(index.data(NotesRole).toString(),
                                                    Qt::ElideRight, secondLine.width()));
    // The buttons take the strip's fill as their background.
    const QColor fill = index.data(FillRole).value<QColor>();
    paintRowButton(painter, option, remove, breakdown::Tr::tr("Remove"), fill);
    paintRowButton(painter, option, button, breakdown::Tr::tr("Open"), fill);
    painter->restore();
}

}  // namespace tarvo
