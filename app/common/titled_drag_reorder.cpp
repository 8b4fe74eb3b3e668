/*
 * Decides and carries out drags of person rows within one title. titledRowMayBeDragged gates the
 * start of a drag and titledDropAllowed a proposed landing, while moveTitledRows reorders the rows
 * in place and returns the moves, so a caller can replay them on a list of its own. The text made
 * by titledDragText carries the person and title keys that the later steps read back.
 */
#include "app/common/titled_drag_reorder.h"

#include <algorithm>

namespace tarvo {

QString titledDragText(const QString& kind, const QString& personUUID, const QString& titleUUID) {
    return kind + QLatin1Char(':') + personUUID + QLatin1Char(':') + titleUUID;
}

bool titledRowMayBeDragged(const std::vector<TitledRow>& rows, int row, bool otherPersonRequired) {
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        return false;
    }
    const TitledRow& dragged = rows[static_cast<size_t>(row)];
    if (!dragged.isPerson || dragged.titleUUID.isEmpty()) {
        return false;
    }
    for (int other = 0; other < static_cast<int>(rows.size()); ++other) {
        const TitledRow& candidate = rows[static_cast<size_t>(other)];
        if (other == row || !candidate.isPerson || candidate.titleUUID != dragged.titleUUID) {
            continue;
        }
        if (!otherPersonRequired || candidate.personUUID != dragged.personUUID) {
            return true;
        }
    }
    return false;
}

bool titledDropAllowed(const std::vector<TitledRow>& rows, const QString& firstText, int dropRow,
                       const DragRange& range) {
    // With location 2 and length 2, drops at 2, 3 and 4 are refused because they would leave the
    // rows where they are; 1 and 5 go on to the neighbour test.
    if (dropRow <= 0 || dropRow > static_cast<int>(rows.size()) ||
        (range.location <= dropRow && dropRow <= range.location + range.length)) {
        return false;
    }
    if (!firstText.contains(QLatin1Char(':'))) {
        return false;
    }
    const QStringList fields = firstText.split(QLatin1Char(':'));
    const QString personUUID = fields.value(1);
    const QString titleUUID = fields.value(2);
    // A downward move lands below the row above the drop, an upward one above the drop row: with
    // the range at 2, a drop at 5 tests row 4 and a drop at 1 tests row 1.
    const int neighbour = range.location < dropRow ? dropRow - 1 : dropRow;
    if (neighbour < 0 || neighbour >= static_cast<int>(rows.size())) {
        return false;
    }
    const TitledRow& row = rows[static_cast<size_t>(neighbour)];
    return !row.isPerson || (row.titleUUID == titleUUID && row.personUUID != personUUID);
}

std::vector<RowMove> moveTitledRows(std::vector<TitledRow>& rows, const QStringList& texts,
                                    int dropRow, QStringList* movedTitles) {
    const auto landings = landDraggedRows(
        static_cast<int>(rows.size()), texts, dropRow,
        [&](const QString& text) {
            const QString personUUID = dragTextField(text, 1);
            // Searches the rows in their present order, which the move callback below changes, so
            // a position found here holds only until the next move.
            const auto found = std::find_if(rows.begin(), rows.end(), [&](const TitledRow& row) {
                return row.isPerson && row.personUUID == personUUID;
            });
            if (found == rows.end()) {
                return -1;
            }
            if (movedTitles && !movedTitles->contains(found->titleUUID)) {
                movedTitles->append(found->titleUUID);
            }
            return static_cast<int>(found - rows.begin());
        },
        [&rows](int from, int to) { moveListItem(rows, from, to); });
    return rowsMoved(landings);
}

}  // namespace tarvo
