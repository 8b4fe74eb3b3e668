// The list boxes the panes' delegates give their list columns: an editable box over a pick list,
// and the entry a cell's text names.

#pragma once

class QAbstractItemModel;
class QComboBox;
class QModelIndex;
class QWidget;

namespace tarvo {

// An editable box over `list`: a typed title names an entry, nothing typed is added to it.
QComboBox* newPickListEditor(QWidget* parent, QAbstractItemModel* list);
// Selects the entry whose text is the cell's (none when no entry shows it).
void selectEntryShowingCell(QComboBox* box, const QModelIndex& index);

}  // namespace tarvo
