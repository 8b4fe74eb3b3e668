// Moving rows of a list by dragging them within the same list: the texts that name a dragged row
// ("Scene:<key>", "Note:<key>", "SceneShot:<key>") and the payload that carries them, and where
// each dragged row lands (the stored order is the data layer's: kestrin::renumberSortOrders).
// Shared by the scenes, notes and shots lists of the scenes window, the breakdown and the
// characters list.

#pragma once

#include "kestrin/core/repository.h"

#include <QModelIndexList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

class QMimeData;

namespace tarvo {

// One row moved by a drop: from its index before the move to its index after it.
struct RowMove {
    int from = 0;
    int to = 0;
    bool operator==(const RowMove&) const = default;
};

// The drag text of a row: the kind word, a colon and the record's key.
QString dragTextForRecord(const QString& kind, const QString& key);
// The key a drag text names: its second colon-separated field; "" for a text without a colon.
QString keyOfDragText(const QString& text);
// Where the dragged row at `from` lands when it is the `itemIndex`-th item dropped at `dropRow`:
// one above the drop row when it comes from above it (its own place closes up), else the drop row
// plus the item's index.
int dragTargetIndex(int from, int dropRow, int itemIndex);

// The payload of a drag: the texts one a line, as plain text; null when there is none.
QMimeData* newDragTextPayload(const QStringList& texts);
// The payload of the rows of `indexes`, each row's text by `dragText`; a row whose text is empty
// is left out.
QMimeData* newDragTextPayload(const QModelIndexList& indexes,
                              const std::function<QString(int row)>& dragText);

// Moves the list's records named by the dragged texts, in order, to their places for a drop at
// `dropRow` (a row index from 0 to the list's size). A text that names no listed record is
// skipped. `willMove` and `didMove` (optional) run around each move that changes the list, so a
// model can announce it. Answers the moves made, in order.
template <class R>
std::vector<RowMove> moveDraggedRecords(kestrin::RecordList<R>& list, const QStringList& texts,
                                        int dropRow,
                                        const std::function<void(int from, int to)>& willMove = {},
                                        const std::function<void()>& didMove = {}) {
    std::vector<RowMove> moves;
    for (int index = 0; index < texts.size(); ++index) {
        const QString key = keyOfDragText(texts[index]);
        if (key.isEmpty()) {
            continue;
        }
        int from = -1;
        for (size_t row = 0; row < list.size(); ++row) {
            if (list[row]->key() == key) {
                from = static_cast<int>(row);
                break;
            }
        }
        if (from < 0) {
            continue;
        }
        const int last = static_cast<int>(list.size()) - 1;
        const int to = std::clamp(dragTargetIndex(from, dropRow, index), 0, last);
        if (to == from) {
            continue;
        }
        if (willMove) {
            willMove(from, to);
        }
        auto record = list[static_cast<size_t>(from)];
        list.erase(list.begin() + from);
        list.insert(list.begin() + to, record);
        if (didMove) {
            didMove();
        }
        moves.push_back({from, to});
    }
    return moves;
}

}  // namespace tarvo
