/*
 * Draws row backgrounds from the model's heading flag and the view's selection state, and takes
 * row heights from the model.
 */
#include "app/production_reports/production_reports_row_delegate.h"

#include <QPainter>

namespace tarvo {

void ProductionReportsRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    const bool heading = index.data(kHeadingRole).toBool();
    // Selection is tested last, so a selected heading loses its grey band to the paler highlight;
    // a model without the heading role gives white rows.
    QColor fill = heading ? QColor(232, 232, 232) : QColor(Qt::white);
    if (option.state & QStyle::State_Selected) {
        fill = option.palette.color(QPalette::Highlight).lighter(160);
    }
    painter->fillRect(option.rect, fill);
    painter->setPen(QColor(210, 210, 210));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
}

QSize ProductionReportsRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    const QVariant size = index.data(Qt::SizeHintRole);
    return size.isValid() ? size.toSize() : QStyledItemDelegate::sizeHint(option, index);
}

}  // namespace tarvo
