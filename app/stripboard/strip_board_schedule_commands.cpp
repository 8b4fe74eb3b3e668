// The schedule's menu commands (insert, duplicate, remove to the boneyard, relocate and insert
// the relocated items) run on the table's selection, with their refusals told at the selected
// row, and the edit interceptor's Cut and Paste, which relocate.

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/stripboard/schedule_commands.h"
#include "app/stripboard/schedule_insert_commands.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_relocation.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "kestrin/strips/strip_repository.h"

#include <QItemSelectionModel>
#include <QPointer>
#include <QTimer>

namespace tarvo {

bool StripBoardScheduleViewController::validateMenuItem(const QString& outlet) {
    return m_schedule->stripBoard() &&
           ScheduleCommands(*m_schedule)
               .validateMenuItem(outlet, m_table->selectedRows(), m_cutAndPasteItems.isEmpty());
}

void StripBoardScheduleViewController::insertDayBreak() {
    const int row = selectedRow();
    if (m_schedule->stripBoard() && !ScheduleInsertCommands(*m_schedule).insertDayBreak(row)) {
        showMessageAtRow(tr("Insert Day Break"), tr("The day break could not be inserted."), row);
        return;
    }
    // The selection comes back once the rows have settled.
    const QPointer<StripBoardScheduleViewController> self(this);
    QTimer::singleShot(100, this, [self, row] {
        if (self && self->m_model->rowCount() > row && row >= 0) {
            self->m_table->selectionModel()->select(self->m_model->index(row),
                                                    QItemSelectionModel::ClearAndSelect);
        }
    });
}

void StripBoardScheduleViewController::insertBlankBanner() {
    ScheduleInsertCommands(*m_schedule).insertBlankBanner(selectedRow());
}

void StripBoardScheduleViewController::insertStrip(qint64 stripType) {
    const int row = selectedRow();
    if (ScheduleInsertCommands(*m_schedule).insertStrip(row, stripType) ==
        InsertRefusal::OutsideDay) {
        if (stripType == kestrin::kSceneStrip) {
            showMessageAtRow(tr("Add Strip"), tr("Strips must be added within a scheduled day."),
                             row);
        } else {
            showMessageAtRow(tr("Add To Do"), tr("To do's must be added within a scheduled day."),
                             row);
        }
    }
}

void StripBoardScheduleViewController::duplicateStrip() {
    ScheduleInsertCommands(*m_schedule).copyStripAtIndex(selectedRow());
}

void StripBoardScheduleViewController::removeToBoneyard() {
    ScheduleInsertCommands(*m_schedule).removeToBoneyard(m_table->selectedRows());
}

void StripBoardScheduleViewController::relocateSelectedItems() {
    m_cutAndPasteItems = ScheduleRelocation(*m_schedule).relocationList(m_table->selectedRows());
}

bool StripBoardScheduleViewController::insertSelectedItems() {
    const QList<int> selected = m_table->selectedRows();
    const int row = selected.isEmpty() ? -1 : selected.front();
    ScheduleRelocation relocation(*m_schedule);
    if (relocation.refusesStrips(m_cutAndPasteItems, row)) {
        showMessageAtRow(tr("Paste Strip(s)"), tr("Strips must be pasted within a scheduled day."),
                         row);
        return false;
    }
    // The moves and the renumbering run under the "Recalculating..." sheet.
    ProgressViewController progress(AlertViewController::kMessageOnly, tr("Updating Stripboard"),
                                    tr("Recalculating..."));
    progress.startProgress();
    progress.presentAsSheet(this);
    const bool kept = relocation.insertSelectedItems(m_cutAndPasteItems, row);
    progress.stopProgress();
    progress.dismiss();
    m_cutAndPasteItems.clear();
    if (!kept) {
        showMessageAtRow(tr("Paste Strip(s)"), tr("The items could not be moved."), row);
    }
    return kept;
}

bool StripBoardScheduleViewController::editInterceptorAnyThingToCut(EditInterceptorView*) {
    return !m_table->selectedRows().isEmpty();
}

void StripBoardScheduleViewController::editInterceptorWantsToCut(EditInterceptorView*) {
    relocateSelectedItems();
}

bool StripBoardScheduleViewController::editInterceptorAnythingToPaste(EditInterceptorView*) {
    return !m_cutAndPasteItems.isEmpty();
}

void StripBoardScheduleViewController::editInterceptorWantsToPaste(EditInterceptorView*) {
    insertSelectedItems();
}

}  // namespace tarvo
