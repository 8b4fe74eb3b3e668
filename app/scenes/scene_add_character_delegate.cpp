// Drawing a row of the "Select Characters" sheet.

#include "app/scenes/scene_add_character_delegate.h"

#include "app/scenes/scene_characters_model.h"

#include <QPainter>

namespace tarvo {

// Draws the whole row itself from the model's roles, without the base class's painting, in three
// columns: mark, name and type. The type is measured first and the name gets the width that
// remains, shortened with an ellipsis when it is too long.
void SceneAddCharacterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    // The view paints its rows with one painter, so the pen set here must not carry over to the
    // next row.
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
    const QFontMetrics metrics = painter->fontMetrics();
    const QString type = index.data(SceneCharactersModel::InSceneTypeTextRole).toString();
    const int typeWidth = metrics.horizontalAdvance(type) + 8;
    const int nameLeft = row.left() + 20;
    // For a row from 0 to 459 and a type 80 wide, the inset row runs from 6 to 453, the name
    // starts at 26 and gets 453 - 88 - 4 - 26 = 335.
    const int nameWidth = row.right() - typeWidth - 4 - nameLeft;
    painter->drawText(
        QRect(nameLeft, row.top(), nameWidth, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(index.data(SceneCharactersModel::NumberNameRole).toString(),
                           Qt::ElideRight, nameWidth));
    painter->drawText(QRect(row.right() - typeWidth, row.top(), typeWidth, row.height()),
                      Qt::AlignRight | Qt::AlignVCenter, type);
    painter->restore();
}

QSize SceneAddCharacterDelegate::sizeHint(const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

}  // namespace tarvo
