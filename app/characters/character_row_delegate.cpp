// Drawing the rows of the characters list.

#include "app/characters/character_row_delegate.h"

#include "app/characters/characters_model.h"
#include "app/characters/tr.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/named_colors.h"

#include <QCoreApplication>
#include <QPainter>

namespace tarvo {

namespace {

using CharacterKind = CharactersModel::Kind;

using characters::Tr;

// The kind travels through the model as an int. An index that has no value for KindRole reads as 0
// and is treated as the kind with that value.
CharacterKind kindOf(const QModelIndex& index) {
    return static_cast<CharacterKind>(index.data(CharactersModel::KindRole).toInt());
}

// The actor's open button stands left of the row's own open button.
QRect actorButtonRect(const QRect& row) {
    // Painting and hit testing both take the rectangle from here, so the clickable area stays the
    // drawn one.
    return rowButtonRect(row, 1, 54);
}

}  // namespace

// Works by testing the same rectangles that paint() draws, so a changed slot or width (24 for the
// add button) has to change in both places. Being static, it does not see m_showButtons and names
// a button even for a delegate that draws none.
QString CharacterRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                       const QPoint& point) {
    switch (kindOf(index)) {
        case CharacterKind::Type:
            return index.data(CharactersModel::AddButtonRole).toBool() &&
                           rowButtonRect(row, 0, 24).contains(point)
                       ? QString::fromLatin1(kAddCharacterButton)
                       : QString();
        case CharacterKind::Character:
            if (rowButtonRect(row, 0).contains(point)) {
                return QString::fromLatin1(kOpenCharacterButton);
            }
            // The actor button exists only on rows with an actor's name, the condition paint()
            // uses too; without one a click in its place counts as a click on the plain row.
            if (!index.data(CharactersModel::ActorRole).toString().isEmpty() &&
                actorButtonRect(row).contains(point)) {
                return QString::fromLatin1(kOpenActorButton);
            }
            return QString();
        case CharacterKind::Episode:
            break;
    }
    return QString();
}

void CharacterRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // The view hands the same painter to row after row, so the font and pen set below must be
    // undone by the restore() at the end; each case therefore leaves by break, not by return.
    painter->save();
    const QRect area = option.rect.adjusted(6, 0, -6, 0);
    QFont bold = option.font;
    bold.setBold(true);
    switch (kindOf(index)) {
        case CharacterKind::Episode: {
            painter->fillRect(option.rect, QColor(230, 230, 230));
            painter->setFont(bold);
            painter->setPen(Qt::black);
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
            break;
        }
        case CharacterKind::Type: {
            painter->fillRect(option.rect, NamedColors::cyanColor());
            painter->setFont(bold);
            painter->setPen(Qt::black);
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
            if (m_showButtons && index.data(CharactersModel::AddButtonRole).toBool()) {
                // The painter still carries the heading's bold font here, so the normal one is put
                // back before the button is painted.
                painter->setFont(option.font);
                paintRowButton(painter, option, rowButtonRect(option.rect, 0, 24),
                               QStringLiteral("+"));
            }
            break;
        }
        case CharacterKind::Character: {
            const bool selected = option.state.testFlag(QStyle::State_Selected);
            if (selected) {
                painter->fillRect(option.rect, option.palette.highlight());
            }
            const QColor text =
                selected ? option.palette.highlightedText().color() : QColor(Qt::black);
            // Both text lines give up 120 pixels at the right for the buttons, with or without an
            // actor, so names are cut at the same place in all rows. In a row 400 wide the area is
            // 388 and the texts get 268; without buttons they get all 388.
            const int buttons = m_showButtons ? 120 : 0;
            // The two lines share the row's height with a margin of 2 at top and bottom: at the 40
            // of sizeHint() the upper one covers 2 to 20 and the lower one 20 to 38.
            const QRect top(area.left(), area.top() + 2, area.width() - buttons,
                            area.height() / 2 - 2);
            const QRect bottom(area.left(), area.top() + area.height() / 2, area.width() - buttons,
                               area.height() / 2 - 2);
            painter->setFont(bold);
            painter->setPen(text);
            // The metrics come from the painter after the bold font was set; measured with the
            // normal font, a bold name could run past its width.
            painter->drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                              painter->fontMetrics().elidedText(index.data().toString(),
                                                                Qt::ElideRight, top.width()));
            painter->setFont(option.font);
            QString details = index.data(CharactersModel::GenderRole).toString();
            const QString actor = index.data(CharactersModel::ActorRole).toString();
            if (!actor.isEmpty()) {
                // arg() binds before +=, so it fills only the translated part and a percent sign
                // in the gender text is left alone. A full line reads "Female   Actor: Ann
                // Scenes: 3   Dialogue: 12".
                details += QStringLiteral("   ") + Tr::tr("Actor: %1").arg(actor);
            }
            const qint64 scenes = index.data(CharactersModel::ScenesRole).toLongLong();
            // A negative scene count drops both counts from the line, while 0 is a real count and
            // is shown.
            if (scenes >= 0) {
                details += QStringLiteral("   ") +
                           Tr::tr("Scenes: %1   Dialogue: %2")
                               .arg(scenes)
                               .arg(index.data(CharactersModel::DialogueRole).toLongLong());
            }
            painter->drawText(
                bottom, Qt::AlignLeft | Qt::AlignVCenter,
                painter->fontMetrics().elidedText(details, Qt::ElideRight, bottom.width()));
            if (m_showButtons) {
                paintRowButton(painter, option, rowButtonRect(option.rect, 0), Tr::tr("Open"));
                if (!actor.isEmpty()) {
                    paintRowButton(painter, option, actorButtonRect(option.rect), Tr::tr("Actor"));
                }
            }
            break;
        }
    }
    painter->restore();
}

QSize CharacterRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    // The row is as wide as the list: its texts are elided and its buttons stand at the right
    // edge, so a long name never pushes them out of sight.
    const int width = 0;
    Q_UNUSED(option);
    switch (kindOf(index)) {
        case CharacterKind::Episode:
            return QSize(width, 24);
        case CharacterKind::Type:
            return QSize(width, 26);
        case CharacterKind::Character:
            break;
    }
    // Character rows leave the switch to get here and take the tallest height, which paint()
    // halves for its two text lines.
    return QSize(width, 40);
}

}  // namespace tarvo
