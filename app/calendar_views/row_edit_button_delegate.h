// Paints the last column of the calendar editor's tables: the cell as usual and the row's edit
// button in it. The table hides the column from a user who may not edit its rows.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only; paints only.
class RowEditButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kEditButton[] = "edit";

    using QStyledItemDelegate::QStyledItemDelegate;

    // The edit button of the row in its cell `cell`.
    static QRect editButtonRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
