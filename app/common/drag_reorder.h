// Moving rows of a list by dragging them within the same list: the texts that name a dragged row
// ("Scene:<key>", "Note:<key>", "SceneShot:<key>", "<Kind>:<key>:<key>") and the payload that
// carries them, the dragged block, and where each dragged row lands (the stored order is the data
// layer's: kestrin::renumberSortOrders). Shared by every list whose rows are reordered by a drag.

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

// The dragged rows: the first index and the count up to the last; {0, 0} while no drag runs.
struct DragRange {
    int location = 0;
    int length = 0;
    bool operator==(const DragRange&) const = default;
};

// The block from the first to the last of the (unordered) dragged rows.
DragRange dragRangeOf(const std::vector<int>& rows);
// Whether a drop between rows, above `row`, of a list of `count` rows lies outside the dragged
// block and right below it (location to location + length, both ends counted), with
// 0 <= row <= count.
bool dropOutsideDraggedRows(const DragRange& range, int row, int count);

// The drag text of a row: the kind word, a colon and the record's key.
QString dragTextForRecord(const QString& kind, const QString& key);
// The `index`-th field (from 0) of a drag text split at its colons; "" when it has none there or
// the text holds no colon.
QString dragTextField(const QString& text, int index);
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
// The dragged texts a payload carries, one per line; empty for a payload without text.
QStringList draggedTexts(const QMimeData* data);

// Moves a list item from `from` to `to` (indexes before the move).
template <class T>
void moveListItem(std::vector<T>& list, int from, int to) {
    T item = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}

// Applies moves made on a parallel list to another list of the same length.
template <class T>
void applyRowMoves(std::vector<T>& list, const std::vector<RowMove>& moves) {
    for (const RowMove& move : moves) {
        moveListItem(list, move.from, move.to);
    }
}

// The landings of a drop that change the list.
std::vector<RowMove> rowsMoved(std::vector<RowMove> landings);

// Where each of `itemCount` dragged items lands for a drop at `dropRow` (a row index from 0 to
// `count`), in order: `rowOf(item)` gives the row the item names now, after the moves before it,
// or -1 to skip it. The landing is kept within the list; `move(from, to)` runs for each landing
// that changes the list and must move the item. Answers every landing, those that keep their
// place included.
template <class RowOf, class Move>
std::vector<RowMove> landDraggedItems(int count, int itemCount, int dropRow, RowOf rowOf,
                                      Move move) {
    std::vector<RowMove> landings;
    for (int item = 0; item < itemCount; ++item) {
        const int from = rowOf(item);
        if (from < 0) {
            continue;
        }
        const int to = std::clamp(dragTargetIndex(from, dropRow, item), 0, count - 1);
        if (to != from) {
            move(from, to);
        }
        landings.push_back({from, to});
    }
    return landings;
}

// The same for dragged texts: a text without a colon is skipped, as is one whose row
// `rowOf(text)` does not find.
template <class RowOf, class Move>
std::vector<RowMove> landDraggedRows(int count, const QStringList& texts, int dropRow, RowOf rowOf,
                                     Move move) {
    return landDraggedItems(
        count, static_cast<int>(texts.size()), dropRow,
        [&](int item) {
            const QString& text = texts[item];
            return text.contains(QLatin1Char(':')) ? rowOf(text) : -1;
        },
        move);
}

// Moves the keys the texts name (field `keyField` of each text, the first entry of that key) to
// their places for a drop above `row`, and gives every landing, those that keep their place
// included, to apply to parallel lists.
std::vector<RowMove> landDraggedKeys(QStringList& keys, const QStringList& texts, int row,
                                     int keyField = 1);

// Moves the list's records named by the dragged texts, in order, to their places for a drop at
// `dropRow` (a row index from 0 to the list's size). A text that names no listed record is
// skipped. `willMove` and `didMove` (optional) run around each move that changes the list, so a
// model can announce it. Answers the moves made, in order.
template <class R>
std::vector<RowMove> moveDraggedRecords(kestrin::RecordList<R>& list, const QStringList& texts,
                                        int dropRow,
                                        const std::function<void(int from, int to)>& willMove = {},
                                        const std::function<void()>& didMove = {}) {
    const auto landings = landDraggedRows(
        static_cast<int>(list.size()), texts, dropRow,
        [&list](const QString& text) {
            const QString key = keyOfDragText(text);
            for (size_t row = 0; row < list.size(); ++row) {
                if (list[row]->key() == key) {
                    return static_cast<int>(row);
                }
            }
            return -1;
        },
        [&](int from, int to) {
            if (willMove) {
                willMove(from, to);
            }
            moveListItem(list, from, to);
            if (didMove) {
                didMove();
            }
        });
    return rowsMoved(landings);
}

}  // namespace tarvo
