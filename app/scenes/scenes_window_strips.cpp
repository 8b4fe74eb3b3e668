// The scenes window's strips of the chosen scene: the list and its buttons, the script ranges of
// the selected strip shown in the script pane, a new strip from the new-strip sheet, a strip
// linked to further scenes, a strip deleted, deleted strips brought back, and opening a strip.

#include "app/scenes/scenes_window.h"

#include "app/common/scene_script_view.h"
#include "app/common/strip_window_route.h"
#include "app/scenes/scene_strips.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/scenes/strip_edits.h"
#include "kestrin/stripboards/strip_recovery.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <QListView>
#include <QPushButton>

namespace tarvo {

// Shows the strips of the chosen scene and carries out the edits made to them. m_stripScenes holds
// the links together with the uses taken on them, while m_stripsModel only points at that list, so
// the list is changed only while the model is detached. Button and delete actions go from the
// first selected row through the model to its strip. Sheets report back through the delegate
// methods, which do the writing and dismiss them. A strip added to the shown scene is appended
// directly, whereas a deletion rebuilds the whole list.
void ScenesWindow::refreshStrips() {
    if (!m_scene || !m_production) {
        return;
    }
    const auto* current = user();
    // Detached first, because the next lines release the records and empty the list the model
    // points at. Without a current user the list then stays empty.
    m_stripsModel.setRecords(nullptr);
    kestrin::releaseRecords(*m_production, m_stripScenes, false);
    m_stripScenes.clear();
    if (current) {
        m_stripScenes = stripLinksForScene(*m_production, *m_scene, *current);
    }
    m_stripsModel.setRecords(&m_stripScenes);
}

void ScenesWindow::configureStripsButtons() {
    deselectOtherDetailTables(m_tvStrips);
    const auto* current = user();
    // Without a document the list counts as editable; only a read-only document or a missing user
    // takes the buttons away.
    const bool editable = current && !(m_document && m_document->isReadOnly());
    bool deletable = false;
    if (editable) {
        const QModelIndexList rows = m_tvStrips->selectionModel()->selectedRows();
        const auto strip = rows.isEmpty() ? nullptr : m_stripsModel.stripAt(rows.front().row());
        // Deleting needs more than editing: a selected strip that this user may delete. With
        // several rows selected, the first one decides.
        deletable = strip && userMayDeleteStrip(*strip, *current);
    }
    m_cmdAddStrip->setVisible(editable);
    m_cmdDeleteStrip->setVisible(deletable);
}

void ScenesWindow::stripsSelectionChanged() {
    // While m_skipIt is set, a selection change touches neither the highlights nor the buttons.
    if (m_skipIt) {
        return;
    }
    const QModelIndexList rows = m_tvStrips->selectionModel()->selectedRows();
    // An empty selection leaves the earlier highlights in the pane, but the buttons are still
    // updated below.
    if (!rows.isEmpty()) {
        if (const auto strip = m_stripsModel.stripAt(rows.front().row())) {
            highlightStrip(strip);
        }
    }
    configureStripsButtons();
}

void ScenesWindow::highlightStrip(const kestrin::StripPtr& strip) {
    if (!m_sceneScriptView || !m_production || !strip) {
        return;
    }
    m_sceneScriptView->clearHighlights();
    kestrin::RecordList<kestrin::StripScriptPart> parts;
    kestrin::retainStripScriptPartsForStripUUID(*m_production, parts, strip->stripUUID());
    // Collects the ranges of all parts so that each use taken in the loop is given back once at
    // the end. A strip with two parts of two and one ranges ends with three entries here.
    kestrin::RecordList<kestrin::StripScriptPartSelection> selections;
    for (const auto& part : parts) {
        kestrin::RecordList<kestrin::StripScriptPartSelection> ofPart;
        kestrin::retainStripScriptPartSelectionsForStripScriptPartUUID(*m_production, ofPart,
                                                                       part->key());
        part->scriptPartSelections().assign(ofPart.begin(), ofPart.end());
        selections.insert(selections.end(), ofPart.begin(), ofPart.end());
    }
    // Only a partial strip has ranges; a full strip leaves the pane clear.
    m_sceneScriptView->highlightParts(parts);
    // The parts carried their ranges only for the highlighting. They are emptied before the
    // release, so that no part keeps a range whose use has been given back.
    for (const auto& part : parts) {
        part->scriptPartSelections().clear();
    }
    kestrin::releaseRecords(*m_production, selections, false);
    kestrin::releaseRecords(*m_production, parts, false);
}

void ScenesWindow::addStrip() {
    if (!m_scene || !m_production) {
        return;
    }
    // Stands in when there is no script pane. It is declared outside the expression because the
    // reference below may refer to it until the sheet is made.
    ScriptSelection empty;
    const ScriptSelection& selection = m_sceneScriptView ? m_sceneScriptView->selection() : empty;
    auto* sheet = new AddStripSheet(*m_production, m_scene,
                                    isPartialSceneStrip(*m_production, *m_scene, selection),
                                    selection.firstSelectedText());
    sheet->setDelegate(this);
    presentSheet(sheet);
}

void ScenesWindow::saveStrip(AddStripSheet* sheet) {
    const auto* current = user();
    // The scene comes from the sheet, not from m_scene, because another scene may have been chosen
    // since the sheet was opened.
    const auto scene = sheet->scene();
    if (!m_production || !current || !scene) {
        dismissSheet(sheet);
        return;
    }
    // Everything needed from the sheet is read before it is dismissed further down.
    kestrin::NewStripValues values = sheet->newStripValues();
    values.isPartial = sheet->isPartial();
    ScriptSelection empty;
    ScriptSelection& selection = m_sceneScriptView ? m_sceneScriptView->selection() : empty;
    // The list takes the new strip last, where it stays until the list is next refreshed: the
    // announcement of this save does not rebuild it.
    m_savingStrip = true;
    const auto link = saveSceneStrip(*m_production, *scene, values, selection, *current);
    m_savingStrip = false;
    if (m_sceneScriptView) {
        m_sceneScriptView->clearHighlights();
    }
    dismissSheet(sheet);
    if (!link) {
        m_services.showMessage(tr("New Strip"),
                               tr("The strip could not be saved. Nothing was changed."));
        return;
    }
    // The strip was saved for a scene that is no longer the chosen one. Its link does not belong
    // in the list, so the use that came with it is given back here.
    if (scene != m_scene) {
        kestrin::releaseRecords(*m_production, kestrin::RecordList<kestrin::StripScene>{link},
                                false);
        return;
    }
    // Adding to the list can move its elements, so the model lets go of it first and is given it
    // again afterwards.
    m_stripsModel.setRecords(nullptr);
    m_stripScenes.push_back(link);  // with the use the save took for it
    m_stripsModel.setRecords(&m_stripScenes);
    // Selects the new last row: after three earlier strips the list has four entries and this is
    // row 3.
    m_tvStrips->setCurrentIndex(m_stripsModel.index(static_cast<int>(m_stripScenes.size()) - 1));
}

void ScenesWindow::cancelStripAdd(AddStripSheet* sheet) {
    dismissSheet(sheet);
}

void ScenesWindow::deleteStrip() {
    const QModelIndexList rows = m_tvStrips->selectionModel()->selectedRows();
    const auto strip = rows.isEmpty() ? nullptr : m_stripsModel.stripAt(rows.front().row());
    if (!strip) {
        return;
    }
    // The question does not return an answer here; it arrives later in deleteStripAnswered(),
    // which therefore checks scene, production and selection again.
    showAlertAtRow(QStringLiteral("deleteStrip"), tr("Delete Strip"),
                   tr("Are you sure you want to delete the strip titled:\n%1").arg(strip->title()),
                   tr("No"), tr("Yes"), m_tvStrips, rows.front().row(),
                   [this](AlertAnswer button) { deleteStripAnswered(button); });
}

void ScenesWindow::deleteStripAnswered(AlertAnswer button) {
    // First is the "No" button.
    if (button == AlertAnswer::First || !m_scene || !m_production) {
        return;
    }
    const QModelIndexList rows = m_tvStrips->selectionModel()->selectedRows();
    const auto strip = rows.isEmpty() ? nullptr : m_stripsModel.stripAt(rows.front().row());
    if (!strip) {
        return;
    }
    kestrin::UnitOfWork work(*m_production);
    // If the deletion or its commit fails, the work is rolled back and the list, the selection and
    // the highlights stay as they were, without a message.
    if (!kestrin::deleteSceneStrip(*m_production, strip, m_scene->sceneUUID(), work) ||
        !work.commit()) {
        work.rollback();
        return;
    }
    // refreshStrips() does not touch the script pane, so the highlights of the deleted strip have
    // to be cleared separately.
    if (m_sceneScriptView) {
        m_sceneScriptView->clearHighlights();
    }
    refreshStrips();
    configureStripsButtons();
}

void ScenesWindow::recoverDeletedStrip() {
    if (!m_production) {
        return;
    }
    auto* sheet = new SelectStripSheet(*m_production);
    sheet->setDelegate(this);
    sheet->refreshView();
    presentSheet(sheet);
}

void ScenesWindow::selectStripViewWantsToCancel(SelectStripSheet* sheet) {
    dismissSheet(sheet);
}

void ScenesWindow::selectStripViewWantsToSaveStrips(
    SelectStripSheet* sheet, const kestrin::RecordList<kestrin::Strip>& strips) {
    // Saving with nothing chosen writes nothing and only closes the sheet. The commit runs only if
    // the recovery succeeded.
    if (m_production && !strips.empty()) {
        kestrin::UnitOfWork work(*m_production);
        if (kestrin::recoverDeletedStrips(*m_production, strips, work)) {
            work.commit();
        }
    }
    // The strips list shows a restored link of the shown scene at its next refresh.
    dismissSheet(sheet);
}

void ScenesWindow::openStrip(const QString& stripUUID) {
    if (!m_production || !m_document || stripUUID.isEmpty()) {
        return;
    }
    // The stepping list is built from the strip's record, so a UUID without a record opens no
    // window.
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(*m_production, stripUUID);
    if (!strip) {
        return;
    }
    m_document->openWindow(stripWindowRoute(stripUUID, stripSteppingList(*m_production, *strip),
                                            tr("Strips from Scenes")));
}

void ScenesWindow::linkStripToOtherScenes(const QString& stripUUID) {
    if (!m_production || !m_scene) {
        return;
    }
    // Kept in a member because the sheet's save call hands back only the chosen scenes; the strip
    // is looked up again from this UUID at that point.
    m_linkToStripUUID = stripUUID;
    m_exceptSceneUUID = m_scene->sceneUUID();
    auto* sheet = new SelectScenesSheet(*m_production, m_exceptSceneUUID, m_linkToStripUUID);
    sheet->setDelegate(this);
    presentSheet(sheet);
}

void ScenesWindow::selectScenesViewWantsToCancel(SelectScenesSheet* sheet) {
    dismissSheet(sheet);
}

void ScenesWindow::selectScenesViewWantsToSaveScenes(
    SelectScenesSheet* sheet, const kestrin::RecordList<kestrin::Scene>& scenes) {
    // The picker holds the scenes until it goes; they are linked before it is dismissed.
    if (m_production && !scenes.empty()) {
        if (const auto strip =
                kestrin::getRecordForUUID<kestrin::Strip>(*m_production, m_linkToStripUUID)) {
            kestrin::UnitOfWork work(*m_production);
            if (kestrin::linkStripToScenes(*m_production, strip, scenes, work)) {
                work.commit();
            }
        }
    }
    dismissSheet(sheet);
    m_scenesModel.refreshRows();
    m_stripsModel.refreshRows();
}

}  // namespace tarvo
