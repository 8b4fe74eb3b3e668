// The rows of the characters list and of the merge picker: episode headings, the pale cyan band
// of a character type with its add button, and a character with its number and name, gender,
// actor (with an open button), scene and dialogue counts and an open button. The delegate only
// paints; RowButtonClicks reports the clicks on its buttons by their names.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the roles of CharactersModel.
class CharacterRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kAddCharacterButton[] = "addCharacter";
    static constexpr char kOpenCharacterButton[] = "openCharacter";
    static constexpr char kOpenActorButton[] = "openActor";

    explicit CharacterRowDelegate(QObject* parent = nullptr, bool showButtons = true)
        : QStyledItemDelegate(parent), m_showButtons(showButtons) {}

    // The name of the button of a row under the point, "" for none.
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_showButtons = true;
};

}  // namespace tarvo
