/*
 * Paints the log's headings and two-line entries and turns clicks on an entry's box into setData
 * calls. paint() and editorEvent() both take the box from checkBoxRect(), so the clickable area
 * matches the drawn one. The tick itself lives in the model: a click asks for the opposite state,
 * and the redraw follows from the model's dataChanged.
 */
#include "app/stripboard_reports/sides_log_row_delegate.h"

#include "app/stripboard_reports/sides_log_model.h"
#include "app/stripboard_reports/tr.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

constexpr int kBox = 14;

}  // namespace

// Leaves room for the label to the right of the box. For a row at 0, 0 of 300 by 36 pixels,
// right() is 299, so the box starts at x 215 and y 11 and ends at x 228.
QRect SidesLogRowDelegate::checkBoxRect(const QRect& row) {
    return QRect(row.right() - kBox - 70, row.top() + (row.height() - kBox) / 2, kBox, kBox);
}

void SidesLogRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    painter->save();
    const QRect row = option.rect;
    if (index.data(SidesLogModel::IsHeadingRole).toBool()) {
        painter->fillRect(row, option.palette.alternateBase());
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(row.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(row, option.palette.highlight());
    }
    QFont small = option.font;
    // Two points smaller but at least 6: 13 becomes 11 and 7 becomes 6. A font sized in pixels
    // reports -1 and also gets 6.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() - 2.0));
    painter->setFont(small);
    painter->setPen(option.palette.color(
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const int half = row.height() / 2;
    // In a row 300 pixels wide the texts end at x 205, ten pixels before the box.
    const QRect texts = row.adjusted(6, 0, -(kBox + 80), 0);
    const QRect top(texts.left(), row.top(), texts.width(), half);
    // The lower line takes the odd pixel: a height of 35 splits into 17 and 18.
    const QRect bottom(texts.left(), row.top() + half, texts.width(), row.height() - half);
    painter->drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->drawText(top, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(SidesLogModel::ViaRole).toString());
    painter->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(SidesLogModel::GeneratedByRole).toString());
    painter->drawText(bottom, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(SidesLogModel::GeneratedDateTimeRole).toString());
    const QVariant state = index.data(Qt::CheckStateRole);
    if (state.isValid()) {
        QStyleOptionButton box;
        box.rect = checkBoxRect(row);
        box.state = (state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        // For a user who may not tick, the box is drawn disabled but still shows its state.
        if (index.flags() & Qt::ItemIsUserCheckable) {
            box.state |= QStyle::State_Enabled;
        }
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
        // In the same 300 pixel row the label runs from x 232 to 297, just short of the right
        // edge.
        painter->drawText(QRect(box.rect.right() + 4, row.top(), 66, row.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, Tr::tr("Returned"));
    }
    painter->restore();
}

QSize SidesLogRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return QSize(option.rect.width(),
                 index.data(SidesLogModel::IsHeadingRole).toBool() ? kHeadingHeight : kEntryHeight);
}

bool SidesLogRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    // Acting on the release alone gives one toggle per click. The base class is not called, so its
    // own check box handling, which goes by the style's box position, does not come into play.
    if (event->type() != QEvent::MouseButtonRelease || !(index.flags() & Qt::ItemIsUserCheckable)) {
        return false;
    }
    const auto* click = static_cast<QMouseEvent*>(event);
    if (!checkBoxRect(option.rect).contains(click->position().toPoint())) {
        return false;
    }
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace tarvo
