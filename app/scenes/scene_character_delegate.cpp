// Drawing and editing a scene's character row.

#include "app/scenes/scene_character_delegate.h"

#include "app/notes_views/row_buttons.h"
#include "app/scenes/scene_characters_model.h"
#include "app/scenes/tr.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tarvo {

// Draws a two-line row with a button at its right end and edits the second line through a combo
// box. Hit testing, painting and editor placement all start from rowButtonRect, so a click, the
// drawn button and the texts beside it agree on one geometry. An edit runs from createEditor,
// which fills the combo box, through setEditorData, which selects the stored type, to the user's
// pick, which emits commitData and then closeEditor. The view answers commitData by calling
// setModelData, which hands the type to the model. The delegate keeps no state about rows: each
// call works from its option and index.
QString SceneCharacterDelegate::buttonAt(const QRect& row, const QPoint& point) {
    return rowButtonRect(row, 0).contains(point) ? QString::fromLatin1(kOpenButton) : QString();
}

namespace {

constexpr int kInset = 6;

// The room of the row's texts, left of its button: the number, then the name and the actor on the
// first line, how the character is in the scene on the second.
QRect textsRect(const QRect& row) {
    // The width stops 4 pixels short of the button. With row.left() 0 and the button at 240 it is
    // 240 - 4 - 0 - 6 = 230, so the texts cover pixels 6 to 235.
    const QRect button = rowButtonRect(row, 0);
    return QRect(row.left() + kInset, row.top() + 2, button.left() - 4 - row.left() - kInset,
                 row.height() - 4);
}

int numberWidth(const QFontMetrics& metrics) {
    // The column depends on the font alone, not on the row's own number, so names start at the
    // same x in rows of one font.
    return metrics.horizontalAdvance(QStringLiteral("000")) + 8;
}

}  // namespace

QRect SceneCharacterDelegate::typeRect(const QRect& row, const QFont& font) {
    const QFontMetrics metrics(font);
    const QRect texts = textsRect(row);
    // The type starts under the name, past the number column.
    const int left = texts.left() + numberWidth(metrics);
    // QRect::right() is the last pixel inside, hence the + 1. The lower half takes the odd pixel:
    // a text height of 37 gives 18 to the first line and 19 to this one, matching the height / 2
    // in paint.
    return QRect(left, texts.top() + texts.height() / 2, texts.right() + 1 - left,
                 texts.height() - texts.height() / 2);
}

void SceneCharacterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The pen set below must not leak into whatever is painted next with the same painter, so the
    // restore at the end has to stay paired with this.
    painter->save();
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(option.palette.highlightedText().color());
    } else {
        painter->setPen(option.palette.text().color());
    }
    const QFontMetrics metrics(option.font);
    const QRect texts = textsRect(option.rect);
    const int number = numberWidth(metrics);
    const QRect firstLine(texts.left(), texts.top(), texts.width(), texts.height() / 2);
    painter->drawText(QRect(firstLine.left(), firstLine.top(), number, firstLine.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(SceneCharactersModel::CharacterNumberRole).toString());
    // The name takes the whole line when no actor plays the character.
    const QString actorName = index.data(SceneCharactersModel::ActorNameRole).toString();
    // With a line of 230 and a number column of 30, 200 pixels remain: all for the name, or 100
    // when an actor shares the line.
    const int nameWidth = firstLine.width() - number;
    const QRect name(firstLine.left() + number, firstLine.top(),
                     actorName.isEmpty() ? nameWidth : nameWidth / 2, firstLine.height());
    painter->drawText(
        name, Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(index.data(SceneCharactersModel::CharacterNameRole).toString(),
                           Qt::ElideRight, name.width()));
    // Without an actor, name.right() equals firstLine.right(), so this width is -4; that does no
    // harm, as the actor's text is then empty.
    const QRect actor(name.right() + 4, firstLine.top(), firstLine.right() - name.right() - 4,
                      firstLine.height());
    painter->drawText(actor, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(actorName, Qt::ElideRight, actor.width()));
    // updateEditorGeometry uses the same rectangle, so an open combo box covers exactly this text.
    painter->drawText(typeRect(option.rect, option.font), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(SceneCharactersModel::InSceneTypeTextRole).toString());
    paintRowButton(painter, option, rowButtonRect(option.rect, 0), scenes::Tr::tr("Open"));
    painter->restore();
}

QSize SceneCharacterDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    // The height grows with the font once two lines need more than kRowHeight: a font height of 20
    // gives 48, one of 14 gives 36 and so stays at 40. Of the 8 extra pixels, textsRect takes 4 as
    // margins.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(),
                 std::max(kRowHeight, 2 * QFontMetrics(option.font).height() + 8));
}

QWidget* SceneCharacterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    Q_UNUSED(option);
    Q_UNUSED(index);
    auto* combo = new QComboBox(parent);
    // Item i stands for type i + 1. setEditorData and setModelData convert by that offset, so the
    // order of the items must not change.
    for (qint64 type = 1; type <= 3; ++type) {
        combo->addItem(SceneCharactersModel::inSceneTypeText(type));
    }
    // The choice is stored as soon as it is made.
    connect(combo, &QComboBox::activated, this, [this, combo] {
        // In this const method `this` points to a const object, while the signals are non-const
        // members.
        auto* self = const_cast<SceneCharacterDelegate*>(this);
        // The commit comes first, while the combo box still exists to be read by setModelData.
        Q_EMIT self->commitData(combo);
        Q_EMIT self->closeEditor(combo);
    });
    return combo;
}

void SceneCharacterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = static_cast<QComboBox*>(editor);
    const qint64 type = index.data(SceneCharactersModel::InSceneTypeRole).toLongLong();
    // Type 3 selects item 2. An unset type, 0, selects nothing instead of passing for the first
    // choice.
    combo->setCurrentIndex(type >= 1 ? static_cast<int>(type - 1) : -1);
}

void SceneCharacterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const {
    auto* combo = static_cast<QComboBox*>(editor);
    // With nothing selected the model is left alone, so closing an editor on an unset type does
    // not store one.
    if (combo->currentIndex() >= 0) {
        model->setData(index, combo->currentIndex() + 1, Qt::EditRole);
    }
}

void SceneCharacterDelegate::updateEditorGeometry(QWidget* editor,
                                                  const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const {
    Q_UNUSED(index);
    editor->setGeometry(typeRect(option.rect, option.font));
}

}  // namespace tarvo
