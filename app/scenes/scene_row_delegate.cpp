// Drawing a row of the scenes list.

#include "app/scenes/scene_row_delegate.h"

#include "app/scenes/scenes_list_model.h"

#include <QPainter>

namespace tarvo {

void SceneRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (selected) {
        painter->fillRect(option.rect, option.palette.highlight());
    } else if (index.data(ScenesListModel::OmittedRole).toBool()) {
        painter->fillRect(option.rect, QColor(255, 165, 0));
    }
    const QColor text = selected ? option.palette.highlightedText().color() : QColor(Qt::black);
    const QRect area = option.rect.adjusted(6, 2, -6, -2);
    const int numberWidth = 64;
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(index.data(ScenesListModel::MatchedRole).toBool() && !selected ? QColor(Qt::red)
                                                                                   : text);
    const QRect number(area.left(), area.top(), numberWidth, area.height() / 2);
    painter->drawText(
        number, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, number.width()));
    painter->setFont(option.font);
    painter->setPen(text);
    const QRect heading(area.left() + numberWidth, area.top(), area.width() - numberWidth,
                        area.height() / 2);
    painter->drawText(
        heading, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(ScenesListModel::HeadingRole).toString(),
                                          Qt::ElideRight, heading.width()));
    painter->setPen(index.data(ScenesListModel::LatestRevisionRole).toBool() && !selected
                        ? QColor(Qt::red)
                        : text);
    const QRect revision(area.left() + numberWidth, area.top() + area.height() / 2,
                         area.width() - numberWidth, area.height() - area.height() / 2);
    painter->drawText(
        revision, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(ScenesListModel::RevisionRole).toString(),
                                          Qt::ElideRight, revision.width()));
    painter->restore();
}

QSize SceneRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 38);
}

}  // namespace tarvo
