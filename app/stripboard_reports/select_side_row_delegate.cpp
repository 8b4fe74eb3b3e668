#include "app/stripboard_reports/select_side_row_delegate.h"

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
    painter.drawChord(QRectF(size * 0.1, size * 0.52, size * 0.8, size * 0.9), 0, 180 * 16);
    return generic;
}

}  // namespace

QSize SelectSideRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

void SelectSideRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QImage photo = index.data(Qt::DecorationRole).value<QImage>();
    option->icon = QIcon(photo.isNull() ? genericPerson() : QPixmap::fromImage(photo));
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(kPortrait, kPortrait);
}

}  // namespace tarvo
