#include "app/calendar_views/calendar_day_pane_delegate.h"

#include <QPainter>

namespace tarvo {

void CalendarDayPaneDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant border = index.data(kBorderColorRole);
    if (!border.isValid()) {
        return;
    }
    painter->save();
    painter->setPen(QPen(border.value<QColor>(), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace tarvo
