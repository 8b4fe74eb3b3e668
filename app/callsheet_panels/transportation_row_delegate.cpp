// The row of a transportation line.

#include "app/callsheet_panels/transportation_row_delegate.h"

#include "app/notes_views/row_buttons.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

namespace tarvo {

// Paints a transportation row and makes its cell editors, sending what the user enters to the
// model and keeping no row state of its own. The delete button is not a widget: paint draws it and
// buttonAt tests a point against the same rectangle. A type edit goes through createEditor,
// setEditorData and setModelData, and the last two know a type cell by its editor being a combo
// box.
TransportationRowDelegate::TransportationRowDelegate(QAbstractItemModel* typeList, QObject* parent)
    : QStyledItemDelegate(parent), m_typeList(typeList) {}

QString TransportationRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                            const QPoint& point) {
    // An invalid index has column -1, so it names no button either.
    if (index.column() != DeleteColumn || !index.data().toBool()) {
        return {};
    }
    // The rectangle arguments must stay equal to those in paint, or the clickable area and the
    // drawn button part ways.
    return rowButtonRect(row, 0, 60).contains(point) ? QString::fromLatin1(kDeleteButton)
                                                     : QString();
}

void TransportationRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    if (index.column() != DeleteColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    if (index.data().toBool()) {
        paintRowButton(painter, option, rowButtonRect(option.rect, 0, 60), tr("Delete"));
    }
}

QSize TransportationRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kRowHeight);
    if (index.column() == DeleteColumn) {
        size.setWidth(70);
    }
    return size;
}

QWidget* TransportationRowDelegate::createEditor(QWidget* parent,
                                                 const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const {
    // The delete cell is clicked, not edited; with a null editor the view opens none.
    if (index.column() == DeleteColumn) {
        return nullptr;
    }
    if (index.column() != TypeColumn) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Without this, Enter would insert the typed text into the pick list that every type box
    // shares.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The box does not own this model, so closing an editor leaves the shared list in place.
    box->setModel(m_typeList);
    return box;
}

void TransportationRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const QString title = index.data(Qt::EditRole).toString();
        // An unlisted title gives -1, which selects nothing and clears the edit text, so the text
        // has to be set after the index.
        box->setCurrentIndex(box->findText(title));
        box->setEditText(title);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void TransportationRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                             const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // A typed title goes to the model as typed; it finds the type ignoring case.
        model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace tarvo
