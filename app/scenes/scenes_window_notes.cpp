// The scenes window's notes and shots of the chosen scene: the lists and their buttons, the note
// and shot sheets for a new or a chosen entry, deleting one, and the file owner's reorder by
// dragging.

#include "app/scenes/scenes_window.h"

#include "app/common/production_lists.h"
#include "app/common/reorder_list_view.h"
#include "app/scenes/scene_notes_and_shots.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/first_selected_row.h"
#include "kestrin/continuity/scene_shot_repository.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/participant.h"

#include <QPushButton>

namespace tarvo {

// Runs the notes and shots of the chosen scene, which follow the same path. Records are read into
// m_notes or m_sceneShots, shown through a model that points at that list, and the buttons are set
// from the user's flags, the selection and the document's read-only state. Adding and editing open
// a sheet that calls back to save or cancel; deleting asks first and acts in the answer's
// callback. A drop moves the rows first and stores the order afterwards through keepDroppedOrder.
void ScenesWindow::refreshNotes() {
    if (!m_scene || !m_production) {
        return;
    }
    const auto* current = user();
    // The model lets go of the list before its records are released, so the view cannot read rows
    // that are being replaced. Without a user the list stays empty, as notesForScene needs one to
    // choose the notes.
    m_notesModel.setRecords(nullptr);
    kestrin::releaseRecords(*m_production, m_notes, false);
    m_notes.clear();
    if (current) {
        m_notes = notesForScene(*m_production, *m_scene, *current);
    }
    m_notesModel.setRecords(&m_notes);
}

// Sets three separate rights: dragging needs the file owner, adding any user, and deleting a
// selected note that userMayDeleteNote grants to this user. A read-only document takes away all
// three.
void ScenesWindow::configureNotesButtons() {
    deselectOtherDetailTables(m_tvNotes);
    const auto* current = user();
    const bool readOnly = m_document && m_document->isReadOnly();
    m_notesModel.setDragAllowed(current && current->fileOwnerFlag() == 1 && !readOnly);
    const bool editable = current && !readOnly;
    bool deletable = false;
    if (editable) {
        const QModelIndexList rows = m_tvNotes->selectionModel()->selectedRows();
        const auto note = rows.isEmpty() ? nullptr : m_notesModel.recordAt(rows.front().row());
        deletable = note && userMayDeleteNote(*note, *current);
    }
    m_cmdAddNote->setVisible(editable);
    m_cmdDeleteNote->setVisible(deletable);
}

void ScenesWindow::addNote() {
    if (!m_production || !m_scene) {
        return;
    }
    // The save handler tells a new note from a changed one by this member, so it must be empty
    // here and is set in editNoteOfRow.
    m_editingNote.reset();
    auto* sheet = new AddEditNoteSheet(*m_production, nullptr);
    sheet->setDelegate(this);
    presentSheet(sheet);
}

void ScenesWindow::editNoteOfRow(int row) {
    const auto note = m_notesModel.recordAt(row);
    if (!note || !m_production || (m_document && m_document->isReadOnly())) {
        return;
    }
    m_editingNote = note;
    auto* sheet = new AddEditNoteSheet(*m_production, note);
    sheet->setDelegate(this);
    presentSheet(sheet);
}

void ScenesWindow::addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) {
    m_editingNote.reset();
    dismissSheet(sheet);
}

void ScenesWindow::addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) {
    const QString text = sheet->noteText();
    const bool isPrivate = sheet->isPrivate();
    const auto* current = user();
    bool written = false;
    if (m_editingNote) {
        written = kestrin::changeNoteText(*m_production, m_editingNote, text, isPrivate);
        // The row is found by the note's key, not by the selection, which may have changed while
        // the sheet was open.
        const int row = indexOfKey(m_notes, m_editingNote->key());
        m_notesModel.refreshRow(row);
        // A changed text can need another row height, which refreshing the row's data alone may
        // not bring about.
        m_tvNotes->doItemsLayout();
        m_editingNote.reset();
    } else if (m_production && m_scene && current) {
        if (const auto note = kestrin::addNoteForEntityUUID(
                *m_production, m_scene->sceneUUID(), current->participantUUID(), text, isPrivate)) {
            m_notesModel.appendRecord(note);
            written = true;
        }
    }
    // The sheet closes whether or not the note was written; a failure is told afterwards in an
    // alert at the notes list.
    dismissSheet(sheet);
    if (!written) {
        showAlert(AlertViewController::kMessageOnly, tr("Save Note"),
                  tr("The note could not be saved."), tr("Ok"), QString(), m_tvNotes);
    }
}

void ScenesWindow::deleteNote() {
    const QModelIndexList rows = m_tvNotes->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    // "No" is the first button and "Yes" the second, which is why deleteNoteAnswered goes on only
    // for AlertAnswer::Second.
    showAlertAtRow(QStringLiteral("deleteNote"), tr("Delete Note"),
                   tr("Are you sure you want to delete this note?"), tr("No"), tr("Yes"), m_tvNotes,
                   rows.front().row(), [this](AlertAnswer button) { deleteNoteAnswered(button); });
}

void ScenesWindow::refreshShotList() {
    if (!m_scene || !m_production) {
        return;
    }
    m_shotsModel.setRecords(nullptr);
    kestrin::releaseRecords(*m_production, m_sceneShots, false);
    m_sceneShots = shotsForScene(*m_production, *m_scene);
    m_shotsModel.setRecords(&m_sceneShots);
}

