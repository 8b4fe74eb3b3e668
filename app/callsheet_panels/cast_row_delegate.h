// Paints the cast pane's rows by kind (a group row across the table, the others cell by cell) and
// gives the two list columns their combo boxes: the ready-time types and the report/pick-up
// points. It stores nothing: the chosen entry or typed text goes to the model.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

class CastRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 30;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

}  // namespace tarvo
