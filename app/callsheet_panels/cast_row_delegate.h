// Paints the cast pane's rows by kind (a group row across the table, the others cell by cell) and
// gives the two list columns their combo boxes: the ready-time types and the report/pick-up
// points; an actor row without a transport line shows an add button ("Add Car"), and one whose
// actor shares data a "Notify" button left of it, which RowButtonClicks reports as
// kAddTransportationButton and kNotifyButton. It stores nothing: the chosen entry or typed text
// goes to the model.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

class CastRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 30;
    static constexpr char kAddTransportationButton[] = "addTransportation";
    static constexpr char kNotifyButton[] = "notifyActor";

    using QStyledItemDelegate::QStyledItemDelegate;

    // The add button of a row under the point, else "".
    static QString buttonAt(const QModelIndex& index, const QRect& cell, const QPoint& point);
    static QRect addTransportationRect(const QRect& cell);
    // Where the row's Notify button stands: left of "Add Car" when that shows.
    static QRect notifyRect(const QModelIndex& index, const QRect& cell);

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
