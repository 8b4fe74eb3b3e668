// The characters list's table and its drags.

#include "app/characters/characters_list_view.h"

#include "app/characters/characters_model.h"

#include <algorithm>

namespace tarvo {

// Lets one character at a time be dragged within the list and tells the model what is being
// dragged. startDrag records the drag in the model, runs Qt's drag, and clears the record
// afterwards; the model's drop checks read it in between. Moving is the default action because the
// model refuses any other.
CharactersListView::CharactersListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setUniformItemSizes(false);
}

CharactersModel* CharactersListView::charactersModel() const {
    return qobject_cast<CharactersModel*>(model());
}

void CharactersListView::beginDragOfSelectedRows() {
    CharactersModel* characters = charactersModel();
    if (!characters) {
        return;
    }
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    CharacterDrag drag;
    if (!rows.isEmpty()) {
        drag.first = rows.first();
        // The span runs from the first to the last selected row, both included: row 4 alone gives
        // first 4 and length 1.
        drag.length = rows.last() - rows.first() + 1;
        for (const int row : rows) {
            if (const auto character = characters->rows().characterAt(row)) {
                drag.characters.push_back(character);
            }
        }
    }
    characters->setDrag(drag);
}

void CharactersListView::endDrag() {
    if (CharactersModel* characters = charactersModel()) {
        characters->setDrag(CharacterDrag());
    }
}

void CharactersListView::startDrag(Qt::DropActions supportedActions) {
    beginDragOfSelectedRows();
    // Qt's call returns only when the drag is over, so the record must be set before it and
    // cleared after it.
    QListView::startDrag(supportedActions);
    endDrag();
}

}  // namespace tarvo
