// The row of a transportation line ("TransportationCell"): its type, time, description and notes
// edited in place, the type from a combo box of the production's types, and a delete button for
// those who may delete. It only paints and makes editors; the table's model stores the edits.

#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace tarvo {

// Main thread only. The model's columns are those below; the delete column shows a button when
// its display role is true.
class TransportationRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Column { TypeColumn, TimeColumn, DescriptionColumn, NotesColumn, DeleteColumn };
    static constexpr char kDeleteButton[] = "deleteTransportation";
    static constexpr int kRowHeight = 30;

    // `typeList` is the pick list the type box offers; it outlives the delegate's editors.
    explicit TransportationRowDelegate(QAbstractItemModel* typeList, QObject* parent = nullptr);

    // The delete button of a row under the point, "" for none.
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    QAbstractItemModel* m_typeList;
};

}  // namespace tarvo
