// Drawing and editing a scene's character row.

#include "app/scenes/scene_character_delegate.h"

#include "app/notes_views/row_buttons.h"
#include "app/scenes/scene_characters_model.h"
#include "app/scenes/tr.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace tarvo {

QString SceneCharacterDelegate::buttonAt(const QRect& row, const QPoint& point) {
    return rowButtonRect(row, 0).contains(point) ? QString::fromLatin1(kOpenButton) : QString();
}

QRect SceneCharacterDelegate::typeRect(const QRect& row) {
    // A narrow list keeps room for the number and the name.
    const int width = std::clamp(row.width() / 4, 60, 120);
    const QRect button = rowButtonRect(row, 0);
    return QRect(button.left() - 4 - width, row.top() + 2, width, row.height() - 4);
}

void SceneCharacterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    painter->save();
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(option.palette.highlightedText().color());
    } else {
        painter->setPen(option.palette.text().color());
    }
    const QRect type = typeRect(option.rect);
    const QRect text(option.rect.left() + 6, option.rect.top(),
                     type.left() - option.rect.left() - 10, option.rect.height());
    const int numberWidth = 40;
    painter->drawText(QRect(text.left(), text.top(), numberWidth, text.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(SceneCharactersModel::CharacterNumberRole).toString());
    // The name takes the whole width when no actor plays the character.
    const bool hasActor = !index.data(SceneCharactersModel::ActorNameRole).toString().isEmpty();
    const int nameWidth = text.width() - numberWidth;
    const QRect name(text.left() + numberWidth, text.top(), hasActor ? nameWidth / 2 : nameWidth,
                     text.height());
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(
                          index.data(SceneCharactersModel::CharacterNameRole).toString(),
                          Qt::ElideRight, name.width()));
    const QRect actor(name.right() + 4, text.top(), text.right() - name.right() - 4, text.height());
    painter->drawText(actor, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(
                          index.data(SceneCharactersModel::ActorNameRole).toString(),
                          Qt::ElideRight, actor.width()));
    painter->drawText(type, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(SceneCharactersModel::InSceneTypeTextRole).toString());
    paintRowButton(painter, option, rowButtonRect(option.rect, 0), scenes::Tr::tr("Open"));
    painter->restore();
}

QSize SceneCharacterDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

QWidget* SceneCharacterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    Q_UNUSED(option);
    Q_UNUSED(index);
    auto* combo = new QComboBox(parent);
    for (qint64 type = 1; type <= 3; ++type) {
        combo->addItem(SceneCharactersModel::inSceneTypeText(type));
    }
    // The choice is stored as soon as it is made.
    connect(combo, &QComboBox::activated, this, [this, combo] {
        auto* self = const_cast<SceneCharacterDelegate*>(this);
        Q_EMIT self->commitData(combo);
        Q_EMIT self->closeEditor(combo);
    });
    return combo;
}

void SceneCharacterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = static_cast<QComboBox*>(editor);
    const qint64 type = index.data(SceneCharactersModel::InSceneTypeRole).toLongLong();
    combo->setCurrentIndex(type >= 1 ? static_cast<int>(type - 1) : -1);
}

void SceneCharacterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const {
    auto* combo = static_cast<QComboBox*>(editor);
    if (combo->currentIndex() >= 0) {
        model->setData(index, combo->currentIndex() + 1, Qt::EditRole);
    }
}

void SceneCharacterDelegate::updateEditorGeometry(QWidget* editor,
                                                  const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const {
    Q_UNUSED(index);
    editor->setGeometry(typeRect(option.rect));
}

}  // namespace tarvo
