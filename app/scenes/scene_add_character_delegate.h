// The row of the "Select Characters" sheet: a check mark on a chosen character, "<number> -
// <name>", and how the character will be in the scene (every candidate comes as Non-Speaking).

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the roles of SceneCharactersModel.
class SceneAddCharacterDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 22;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
