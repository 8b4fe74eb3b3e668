/*
 * Fills a ScheduleRowLook from the model's roles, lets the stripboard's own painter draw it, and
 * then draws the check mark over the result. The button rectangles come from ScheduleRowDelegate
 * too, so this list has no button geometry of its own.
 */
#include "app/stripboards/styles/banner_list_row_delegate.h"

#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboards/styles/banner_list_model.h"

#include <QPainter>

namespace tarvo {

QRect BannerListRowDelegate::editButtonRect(const QRect& row) {
    return ScheduleRowDelegate::openStripButtonRect(row);
}

QRect BannerListRowDelegate::colorButtonRect(const QRect& row) {
    return ScheduleRowDelegate::colorButtonRect(row);
}

void BannerListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    ScheduleRowLook look;
    look.banner = true;
    look.openButton = true;
    look.colorButton = true;
    look.title = index.data(Qt::DisplayRole).toString();
    look.scheme.fill = index.data(Qt::BackgroundRole).value<QBrush>().color();
    look.scheme.text = index.data(Qt::ForegroundRole).value<QBrush>().color();
    look.scheme.border = index.data(BannerListModel::kBorderColorRole).value<QColor>();
    QStyleOptionViewItem unselected = option;
    // Cleared on a copy, so the row painter sees an unselected row while the original option still
    // tells below whether to draw the check.
    unselected.state &= ~QStyle::State_Selected;
    ScheduleRowDelegate::paintRow(*painter, unselected, look, ScheduledEntity::Kind::Strip);
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->save();
        painter->setPen(QPen(QColor(40, 40, 40), 2));
        // With left 0 and centre y 15 the box spans x 2 to 11 and y 10 to 19, and the check runs
        // (2,14), (5,19), (11,10).
        const QRect mark(option.rect.left() + 2, option.rect.center().y() - 5, 10, 10);
        painter->drawLine(mark.left(), mark.center().y(), mark.center().x() - 1, mark.bottom());
        painter->drawLine(mark.center().x() - 1, mark.bottom(), mark.right(), mark.top());
        painter->restore();
    }
}

}  // namespace tarvo