// The rights differ from those for notes: adding a shot, like dragging, needs the file owner,
// while the delete button shows for any user once a shot is selected, unless the document is
// read-only.
void ScenesWindow::configureShotListButtons() {
    deselectOtherDetailTables(m_tvShotList);
    const auto* current = user();
    const bool readOnly = m_document && m_document->isReadOnly();
    const bool owner = current && current->fileOwnerFlag() == 1 && !readOnly;
    m_shotsModel.setDragAllowed(owner);
    const bool editable = current && !readOnly;
    m_cmdAddShot->setVisible(owner);
    m_cmdDeleteShot->setVisible(editable && m_tvShotList->selectionModel()->hasSelection());
}

void ScenesWindow::addShot() {
    if (!m_production || !m_scene) {
        return;
    }
    // The shot is only an object in memory until the sheet is saved, when storeSceneShot inserts
    // it. It carries its scene's UUID from the start, so it belongs to that scene even if another
    // is chosen meanwhile.
    auto shot = std::make_shared<kestrin::SceneShot>();
    shot->setSceneUUID(m_scene->sceneUUID());
    auto* sheet = new AddEditSceneShotSheet(*m_production, shot);
    sheet->setDelegate(this);
    presentSheet(sheet);
}

void ScenesWindow::editShotOfRow(int row) {
    const auto shot = m_shotsModel.recordAt(row);
    if (!shot || !m_production || (m_document && m_document->isReadOnly())) {
        return;
    }
    auto* sheet = new AddEditSceneShotSheet(*m_production, shot);
    sheet->setDelegate(this);
    presentSheet(sheet);
}

void ScenesWindow::addEditSceneShotViewWantsToCancel(AddEditSceneShotSheet* sheet) {
    dismissSheet(sheet);
}

void ScenesWindow::addEditSceneShotViewWantsToSave(AddEditSceneShotSheet* sheet) {
    const auto shot = sheet->sceneShot();
    if (m_production && shot) {
        switch (kestrin::storeSceneShot(*m_production, shot)) {
            case kestrin::SceneShotStored::Saved:
                m_shotsModel.refreshRow(indexOfKey(m_sceneShots, shot->key()));
                m_tvShotList->doItemsLayout();
                break;
            case kestrin::SceneShotStored::Inserted:
                // A new shot joins the list only if its scene is still the one shown. Otherwise no
                // row here would hold it, so the record is released again; the stored shot is not
                // affected.
                if (m_scene && shot->sceneUUID() == m_scene->sceneUUID()) {
                    m_shotsModel.appendRecord(shot);
                } else {
                    kestrin::releaseRecords(*m_production,
                                            kestrin::RecordList<kestrin::SceneShot>{shot}, false);
                }
                break;
            case kestrin::SceneShotStored::Failed:
                break;
        }
    }
    dismissSheet(sheet);
}

void ScenesWindow::deleteShot() {
    const QModelIndexList rows = m_tvShotList->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    showAlertAtRow(QStringLiteral("deleteSceneShot"), tr("Delete Shot"),
                   tr("Are you sure you want to delete this shot?"), tr("No"), tr("Yes"),
                   m_tvShotList, rows.front().row(),
                   [this](AlertAnswer button) { deleteShotAnswered(button); });
}

void ScenesWindow::deleteNoteAnswered(AlertAnswer button) {
    if (button != AlertAnswer::Second || !m_production) {
        return;
    }
    // The row is looked up anew, since the selection may have changed between the question and the
    // answer.
    const int row = firstSelectedRow(*m_tvNotes);
    // The qualified name reaches the free function that deletes; plain deleteNote would mean this
    // class's method, which asks the question. The row goes only once the deletion has succeeded.
    if (const auto note = m_notesModel.recordAt(row);
        note && tarvo::deleteNote(*m_production, note)) {
        m_notesModel.removeRecordAt(row);
        configureNotesButtons();
    }
}

void ScenesWindow::deleteShotAnswered(AlertAnswer button) {
    if (button != AlertAnswer::Second || !m_production) {
        return;
    }
    const int row = firstSelectedRow(*m_tvShotList);
    if (const auto shot = m_shotsModel.recordAt(row);
        shot && kestrin::deleteSceneShot(*m_production, shot)) {
        m_shotsModel.removeRecordAt(row);
        configureShotListButtons();
    }
}

void ScenesWindow::notesDropped(const QStringList& texts, int dropRow) {
    // dragAllowed is the right that configureNotesButtons last set, so a drop is refused to anyone
    // but the file owner.
    if (!m_production || !m_notesModel.dragAllowed()) {
        return;
    }
    if (m_notesModel.moveDraggedRows(texts, dropRow)) {
        keepDroppedOrder(
            [this](kestrin::UnitOfWork& work) {
                return kestrin::renumberSortOrders(m_notes, work);
            },
            [this] { refreshNotes(); });
    }
}

void ScenesWindow::shotsDropped(const QStringList& texts, int dropRow) {
    if (!m_production || !m_shotsModel.dragAllowed()) {
        return;
    }
    if (m_shotsModel.moveDraggedRows(texts, dropRow)) {
        keepDroppedOrder(
            [this](kestrin::UnitOfWork& work) {
                return kestrin::renumberSortOrders(m_sceneShots, work);
            },
            [this] { refreshShotList(); });
    }
}

// Stores an order that the list already shows. If the renumbering fails, the commit is not tried;
// if either fails, the work is rolled back first and the records are read again after it, so that
// the list returns to the stored order before the message appears. On success nothing is reread.
// m_production must be set, as it is dereferenced at once.
void ScenesWindow::keepDroppedOrder(const std::function<bool(kestrin::UnitOfWork&)>& renumber,
                                    const std::function<void()>& reread) {
    kestrin::UnitOfWork work(*m_production);
    if (!renumber(work) || !work.commit()) {
        work.rollback();
        reread();
        m_services.showMessage(tr("Order"),
                               tr("The new order could not be saved. Nothing was changed."));
    }
}

}  // namespace tarvo
