// The scenes window's list: the rebuilds of the two tabs, the searches' triggers, where a rebuild
// leaves the selection, the hand-over of a scene to the detail, bringing a scene into view, the
// sort sheet and the reorder by dragging.

#include "app/scenes/scenes_window.h"
#include "app/shell/document.h"

#include "app/common/reorder_list_view.h"
#include "app/common/scene_script_view.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sort_scenes_view_controller.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/records/participant.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

namespace tarvo {

// Fills the scenes list and keeps its selection, scroll place and detail in step. A rebuild notes
// the scene at the top, takes the records out of the model, lets m_list work out the rows for the
// episode and searches, gives them back to the model and then places scroll and selection from the
// result. Searches and the sort sheet end in such a rebuild; the search handlers raise
// m_skipFirstSceneVisible around it so that the old top scene is not passed on. A selected row
// reaches the detail through scenesSelectionChanged and setScene.
QString ScenesWindow::firstVisibleSceneUUID() const {
    const auto* list = m_whichScenesShowing == 0 ? &m_list->current() : &m_list->previous();
    if (m_skipFirstSceneVisible || list->empty()) {
        return QString();
    }
    // A point just inside the viewport's corner finds the topmost row, even one partly scrolled
    // away. Where no row lies there the index is invalid and the answer is an empty string.
    const QModelIndex top = m_tvScenes->indexAt(QPoint(4, 4));
    const auto scene = top.isValid() ? m_scenesModel.sceneAt(top.row()) : nullptr;
    return scene ? scene->sceneUUID() : QString();
}

void ScenesWindow::refreshCurrentScenes() {
    if (!m_list) {
        return;
    }
    // Read before the model is emptied: afterwards the view has no rows to find a scene in.
    const QString firstVisible = m_whichScenesShowing == 0 ? firstVisibleSceneUUID() : QString();
    const bool shown = m_whichScenesShowing == 0;
    if (shown) {
        // The model was given a pointer to the very list that rebuildCurrent is about to change,
        // so it lets go of it first.
        m_scenesModel.setScenes(nullptr, nullptr);
    }
    const ScenesListRebuild rebuild = m_list->rebuildCurrent(
        selectedEpisodeUUID(), m_tfSearchScenes->text(), m_tfSearchScript->text(), firstVisible);
    if (!shown) {
        // Filled while the earlier versions are shown; the next switch gives them back.
        return;
    }
    m_scenesModel.setScenes(m_production, &m_list->current());
    m_scenesModel.setDragAllowed(scenesReorderAllowed());
    if (rebuild.scriptAlert) {
        showAlert(AlertViewController::kMessageOnly, tr("Search"),
                  tr("%1 scenes contained a match.").arg(rebuild.matchCount), tr("Ok"), QString(),
                  m_tfSearchScript);
    }
    placeScenesSelection(rebuild, true);
    m_tvScenes->setFocus();
    // An empty selection does not reach the detail, because scenesSelectionChanged returns when no
    // row is selected. The last scene would stay on show without this call.
    if (m_list->current().empty()) {
        setScene(nullptr);
    }
}

// Unlike refreshCurrentScenes, this puts its rows into the model whichever tab is showing, so it
// is to be called when the earlier versions are the ones to show.
void ScenesWindow::refreshPreviousScenes() {
    if (!m_list) {
        return;
    }
    const QString firstVisible = m_whichScenesShowing == 1 ? firstVisibleSceneUUID() : QString();
    m_scenesModel.setScenes(nullptr, nullptr);
    const ScenesListRebuild rebuild = m_list->rebuildPrevious(
        selectedEpisodeUUID(), m_tfSearchScenes->text(), m_tfSearchScript->text(), firstVisible);
    m_scenesModel.setScenes(m_production, &m_list->previous());
    m_scenesModel.setDragAllowed(false);
    if (rebuild.scriptAlert || rebuild.scenesAlert) {
        showAlert(AlertViewController::kMessageOnly, tr("Search"),
                  tr("%1 scenes contained a match.").arg(rebuild.matchCount), tr("Ok"), QString(),
                  rebuild.scriptAlert ? m_tfSearchScript : m_tfSearchScenes);
    }
    placeScenesSelection(rebuild, false);
}

void ScenesWindow::placeScenesSelection(const ScenesListRebuild& rebuild, bool current) {
    if (rebuild.scrollRow >= 0) {
        m_tvScenes->scrollTo(m_scenesModel.index(rebuild.scrollRow),
                             QAbstractItemView::PositionAtTop);
    } else {
        m_tvScenes->scrollToTop();
    }
    if (!current) {
        return;  // earlier versions are never selected by a rebuild
    }
    if (rebuild.selectRow < 0) {
        m_tvScenes->clearSelection();
        return;
    }
    const QModelIndex index = m_scenesModel.index(rebuild.selectRow);
    // Both are set: the selection drives the detail, and the current index is where the arrow keys
    // move on from.
    m_tvScenes->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    m_tvScenes->setCurrentIndex(index);
    // The selection change hands the scene over; a row selected already is handed over again.
    if (const auto scene = m_scenesModel.sceneAt(rebuild.selectRow); scene && scene != m_scene) {
        setScene(scene);
    }
}

// Turns to the current scenes first, because the row is looked up in that list and then used as a
// row of the model; both must hold the same scenes. A scene that is not listed, for instance under
// a search, gives a negative row and leaves the selection alone.
void ScenesWindow::showScene(const QString& sceneUUID) {
    if (m_whichScenesShowing == 1) {
        segTab(0);
    }
    const int row = ScenesList::rowOfScene(m_list->current(), sceneUUID);
    if (row < 0) {
        return;
    }
    const QModelIndex index = m_scenesModel.index(row);
    m_tvScenes->scrollTo(index);
    m_tvScenes->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    m_tvScenes->setCurrentIndex(index);
}

// Acts only on a field that has become empty; a typed text waits for searchFieldEditingFinished.
// Forgetting the last criteria lets the same text be searched again later.
void ScenesWindow::searchFieldTextChanged(QLineEdit* field) {
    if (!field->text().isEmpty() || !m_list) {
        return;
    }
    m_skipFirstSceneVisible = true;
    if (m_whichScenesShowing == 0) {
        refreshCurrentScenes();
    } else {
        refreshPreviousScenes();
    }
    m_skipFirstSceneVisible = false;
    if (field == m_tfSearchScenes) {
        m_lastSceneSearchCriteria.clear();
    } else {
        m_lastScriptSearchCriteria.clear();
    }
}

void ScenesWindow::searchFieldEditingFinished(QLineEdit* field) {
    if (!m_list) {
        return;
    }
    const bool scenes = field == m_tfSearchScenes;
    if (!scenes) {
        clearScriptSelections();
    }
    QLineEdit* other = scenes ? m_tfSearchScript : m_tfSearchScenes;
    QString& last = scenes ? m_lastSceneSearchCriteria : m_lastScriptSearchCriteria;
    QString& otherLast = scenes ? m_lastScriptSearchCriteria : m_lastSceneSearchCriteria;
    if (!field->text().isEmpty()) {
        // One search at a time.
        const QSignalBlocker blocker(other);
        // With its signals blocked, the other field's clearing does not count as a search being
        // cleared, which would rebuild the list once more.
        other->clear();
        otherLast.clear();
    }
    // Case does not matter: "kitchen" after "Kitchen" rebuilds nothing, nor does leaving a field
    // that was empty before.
    if (field->text().toUpper() == last.toUpper()) {
        return;
    }
    m_skipFirstSceneVisible = true;
    if (m_whichScenesShowing == 0) {
        refreshCurrentScenes();
    } else {
        refreshPreviousScenes();
    }
    m_skipFirstSceneVisible = false;
    last = field->text();
}

void ScenesWindow::scenesSelectionChanged() {
    if (m_skipIt || !m_list) {
        return;
    }
    const QModelIndexList rows = m_tvScenes->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    const int row = rows.front().row();
    const auto scene = m_scenesModel.sceneAt(row);
    if (!scene) {
        return;
    }
    setScene(scene);
    if (!scene->matchesFound().isEmpty()) {
        showAlertAtRow(
            AlertViewController::kMessageOnly, tr("Search"),
            tr("Matches were found in: %1").arg(scene->matchesFound().join(QStringLiteral(", "))),
            tr("Ok"), QString(), m_tvScenes, row);
    }
}

bool ScenesWindow::scenesReorderAllowed() const {
    const auto* current = user();
    // Under a search the list holds matches of every episode: renumbering them would break the
    // script order, so scenes are moved only in the full list of one episode.
    return m_whichScenesShowing == 0 && current && current->scriptManagerFlag() == 1 &&
           m_tfSearchScenes->text().isEmpty() && m_tfSearchScript->text().isEmpty() &&
           !(m_document && m_document->isReadOnly());
}

void ScenesWindow::scenesDropped(const QStringList& texts, int dropRow) {
    // Asked again at the drop, since the model holds the answer of the last rebuild: a search text
    // typed since then already forbids the move.
    if (!scenesReorderAllowed() || !m_list) {
        return;
    }
    if (m_scenesModel.moveDraggedRows(texts, dropRow)) {
        keepDroppedOrder(
            [this](kestrin::UnitOfWork& work) {
                return kestrin::renumberSortOrders(m_list->current(), work);
            },
            [this] { refreshCurrentScenes(); });
    }
}

void ScenesWindow::openSortSheet() {
    auto* sheet = new SortScenesViewController(this);
    sheet->setDelegate(this);
    m_presentedSheet = sheet;
    sheet->presentAsSheet(this);
}

void ScenesWindow::sortScenesViewWantsToCancel(SortScenesViewController* sheet) {
    sheet->dismiss();
}

void ScenesWindow::sortScenesViewWantsToSort(SortScenesViewController* sheet) {
    const auto levels = sheet->sortLevels();
    // The levels are taken from the sheet before it is dismissed, and set before the rebuild that
    // sorts by them.
    m_list->setSortLevels({levels[0], levels[1], levels[2], levels[3]});
    sheet->dismiss();
    refreshCurrentScenes();
}

}  // namespace tarvo
