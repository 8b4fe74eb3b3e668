// Reordering the rows of one call-sheet pane list by dragging.

#include "app/callsheet_editor/panes/pane_row_reorder.h"

#include <algorithm>

namespace tarvo {

PaneDragRange paneDragRange(const std::vector<int>& rows) {
    if (rows.empty()) {
        return {};
    }
    const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
    return {*first, *last - *first + 1};
}

bool paneDropOutsideDraggedRows(const PaneDragRange& range, int row, int count) {
    if (row >= range.location && row <= range.location + range.length) {
        return false;
    }
    return row >= 0 && row <= count;
}

QString paneDragField(const QString& text, int index) {
    if (!text.contains(QLatin1Char(':'))) {
        return {};
    }
    return text.section(QLatin1Char(':'), index, index);
}

std::vector<PaneRowMove> movePaneRows(QStringList& keys, const QStringList& texts, int row,
                                      int keyField) {
    std::vector<PaneRowMove> moves;
    for (int k = 0; k < texts.size(); ++k) {
        const QString& text = texts.at(k);
        if (!text.contains(QLatin1Char(':'))) {
            continue;
        }
        const int from = static_cast<int>(keys.indexOf(paneDragField(text, keyField)));
        if (from < 0) {
            continue;
        }
        // Each record lands right after the one moved before it; one that stood above the drop
        // leaves a gap there, so it lands one higher.
        const int to = from < row + k ? row - 1 : row + k;
        keys.move(from, to);
        moves.push_back({from, to});
    }
    return moves;
}

}  // namespace tarvo
