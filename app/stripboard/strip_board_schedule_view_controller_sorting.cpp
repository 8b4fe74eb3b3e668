// The schedule's Sort button: on a board with days the question whether to keep a copy of the
// board before its day breaks go, then the sort sheet, whose chosen levels sort the rows.

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard/schedule_commands.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboard/strip_sort.h"
#include "app/stripboard/strip_sort_view_controller.h"

#include <QToolButton>

namespace tarvo {

void StripBoardScheduleViewController::sortStrips() {
    if (m_schedule->entities().dayCount() <= 1) {
        openSortSheet();
        return;
    }
    m_alert = new AlertViewController(
        QStringLiteral("sortStrips"), tr("Sort Stripboard"),
        tr("The day breaks must be deleted before sorting the strips and any banners moved to "
           "the 'To Be Scheduled' list. Do you want to make a copy of the stripboard first?"),
        tr("Yes"), tr("No"), tr("Cancel"), 1, 3);
    connect(m_alert, &AlertViewController::didClickButton, this,
            [this](AlertViewController* shown, AlertAnswer button) {
                shown->dismiss();
                sortQuestionAnswered(button);
            });
    m_alert->showInPopover(m_sortStrips);
}

void StripBoardScheduleViewController::sortQuestionAnswered(AlertAnswer button) {
    if (button != AlertAnswer::First && button != AlertAnswer::Second) {
        return;
    }
    ScheduleCommands commands(*m_schedule);
    if (button == AlertAnswer::First && commands.keepCopyOfBoard(tr("%1 Original")).isEmpty()) {
        return;
    }
    if (commands.prepareSort()) {
        refreshScheduledItems();
        openSortSheet();
    }
}

StripSortViewController* StripBoardScheduleViewController::openSortSheet() {
    auto* sheet = new StripSortViewController(this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setLevels(m_schedule->sortLevels());
    connect(sheet, &StripSortViewController::wantsToSort, this,
            [this](StripSortViewController* shown) {
                const StripSortLevels chosen = shown->chosenLevels(m_schedule->sortLevels());
                shown->close();
                if (m_schedule->sortLevels().isOn() && !chosen.isOn()) {
                    // Switched off, the board keeps the last sorted order (the sorted rebuild
                    // stores it).
                    refreshScheduledItems();
                }
                m_schedule->setSortLevels(chosen);
                // A sorted rebuild makes the sorted order the strips' own.
                refreshScheduledItems();
            });
    connect(sheet, &StripSortViewController::wantsToCancel, this,
            [](StripSortViewController* shown) { shown->close(); });
    sheet->open();
    return sheet;
}

}  // namespace tarvo
