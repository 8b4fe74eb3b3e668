// Drawing a scene's strip row.

#include "app/scenes/scene_strip_delegate.h"

#include "app/notes_views/row_buttons.h"
#include "app/scenes/scene_strips_model.h"
#include "app/scenes/tr.h"

#include <QCoreApplication>
#include <QPainter>

namespace tarvo {

namespace {

using scenes::Tr;

}  // namespace

QString SceneStripDelegate::buttonAt(const QRect& row, const QPoint& point) {
    if (rowButtonRect(row, 0).contains(point)) {
        return QString::fromLatin1(kLinkButton);
    }
    if (rowButtonRect(row, 1).contains(point)) {
        return QString::fromLatin1(kOpenButton);
    }
    return QString();
}

void SceneStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor fill =
        selected ? QColor(Qt::red) : index.data(SceneStripsModel::FillColorRole).value<QColor>();
    const QColor border =
        selected ? QColor(Qt::red) : index.data(SceneStripsModel::BorderColorRole).value<QColor>();
    const QColor text =
        selected ? QColor(Qt::white) : index.data(SceneStripsModel::TextColorRole).value<QColor>();
    const QRect box = option.rect.adjusted(2, 2, -3, -2);
    painter->setPen(QPen(border, 2));
    painter->setBrush(fill);
    painter->drawRect(box);

    QRect lines = box.adjusted(6, 2, -2 * (44 + 4) - 6, -2);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setPen(text);
    painter->setFont(bold);
    const int half = lines.height() / 2;
    const QRect top(lines.left(), lines.top(), lines.width() / 2, half);
    painter->drawText(
        top, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, top.width()));
    painter->setFont(option.font);
    const QRect description(top.right() + 6, lines.top(), lines.width() / 2 - 6, half);
    painter->drawText(
        description, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(SceneStripsModel::DescriptionRole).toString(),
                                          Qt::ElideRight, description.width()));
    const QString facts = Tr::tr("Phase: %1   Completed: %2   Location: %3   Scheduled: %4")
                              .arg(index.data(SceneStripsModel::PhaseRole).toString(),
                                   index.data(SceneStripsModel::CompletedDateRole).toString(),
                                   index.data(SceneStripsModel::LocationRole).toString(),
                                   index.data(SceneStripsModel::ScheduledDateRole).toString());
    const QRect bottom(lines.left(), lines.top() + half, lines.width(), lines.height() - half);
    painter->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(facts, Qt::ElideRight, bottom.width()));
    paintRowButton(painter, option, rowButtonRect(option.rect, 1), Tr::tr("Open"));
    paintRowButton(painter, option, rowButtonRect(option.rect, 0), Tr::tr("Link"));
    painter->restore();
}

QSize SceneStripDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

}  // namespace tarvo
