// The panes' list boxes.

#include "app/callsheet_panels/pane_list_editors.h"

#include <QComboBox>
#include <QModelIndex>

namespace tarvo {

// Supplies a pane's list cell with its box and sets that box to the cell's value; the box uses the
// list without owning it.
QComboBox* newPickListEditor(QWidget* parent, QAbstractItemModel* list) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setModel(list);
    return box;
}

void selectEntryShowingCell(QComboBox* box, const QModelIndex& index) {
    // findText returns -1 when nothing matches, and index -1 clears the selection.
    box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
}

}  // namespace tarvo
