// Drawing a row of the "Select Characters" sheet.

#include "app/scenes/scene_add_character_delegate.h"

#include "app/scenes/scene_characters_model.h"

#include <QPainter>

namespace tarvo {

void SceneAddCharacterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    painter->save();
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(option.palette.highlightedText().color());
    } else {
        painter->setPen(option.palette.text().color());
    }
    const QRect row = option.rect.adjusted(6, 0, -6, 0);
    if (index.data(SceneCharactersModel::ChosenRole).toBool()) {
        painter->drawText(QRect(row.left(), row.top(), 16, row.height()), Qt::AlignCenter,
                          QStringLiteral("\u2713"));
    }
    const int numberLeft = row.left() + 20;
    painter->drawText(QRect(numberLeft, row.top(), 40, row.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(SceneCharactersModel::CharacterNumberRole).toString());
    const int nameLeft = numberLeft + 44;
    const int nameWidth = (row.right() - nameLeft) / 2;
    const QFontMetrics metrics = painter->fontMetrics();
    painter->drawText(
        QRect(nameLeft, row.top(), nameWidth, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(index.data(SceneCharactersModel::CharacterNameRole).toString(),
                           Qt::ElideRight, nameWidth));
    const int actorLeft = nameLeft + nameWidth + 4;
    painter->drawText(QRect(actorLeft, row.top(), row.right() - actorLeft, row.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data(SceneCharactersModel::ActorNameRole).toString(),
                                         Qt::ElideRight, row.right() - actorLeft));
    painter->restore();
}

QSize SceneAddCharacterDelegate::sizeHint(const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

}  // namespace tarvo
