// The row of a scene's character list: the character's number and name and the actor who plays
// it, under them how it is in the scene (chosen in a combo box by the file owner; the model
// refuses anyone else), and a button that opens the character. Two lines, so a narrow list keeps
// room for the name. The type's text is read at every paint, so it follows a change at once: it
// and its combo box are one control here, and a text kept from when the row was filled would
// show a type the character no longer has in the scene.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads and writes the roles of SceneCharactersModel.
class SceneCharacterDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kOpenButton[] = "openCharacter";
    static constexpr int kRowHeight = 40;  // the least height of a row

    using QStyledItemDelegate::QStyledItemDelegate;

    static QString buttonAt(const QRect& row, const QPoint& point);
    // Where the in-scene type stands in a row drawn in `font` (its combo box when edited).
    static QRect typeRect(const QRect& row, const QFont& font);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

}  // namespace tarvo
