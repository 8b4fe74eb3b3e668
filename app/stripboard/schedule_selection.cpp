/*
 * Cuts a table selection down to what the user may act on and derives the marker, delete and copy
 * states from what is left. It also finds a scene strip by its title.
 */
#include "app/stripboard/schedule_selection.h"

#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/core/search_text.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

ScheduleSelection ScheduleSelectionRules::apply(const QList<int>& selectedRows) {
    const ScheduledEntities& rows = m_schedule.entities();
    SchedulePermissions& permissions = m_schedule.permissions();
    ScheduleSelection selection;
    selection.selected = selectedRows;
    if (!selectedRows.isEmpty() && permissions.mayManageDays()) {
        for (int row : selectedRows) {
            if (rows.isDay(row)) {
                // The first day row in the list wins: of rows 2, 5 and 7 with a day at 5, only 5
                // stays.
                selection.selected = {row};
                selection.marked = {row};
                selection.deleteHidden = true;
                return selection;
            }
        }
    }
    QList<int> kept;
    bool anyDay = false;
    bool stripMarked = false;
    for (int row : selection.selected) {
        if (rows.isStrip(row)) {
            if (!permissions.mayWorkOnStrip(*rows.stripAt(row))) {
                continue;
            }
            selection.marked.append(row);
            stripMarked = true;
        } else if (rows.isDay(row)) {
            // Reached when the user may not manage days: the day stays selected without a marker,
            // and hides the delete button.
            anyDay = true;
        }
        kept.append(row);
    }
    selection.selected = kept;
    selection.deleteHidden = anyDay || kept.isEmpty();
    // Counted after the filter: of strips 4 and 6, with 6 not permitted, 4 remains and can be
    // copied.
    selection.copyShown = kept.size() == 1 && stripMarked;
    return selection;
}

int ScheduleSelectionRules::findSceneStrip(const QString& text) const {
    const QString wanted = kestrin::searchText(text);
    // Without this an empty text would match an untitled scene strip.
    if (wanted.isEmpty()) {
        return -1;
    }
    const ScheduledEntities& rows = m_schedule.entities();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.isStrip(row) && rows.stripAt(row)->stripType() == kestrin::kSceneStrip &&
            kestrin::straightenedQuotes(rows.stripAt(row)->title())
                    .compare(wanted, Qt::CaseInsensitive) == 0) {
            return row;
        }
    }
    return -1;
}

}  // namespace tarvo
