// The combo box a list cell edits a pick-list field with: editable, its entries from the pick
// list, a typed title matched by the list's rule; a typed title that names no entry changes
// nothing.

#pragma once

#include "app/common/pick_list_model.h"

#include <QComboBox>
#include <QModelIndex>
#include <optional>

namespace tarvo {

inline QComboBox* newPickListEditor(QWidget* parent, QAbstractItemModel* list) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setModel(list);
    return box;
}

// Selects the entry whose text is the cell's (none when no entry shows it).
inline void selectEntryShowingCell(QComboBox* box, const QModelIndex& index) {
    box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
}

// The combo index the editor's text names: -1 for an empty text, none for a text that names no
// entry.
template <class R>
std::optional<int> pickListEditorChoice(const QComboBox& box, const PickListModel<R>& list) {
    if (box.currentText().isEmpty()) {
        return -1;
    }
    const int chosen = list.indexOfText(box.currentText());
    return chosen < 0 ? std::nullopt : std::optional<int>(chosen);
}

}  // namespace tarvo
