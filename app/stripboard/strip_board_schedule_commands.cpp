// The schedule's menu commands (insert, duplicate, remove to the boneyard, relocate and insert
// the relocated items) and the questions of its Delete and Copy buttons run on the table's
// selection, with their refusals told at the selected row, and the edit interceptor's Cut and
// Paste, which relocate.

#include "app/shell/dialogs/alert_view_controller.h"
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
#include <QToolButton>

namespace tarvo {

// Without a board the answer is false before any command object is built. The last argument is
// true while nothing is waiting to be pasted, so the answer for an item can change after each cut
// or paste even if the selection stays the same.
bool StripBoardScheduleViewController::validateMenuItem(const QString& outlet) {
    return m_schedule->stripBoard() &&
           ScheduleCommands(*m_schedule)
               .validateMenuItem(outlet, m_table->selectedRows(), m_cutAndPasteItems.isEmpty());
}

void StripBoardScheduleViewController::insertDayBreak() {
    // The row is read before the insert, because the insert can change the rows and with them the
    // selection. The failure message and the later reselection both use this number.
    const int row = selectedRow();
    if (m_schedule->stripBoard() && !ScheduleInsertCommands(*m_schedule).insertDayBreak(row)) {
        showMessageAtRow(tr("Insert Day Break"), tr("The day break could not be inserted."), row);
        return;
    }
    // The selection comes back once the rows have settled.
    const QPointer<StripBoardScheduleViewController> self(this);
    QTimer::singleShot(100, this, [self, row] {
        // The check runs when the timer fires, against the rows as they are by then. With 12 rows
        // the last index is 11, so a kept row of 12 selects nothing, and neither does a negative
        // row.
        if (self && self->m_model->rowCount() > row && row >= 0) {
            self->m_table->selectionModel()->select(self->m_model->index(row),
                                                    QItemSelectionModel::ClearAndSelect);
        }
    });
}

void StripBoardScheduleViewController::insertBlankBanner() {
    ScheduleInsertCommands(*m_schedule).insertBlankBanner(selectedRow());
}

// Only the refusal for a place outside a day is told to the user; any other result of the insert
// passes without a message.
void StripBoardScheduleViewController::insertStrip(qint64 stripType) {
    const int row = selectedRow();
    if (ScheduleInsertCommands(*m_schedule).insertStrip(row, stripType) ==
        InsertRefusal::OutsideDay) {
        // Every type other than a scene strip gets the To Do wording, so a new strip type that can
        // be refused here needs its own branch.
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

// Acts on the whole selection at once, without the question that askToDeleteStrips puts first.
void StripBoardScheduleViewController::removeToBoneyard() {
    ScheduleInsertCommands(*m_schedule).removeToBoneyard(m_table->selectedRows());
}

void StripBoardScheduleViewController::askToDeleteStrips() {
    const QList<int> rows = m_table->selectedRows();
    const ScheduledEntities& entities = m_schedule->entities();
    bool banners = false;
    bool strips = false;
    for (int row : rows) {
        // One day row calls off the whole question: with rows 3 to 6 selected and a day at 5,
        // nothing is asked, even if 3 and 4 hold strips.
        if (entities.isDay(row)) {
            return;
        }
        if (const kestrin::StripPtr strip = entities.stripAt(row)) {
            (strip->stripType() == kestrin::kBannerStrip ? banners : strips) = true;
        }
    }
    // Past this point at least one selected row holds a strip, so the list is not empty and
    // rows.front() in the answer below is valid.
    if (!banners && !strips) {
        return;
    }
    const QString message =
        banners && strips
            ? tr("Do you want to move the selected strips and banners to the boneyard or delete "
                 "them permanently?\n\nOther stripboards may be using the strips.")
        : strips ? tr("Do you want to move the selected strips to the boneyard or delete them "
                      "permanently?\n\nOther stripboards may be using these strips.")
                 : tr("Do you want to move the selected banner(s) to the boneyard or delete them "
                      "permanently?");
    // The title stands as it is; the captions are localized.
    m_alert = new AlertViewController(QStringLiteral("deleteStrips"),
                                      QStringLiteral("Remove/Delete Strips"), message, tr("Move"),
                                      tr("Delete"), tr("Cancel"), 1, 3);
    // The answer works on the row numbers copied here, not on the selection at the time of the
    // click.
    connect(m_alert, &AlertViewController::didClickButton, this,
            [this, rows](AlertViewController* shown, AlertAnswer button) {
                shown->dismiss();
                if (button != AlertAnswer::First && button != AlertAnswer::Second) {
                    return;
                }
                ScheduleCommands commands(*m_schedule);
                // First and Second follow the order of the captions given to the alert, Move and
                // then Delete; reordering the captions means changing this choice too.
                const bool kept = button == AlertAnswer::First ? commands.moveStripsToBoneyard(rows)
                                                               : commands.deleteStrips(rows);
                if (!kept) {
                    showMessageAtRow(QStringLiteral("Remove/Delete Strips"),
                                     tr("The change could not be saved. Nothing was changed."),
                                     rows.front());
                }
            });
    m_alert->showInPopover(m_deleteStrips);
}

// The strip read here decides only whether a question is asked and how it is worded. On Yes,
// duplicateStrip reads the selected row again.
void StripBoardScheduleViewController::askToCopyStrip() {
    const int row = selectedRow();
    const kestrin::StripPtr strip = m_schedule->entities().stripAt(row);
    if (!strip) {
        return;
    }
    const bool banner = strip->stripType() == kestrin::kBannerStrip;
    m_alert = new AlertViewController(
        QStringLiteral("copyStrip"), banner ? tr("Duplicate Banner") : tr("Duplicate Strip"),
        banner ? tr("Are you sure you want to duplicate the selected banner?")
               : tr("Are you sure you want to duplicate the selected strip?"),
        QStringLiteral("Yes"), QStringLiteral("No"), QString(), 1, 1);
    connect(m_alert, &AlertViewController::didClickButton, this,
            [this](AlertViewController* shown, AlertAnswer button) {
                shown->dismiss();
                if (button == AlertAnswer::First) {
                    duplicateStrip();
                }
            });
    m_alert->showInPopover(m_copyStrip);
}

// A cut moves nothing; it only notes the items, and the rows stay as they are until
// insertSelectedItems runs. A second cut replaces the list of the first.
void StripBoardScheduleViewController::relocateSelectedItems() {
    m_cutAndPasteItems = ScheduleRelocation(*m_schedule).relocationList(m_table->selectedRows());
}

bool StripBoardScheduleViewController::insertSelectedItems() {
    const QList<int> selected = m_table->selectedRows();
    // With nothing selected the row is -1, and the refusal check and the move both receive that
    // value.
    const int row = selected.isEmpty() ? -1 : selected.front();
    ScheduleRelocation relocation(*m_schedule);
    // The refusal comes before the sheet is shown and before the list is cleared, so the cut items
    // are still held and can be pasted at another row.
    if (relocation.refusesStrips(m_cutAndPasteItems, row)) {
        showMessageAtRow(tr("Paste Strip(s)"), tr("Strips must be pasted within a scheduled day."),
                         row);
        return false;
    }
    // The moves and the renumbering run under the "Recalculating..." sheet.
    stripboardUpdateStarted();
    // No return may come between the start and finish calls around this move, or the update would
    // be left open.
    const bool kept = relocation.insertSelectedItems(m_cutAndPasteItems, row);
    stripboardUpdateFinished();
    // The list is emptied whether or not the move succeeded, so after a failure the items have to
    // be cut again.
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

// Paste depends on the items noted by the last cut, not on a selection.
bool StripBoardScheduleViewController::editInterceptorAnythingToPaste(EditInterceptorView*) {
    return !m_cutAndPasteItems.isEmpty();
}

// The result can be dropped because insertSelectedItems has already told the user of a refusal or
// a failed move.
void StripBoardScheduleViewController::editInterceptorWantsToPaste(EditInterceptorView*) {
    insertSelectedItems();
}

}  // namespace tarvo
