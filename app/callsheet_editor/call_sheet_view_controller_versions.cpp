// The call sheet's versions in the call-sheet window: "Refresh Call Sheet" once its question is
// answered Yes, the version rows with their cells, and a version added, edited on its sheet or
// deleted.

#include "app/callsheet_editor/call_sheet_view_controller.h"

#include "app/callsheet_editor/call_sheet_versions.h"
#include "app/callsheet_editor/call_sheet_versions_model.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/document.h"
#include "app/shell/first_selected_row.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <utility>

namespace tarvo {

void CallSheetViewController::refreshCallSheet() {
    if (!m_state.day() || !m_state.canManageCallSheet()) {
        return;
    }
    // A time refused as typed still stands in its field, and a refresh would put the stored one
    // back over it without a word: the field is pointed out again, and the refresh waits.
    for (QLineEdit* field :
         {m_tfCrewCallTime, m_tfShootingCallTime, m_tfRehearsalTime, m_tf2ndCallTime}) {
        // The fields are read in the order crew, shooting, rehearsal, second call, and the first
        // unreadable one stops the refresh. If both the shooting and the rehearsal time are
        // invalid, only the shooting time is pointed out, and the rehearsal time follows on the
        // next try.
        if (CallSheetTimeField::read(field->text()).isInvalid()) {
            // The time messages and the questions share the one m_popover slot, so whatever is
            // open is closed before the slot is filled again.
            closePopover();
            m_popover = CallSheetTimeField::showInvalidTimeMessage(
                field, CallSheetTimeField::emptySlot(this, m_popover));
            return;
        }
    }
    closePopover();
    auto* alert = new AlertViewController(
        QStringLiteral("refreshCallsheet"), tr("Refresh Call Sheet"),
        tr("Are you the designated call sheet manager for this unit? If multiple people refresh "
           "the call sheet, there is the potential for duplicate participants when updates are "
           "posted and downloaded.\n\nBe sure that anyone else who has made changes that could "
           "affect this call sheet have posted their changes and you have downloaded them."),
        tr("No"), tr("Yes"), QString(), 1, 1);
    // The answer needs the alert in order to close it, so it can be attached only after the alert
    // was made. It is attached before the alert is shown, so that no click finds it missing.
    alert->setAnswer(answerOnYes(alert, [this] { refreshConfirmed(); }));
    // Closed without an answer, the question changes nothing, as "No" does.
    m_popover = alert->showInPopover(button(QStringLiteral("cmdRefreshCallSheet")));
}

void CallSheetViewController::refreshConfirmed() {
    // The flag has to be set before setStripBoardDay, which makes the day's rows anew only after a
    // confirmed refresh. Set later, the same day would merely be shown again.
    m_refreshCallSheet = true;
    // The tab is noted before the day is set again, so the user comes back to the tab that was
    // shown when the question was answered, whatever setting the day does to the selection.
    const int segment = m_shownSegment;
    setStripBoardDay(m_state.day());
    tabSegmentChanged(segment);
    // This comes last because the regenerated rows may hold other people, and with them another
    // answer to whether anyone shares data.
    refreshNotifyAll();
}

int CallSheetViewController::selectedVersionRow() const {
    // A negative row means that nothing is selected. Callers test for it, or for the missing
    // version, before they act.
    return firstSelectedRow(*m_tvVersions);
}

void CallSheetViewController::refreshVersionRows() {
    for (int row = 0; row < m_versionsModel->rowCount(); ++row) {
        // Every row gets a new cell, including rows that had one, because inserting or removing a
        // version can change the row and the text of others. The list view takes ownership in
        // setIndexWidget and deletes the cell it replaces, so no pointer to a cell should be kept
        // across this call.
        auto* cell = new CallSheetVersionCellView(m_production);
        cell->setDelegate(this);
        cell->setCallSheet(
            m_versionsModel->callSheetAt(row),
            m_versionsModel->data(m_versionsModel->index(row), Qt::DisplayRole).toString());
        m_tvVersions->setIndexWidget(m_versionsModel->index(row), cell);
    }
}

CallSheetVersionCellView* CallSheetViewController::versionCell(int row) const {
    // An index outside the model has no widget, and the cast passes that null on, so callers may
    // ask for a row that does not exist.
    return qobject_cast<CallSheetVersionCellView*>(
        m_tvVersions->indexWidget(m_versionsModel->index(row)));
}

void CallSheetViewController::callSheetVersionCellWantsToEditVersion(
    CallSheetVersionCellView* cell) {
    if (cell && cell->callSheet()) {
        // The cell is asked for its version and not for a row. The row is looked up by UUID in the
        // current list, so it is right even after other versions were added or deleted.
        editVersion(
            CallSheetVersions::rowOf(m_state.callSheets(), cell->callSheet()->callSheetUUID()));
    }
}

void CallSheetViewController::configureCallSheetButtons() {
    QPushButton* add = button(QStringLiteral("cmdAddVersion"));
    QPushButton* remove = button(QStringLiteral("cmdDeleteVersion"));
    // Both buttons start hidden and are shown again only for someone who may manage the call
    // sheet. With no row selected such a user sees Add alone; with row 0 selected, both.
    add->hide();
    remove->hide();
    if (m_state.canManageCallSheet()) {
        add->show();
        remove->setVisible(selectedVersionRow() >= 0);
    }
}

void CallSheetViewController::addVersion() {
    const kestrin::StripBoardDayPtr day = m_state.day();
    // Only one version sheet may be open, since m_versionSheet holds a single sheet and a second
    // one would take its place.
    if (!day || !m_state.canManageCallSheet() || versionSheetOpen()) {
        return;
    }
    // The version exists in the file only while its editor is open; without one nothing is
    // inserted.
    if (!m_document && !m_hasVersionSheetHooks) {
        return;
    }
    const kestrin::CallSheetPtr callSheet =
        CallSheetVersions::addVersion(m_production, m_state.callSheets(), day->stripBoardDayUUID());
    // Without an inserted version there is neither a row to announce nor a sheet to open.
    if (!callSheet) {
        return;
    }
    // The list already holds the new version as its last entry when the model is told. With two
    // versions before, the size is now 3, so row 2 is announced and the sheet gets the place 3,
    // which counts from 1.
    m_versionsModel->rowInserted(int(m_state.callSheets().size()) - 1);
    refreshVersionRows();
    openVersionEditor(callSheet, true, qint64(m_state.callSheets().size()));
}

bool CallSheetViewController::versionSheetOpen() const {
    return m_versionSheet && m_versionSheet->isVisible();
}

bool CallSheetViewController::openVersionEditor(const kestrin::CallSheetPtr& callSheet,
                                                bool addingNew, qint64 numberInList) {
    // editVersion comes here without testing for hooks. The test also guards m_document, which is
    // dereferenced below when no hooks were set.
    if (!m_document && !m_hasVersionSheetHooks) {
        return false;
    }
    // The hooks that were set are copied, and only the copy is moved into the sheet, so the next
    // sheet finds them intact.
    CallSheetVersionViewController::Hooks hooks =
        m_hasVersionSheetHooks
            ? m_versionSheetHooks
            : CallSheetVersionViewController::applicationHooks(
                  m_document->services(), m_production,
                  m_state.day() ? m_state.day()->stripBoardDayUUID() : QString());
    m_versionSheet = new CallSheetVersionViewController(m_production, callSheet, unitUUID(),
                                                        m_lblHeading->text(), addingNew,
                                                        numberInList, std::move(hooks));
    // An edit can change what a row shows, so the cells are made anew once the sheet is done.
    // Replacing them may also affect the selection, hence the buttons after them. With the window
    // as context, the connection ends when the window goes.
    connect(m_versionSheet, &CallSheetVersionViewController::callSheetVersionViewWantsToBeDone,
            this, [this] {
                refreshVersionRows();
                configureCallSheetButtons();
            });
    // Cancelling deletes the version from the file, so it is connected only for one just added.
    // Cancelling the sheet of an existing version must never reach that slot.
    if (addingNew) {
        connect(m_versionSheet,
                &CallSheetVersionViewController::callSheetVersionViewWantsToCancelAddingVersion,
                this, &CallSheetViewController::versionEditorCancelledAdding);
    }
    m_versionSheet->presentAsSheet(this);
    return true;
}

void CallSheetViewController::versionEditorCancelledAdding(const kestrin::CallSheetPtr& callSheet) {
    const int row =
        CallSheetVersions::cancelNewVersion(m_production, m_state.callSheets(), callSheet);
    // A row of 0 or more is the place the version had before it was taken out, and the model needs
    // that old place. A negative row means that nothing was removed: the user is told if there was
    // a version to delete, and the list keeps its rows.
    if (row >= 0) {
        m_versionsModel->rowRemoved(row);
        refreshVersionRows();
    } else if (callSheet) {
        showMessage(tr("Call Sheet Version"), tr("The version could not be deleted."), nullptr);
    }
    configureCallSheetButtons();
}

void CallSheetViewController::editVersion(int row) {
    const kestrin::CallSheetPtr callSheet = m_versionsModel->callSheetAt(row);
    // The row may come from a lookup or a caller outside, so a row without a version ends here. An
    // open sheet is left as it is.
    if (!callSheet || !m_state.day() || versionSheetOpen()) {
        return;
    }
    openVersionEditor(callSheet, false, 0);
}

void CallSheetViewController::deleteVersion() {
    const int row = selectedVersionRow();
    const kestrin::CallSheetPtr callSheet = m_versionsModel->callSheetAt(row);
    // With nothing selected the row is negative, and the missing version stops the question before
    // it is shown.
    if (!callSheet || !m_state.canManageCallSheet()) {
        return;
    }
    closePopover();
    auto* alert =
        new AlertViewController(QStringLiteral("deleteVersion"), tr("Delete Call Sheet Version"),
                                tr("Are you sure you want to delete this call sheet version?"),
                                tr("No"), tr("Yes"), QString(), 1, 1);
    // The answer acts on the version asked about, whatever is selected by then.
    alert->setAnswer(answerOnYes(alert, [this, callSheetUUID = callSheet->callSheetUUID()] {
        deleteVersionConfirmed(callSheetUUID);
    }));
    // visualRect answers in the coordinates of the viewport, so the popover is anchored to the
    // viewport and not to the list view, whose frame would shift it.
    const QRect cell = m_tvVersions->visualRect(m_versionsModel->index(row));
    m_popover =
        alert->showInPopoverRelativeToRect(stripThroughRowMiddle(cell), m_tvVersions->viewport());
}

void CallSheetViewController::deleteVersionConfirmed(const QString& callSheetUUID) {
    // The row is found again from the UUID, because versions may have come or gone while the
    // question was open. With a negative result the model is not told of any removal, so it stays
    // in step with the list.
    const int row =
        CallSheetVersions::deleteVersion(m_production, m_state.callSheets(), callSheetUUID);
    if (row >= 0) {
        m_versionsModel->rowRemoved(row);
        refreshVersionRows();
    }
    // The deleted row was usually the selected one, so the Delete button has to follow the
    // selection that is left.
    configureCallSheetButtons();
}

AlertViewController::Answer CallSheetViewController::answerOnYes(AlertViewController* alert,
                                                                 std::function<void()> onYes) {
    // The window is held through a QPointer because the alert keeps this answer and may outlive
    // it. If the window is gone, the alert still closes and nothing else happens.
    return [alert, view = QPointer<CallSheetViewController>(this),
            onYes = std::move(onYes)](AlertAnswer button) {
        alert->dismiss();
        if (!view) {
            return;
        }
        // The slot is emptied before onYes runs, because onYes may put a new popover there, and
        // clearing afterwards would lose it.
        view->m_popover.clear();
        // Both questions pass "No" first and "Yes" second, so only the second button acts.
        // Swapping the labels of an alert without changing this test would turn its meaning round.
        if (button == AlertAnswer::Second && onYes) {
            onYes();
        }
    };
}

}  // namespace tarvo
