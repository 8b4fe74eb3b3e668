// The row of a scene's character list: the character's number and name, the actor who plays it,
// how it is in the scene (chosen in a combo box by the file owner; the model refuses anyone
// else), and a button that opens the character.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads and writes the roles of SceneCharactersModel.
class SceneCharacterDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kOpenButton[] = "openCharacter";
    static constexpr int kRowHeight = 26;

    using QStyledItemDelegate::QStyledItemDelegate;

    static QString buttonAt(const QRect& row, const QPoint& point);
    // Where the in-scene type stands in a row (its combo box when edited).
    static QRect typeRect(const QRect& row);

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
