#include "app/crew_views/add_to_strips_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace tarvo {

void AddToStripsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem titled = option;
    initStyleOption(&titled, index);
    const QWidget* widget = titled.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The cell and its box without the title, in the view's colours.
    QStyleOptionViewItem box = titled;
    box.text.clear();
    box.palette.setBrush(QPalette::Text, option.palette.brush(QPalette::Text));
    style->drawControl(QStyle::CE_ItemViewItem, &box, painter, widget);
    // Then the title where the style puts it, in the model's colour, selected or not: the title
    // belongs to the box, which a selection of its cell does not recolour.
    QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &titled, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    place.adjust(margin, 0, -margin, 0);
    const QPalette::ColorGroup group =
        titled.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(titled.font);
    painter->setPen(titled.palette.color(group, QPalette::Text));
    painter->drawText(
        place, int(titled.displayAlignment),
        titled.fontMetrics.elidedText(titled.text, titled.textElideMode, place.width()));
    painter->restore();
}

}  // namespace tarvo
