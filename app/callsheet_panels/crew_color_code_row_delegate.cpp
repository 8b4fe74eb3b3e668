// The crew colour code row's painting.

#include "app/callsheet_panels/crew_color_code_row_delegate.h"

#include "app/notes_views/row_buttons.h"
#include "brannock/views/color_text.h"

#include <QPainter>

namespace tarvo {

namespace {

// Paints a row as two colour squares, a title and an Edit button, and tells which button lies
// under a point. Painting and hit testing take the button's place from the same rowButtonRect
// call, so what is drawn and what answers a click agree. The squares' places come from swatchRect,
// which the title's rectangle is also measured from.
constexpr int kSwatchSize = 16;
constexpr int kMargin = 6;

}  // namespace

QColor CrewColorCodeRowDelegate::swatchColor(const QString& colorText) {
    return colorText.isEmpty() ? QColor(Qt::white) : brannock::colorFromColorString(colorText);
}

QRect CrewColorCodeRowDelegate::swatchRect(const QRect& row, int swatch) {
    // Swatch 0 starts 6 pixels from the row's left edge and swatch 1 at 6 + 22 = 28.
    return {row.left() + kMargin + swatch * (kSwatchSize + kMargin),
            row.center().y() - kSwatchSize / 2, kSwatchSize, kSwatchSize};
}

QString CrewColorCodeRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                           const QPoint& point) {
    return index.isValid() && rowButtonRect(row, 0).contains(point)
               ? QString::fromLatin1(kEditButton)
               : QString();
}

void CrewColorCodeRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    painter->save();
    if (option.state & QStyle::State_Selected) {
        paintRowSelection(painter, option);
    } else {
        painter->setPen(option.palette.color(QPalette::Text));
    }
    // Kept because the swatch borders change the pen before the title is drawn.
    const QPen textPen = painter->pen();
    const int roles[2] = {FillColorRole, TextColorRole};
    for (int swatch = 0; swatch < 2; ++swatch) {
        const QRect rect = swatchRect(option.rect, swatch);
        painter->fillRect(rect, swatchColor(index.data(roles[swatch]).toString()));
        painter->setPen(QPen(Qt::black, 1.0));
        // A 1-pixel outline reaches one pixel past the rectangle's width and height, so it is
        // shrunk to stay on the swatch.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->setPen(textPen);
    // The title keeps 6 pixels free on both sides, hence twice the margin off the width.
    const QRect text(
        swatchRect(option.rect, 1).right() + kMargin, option.rect.top(),
        rowButtonRect(option.rect, 0).left() - swatchRect(option.rect, 1).right() - 2 * kMargin,
        option.rect.height());
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
    paintRowButton(painter, option, rowButtonRect(option.rect, 0), tr("Edit"));
    painter->restore();
}

QSize CrewColorCodeRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kRowHeight);
    return size;
}

}  // namespace tarvo
