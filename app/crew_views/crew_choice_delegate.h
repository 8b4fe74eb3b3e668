// The department and title cells of the crew selection: painted as a drop-down box showing the
// choice made (empty until one is), greyed while the cell can't be chosen in, and edited in a
// drop-down of the choices the model offers for the cell. A choice is handed to the model as soon
// as it is made.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. The model gives a cell's choices in CrewSelectionModel's choice roles and
// takes the chosen key through its edit role.
class CrewChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

}  // namespace tarvo
