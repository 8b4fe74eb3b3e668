// Paints the cast pane's rows by kind (a group row across the table, the others cell by cell) and
// gives the list columns their combo boxes: the ready-time types and the report/pick-up points,
// and on a transport line its transportation type (a typed title goes to the model as typed); an
// actor row without a transport line shows an add button ("Add Car"), one whose actor shares
// data a "Notify" button left of it, for those who manage the call sheet an "Edit" button left
// of those, and a transport line a "Delete" button for those who may delete, which
// RowButtonClicks reports as kAddTransportationButton, kNotifyButton, kEditActorButton and
// kDeleteTransportationButton. It stores nothing: the chosen entry or typed text goes to the
// model.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

class CastRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 30;
    static constexpr char kAddTransportationButton[] = "addTransportation";
    static constexpr char kNotifyButton[] = "notifyActor";
    static constexpr char kEditActorButton[] = "editActor";
    static constexpr char kDeleteTransportationButton[] = "deleteTransportation";

    using QStyledItemDelegate::QStyledItemDelegate;

    // The add button of a row under the point, else "".
    static QString buttonAt(const QModelIndex& index, const QRect& cell, const QPoint& point);
    // Where "Add Car" on an actor row and "Delete" on a transport line stand.
    static QRect addTransportationRect(const QRect& cell);
    // Where the row's Notify button stands: left of "Add Car" when that shows.
    static QRect notifyRect(const QModelIndex& index, const QRect& cell);
    // Where the row's Edit button stands: left of the others that show.
    static QRect editActorRect(const QModelIndex& index, const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    // An actor's name cell: the head shot, the name and below it the scheduled actor's notes.
    void paintNameAndNotes(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const;
};

}  // namespace tarvo
