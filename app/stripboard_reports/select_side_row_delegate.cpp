/*
 * Draws group headings by hand and leaves people's rows to QStyledItemDelegate, which calls
 * initStyleOption for painting and for sizing and so picks up the portrait set there. The model's
 * IsGroupRole decides the branch in paint and the height in sizeHint.
 */
#include "app/stripboard_reports/select_side_row_delegate.h"

#include "app/callsheet_panels/select_side_rows_model.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace tarvo {

namespace {

// The generic person: a head and shoulders in grey.
QPixmap genericPerson() {
    const int size = SelectSideRowDelegate::kPortrait;
    QPixmap generic(size, size);
    generic.fill(Qt::transparent);
    QPainter painter(&generic);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 150, 150));
    painter.drawEllipse(QRectF(size * 0.3, size * 0.08, size * 0.4, size * 0.4));
    // Angles count in sixteenths of a degree, so this is the upper half of an ellipse. At size 24
    // its box runs from y 12.48 to 34.08, past the pixmap, but the flat edge lies at 23.28, just
    // inside.
    painter.drawChord(QRectF(size * 0.1, size * 0.52, size * 0.8, size * 0.9), 0, 180 * 16);
    return generic;
}

}  // namespace

void SelectSideRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    if (!index.data(SelectSideRowsModel::IsGroupRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->fillRect(option.rect, option.palette.alternateBase());
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(option.rect.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize SelectSideRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const bool group = index.data(SelectSideRowsModel::IsGroupRole).toBool();
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(),
                 group ? kGroupRowHeight : kRowHeight);
}

void SelectSideRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const {
    // The base call comes first because it sets the icon and decoration size from the photo
    // itself, which the lines below replace.
    QStyledItemDelegate::initStyleOption(option, index);
    const QImage photo = index.data(Qt::DecorationRole).value<QImage>();
    option->icon = QIcon(photo.isNull() ? genericPerson() : QPixmap::fromImage(photo));
    // The base sets this flag when the model supplies a picture; without it here the generic
    // person would not be drawn.
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(kPortrait, kPortrait);
}

}  // namespace tarvo
