// Reordering the rows of one call-sheet pane list by dragging: the dragged block, which drops
// between rows a list takes, where each dragged record lands, and the drag texts
// "<Kind>:<key>[:<key>]" that name the records. Lists keep records of their own type; the moves
// are worked out on the keys and applied to any parallel list. The new orders are written by
// kestrin's renumberSortOrders.

#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tarvo {

// The dragged rows: the first index and the count up to the last; {0, 0} while no drag runs.
struct PaneDragRange {
    int location = 0;
    int length = 0;
    bool operator==(const PaneDragRange&) const = default;
};

// One record moved by a drop: from its index before the move to its index after it.
struct PaneRowMove {
    int from = 0;
    int to = 0;
    bool operator==(const PaneRowMove&) const = default;
};

// The block from the first to the last of the (unordered) dragged rows.
PaneDragRange paneDragRange(const std::vector<int>& rows);

// A drop between rows, above `row`, of a list of `count` rows: never inside the dragged block
// nor right below it (location to location + length, both ends counted), and 0 <= row <= count.
bool paneDropOutsideDraggedRows(const PaneDragRange& range, int row, int count);

// The `index`-th field (from 0) of a drag text split at its colons; "" when it has none there or
// the text holds no colon.
QString paneDragField(const QString& text, int index);

// Moves the records the texts name (field `keyField` of each text, the first list entry of that
// key) to their places for a drop above `row`, in the order of the texts, and gives the moves
// made. A text without a colon, or whose key the list no longer holds, is skipped.
std::vector<PaneRowMove> movePaneRows(QStringList& keys, const QStringList& texts, int row,
                                      int keyField = 1);

// Applies moves worked out on the keys to a parallel list of the same length.
template <class T>
void applyPaneRowMoves(std::vector<T>& list, const std::vector<PaneRowMove>& moves) {
    for (const PaneRowMove& move : moves) {
        T item = std::move(list[static_cast<size_t>(move.from)]);
        list.erase(list.begin() + move.from);
        list.insert(list.begin() + move.to, std::move(item));
    }
}

}  // namespace tarvo
