// The scenes window's detail of the chosen scene: showing it, the user's rights over its header
// fields, the rules of each field when the user leaves it, omitting and including it, its script
// pane with the search's highlights, and the ways into the paragraph editor and the comparison.

#include "app/common/reorder_list_view.h"
#include "app/scenes/scenes_window.h"
#include "app/shell/application_services.h"
#include "app/shell/document.h"

#include "app/common/production_lists.h"
#include "app/common/scene_script_view.h"
#include "app/scenes/scene_detail_rules.h"
#include "app/scenes/script_comparison.h"
#include "app/scenes/script_comparison_window.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip.h"
#include "kestrin/scenes/scene_changes.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/script_revision_repository.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace tarvo {

// Empties the four detail tables. The models are detached first, then the records are released
// while the lists still hold them, and only then are the lists cleared. Without a production the
// release is left out, but the lists are cleared all the same.
void ScenesWindow::cleanHouseDetail() {
    m_charactersModel.setRecords(nullptr);
    m_stripsModel.setRecords(nullptr);
    m_notesModel.setRecords(nullptr);
    m_shotsModel.setRecords(nullptr);
    if (m_production) {
        kestrin::releaseRecords(*m_production, m_characterInScenes, false);
        kestrin::releaseRecords(*m_production, m_stripScenes, false);
        kestrin::releaseRecords(*m_production, m_notes, false);
        kestrin::releaseRecords(*m_production, m_sceneShots, false);
    }
    m_characterInScenes.clear();
    m_stripScenes.clear();
    m_notes.clear();
    m_sceneShots.clear();
    // The models go back to the same member lists, now empty, so the tables show no rows until the
    // next refresh fills them.
    m_charactersModel.setRecords(&m_characterInScenes);
    m_stripsModel.setRecords(&m_stripScenes);
    m_notesModel.setRecords(&m_notes);
    m_shotsModel.setRecords(&m_sceneShots);
}

// Changes the chosen scene, in a fixed order: finish the edit in progress, drop the last scene's
// records, switch, then fill the pane and set the rights. A null scene, or a missing production,
// hides the pane instead.
void ScenesWindow::setScene(const kestrin::ScenePtr& scene) {
    if (m_scene) {
        // A field of the detail being edited is left first, as if the detail were hidden; the
        // detail stays shown while it goes from scene to scene.
        QWidget* focused = QApplication::focusWidget();
        if (focused && m_bxSceneDetail->isAncestorOf(focused)) {
            focused->clearFocus();
        }
        cleanHouseDetail();
    }
    // Switched only after the focused field was left, because detailFieldEditingFinished writes to
    // m_scene. Done earlier, text typed for the last scene would be stored in the new one.
    m_scene = scene;
    if (!scene || !m_production) {
        m_bxSceneDetail->hide();
        m_cmdShowScriptChanges->hide();
        m_cmdModifyScene->setEnabled(false);
        // takeWidget() hands the view over to the caller, so it has to be deleted here. The
        // pointer is cleared with it because addCharacter and clearScriptSelections test it, and
        // refreshScript builds a new view when it is null.
        delete m_scrScript->takeWidget();
        m_sceneScriptView = nullptr;
        return;
    }
    // Showing the scene only reads: its reads see one state of the file.
    const kestrin::ReadSnapshot reading(m_production->database());
    // While this is set, detailFieldEditingFinished, dayNightChosen and actChosen return at once,
    // so the values filled in below are not stored as if the user had entered them.
    m_skipIt = true;
    // The boxes need their items before showSceneHeaderFields looks up the scene's act and
    // day/night in them.
    reloadDetailCombos();
    showSceneHeaderFields();
    refreshScript();
    refreshCharacters();
    configureCharacterButtons();
    refreshNotes();
    configureNotesButtons();
    refreshShotList();
    configureShotListButtons();
    refreshStrips();
    configureStripsButtons();

    // Rights over the header fields.
    const auto* current = user();
    const bool readOnly = m_document && m_document->isReadOnly();
    // The header fields fall under two rights. Scene number, eighths, act and the paragraph editor
    // belong to the script manager, script day and day/night to the file owner. An owner who is
    // not script manager can therefore type a script day but not a scene number, and a read-only
    // document takes away both rights.
    const bool scriptManager = current && current->scriptManagerFlag() == 1 && !readOnly;
    const bool owner = current && current->fileOwnerFlag() == 1 && !readOnly;
    m_tfSceneNumber->setReadOnly(!scriptManager);
    m_tfEighths->setReadOnly(!scriptManager);
    m_cmbAct->setEnabled(scriptManager);
    m_tfScriptDay->setReadOnly(!owner);
    m_cmbDayNight->setEnabled(owner);
    m_cmdModifyScene->setEnabled(scriptManager);
    m_bxSceneDetail->show();
    m_skipIt = false;
}

namespace {

// Gives the box the texts as its items, unless it holds them already (a box filled again is
// measured and laid out again).
void fillCombo(QComboBox* box, const QStringList& texts) {
    // Different counts settle it without a comparison; otherwise the loop stops at the first text
    // that differs.
    bool same = box->count() == texts.size();
    for (int index = 0; same && index < box->count(); ++index) {
        same = box->itemText(index) == texts[index];
    }
    if (same) {
        return;
    }
    // clear() and addItems() move the current index, which must not look like a choice by the
    // user. The index is not put back here: showSceneHeaderFields has to run after a refill.
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(texts);
}

}  // namespace

// Needs a production. The day/night box gets one item for each record of the kept list, in the
// same order, so that an index in the box is also an index in the list; dayNightChosen and
// showSceneHeaderFields both rely on this.
void ScenesWindow::reloadDetailCombos() {
    fillCombo(m_cmbAct, m_production->acts());
    QStringList dayNights;
    for (const auto& dayNight : keptList<kestrin::DayNight>(*m_production)) {
        dayNights.append(dayNight->title());
    }
    fillCombo(m_cmbDayNight, dayNights);
}

// Writes the stored values of the scene into the header, over whatever was typed there.
// sceneNotSaved uses it for that reason to undo a change that failed. Both m_scene and
// m_production must be set.
void ScenesWindow::showSceneHeaderFields() {
    const kestrin::Scene& scene = *m_scene;
    const bool included = scene.includedFlag() == 1;
    m_cmdOmitInclude->setText(included ? tr("Omit") : tr("Un-Omit"));
    m_cmdOmitInclude->setToolTip(included ? tr("Omit Scene") : tr("Un-Omit Scene"));
    m_tfSceneNumber->setText(scene.sceneNumber());
    // The label and the button change once each, so the header is laid out once per scene.
    QString revisionTitle;
    bool changesShown = false;
    // A scene without a revision shows an empty title and no changes button. With one, the button
    // shows unless it is the first revision of the selected episode.
    if (!scene.scriptRevisionUUID().isEmpty()) {
        if (const auto revision = kestrin::getRecordForUUID<kestrin::ScriptRevision>(
                *m_production, scene.scriptRevisionUUID())) {
            revisionTitle = revision->title();
        }
        changesShown = !kestrin::scriptRevisionUUIDIsFirstRevisionForEpisode(
            *m_production, scene.scriptRevisionUUID(), selectedEpisodeUUID());
    }
    m_lblRevision->setText(revisionTitle);
    m_cmdShowScriptChanges->setVisible(changesShown);
    m_lblScriptPage->setText(tr("Page: %1").arg(scene.scriptPageNumber()));
    {
        // The index is set by the program here, so the signals are held back lest a listener take
        // it for a choice.
        const QSignalBlocker blocker(m_cmbAct);
        // An act missing from the production's list gives index -1, which selects nothing; the
        // edit text set next still shows the scene's own act.
        m_cmbAct->setCurrentIndex(static_cast<int>(m_production->acts().indexOf(scene.act())));
        m_cmbAct->setEditText(scene.act());
    }
    m_lblSceneHeading->setText(kestrin::sceneHeading(scene));
    m_tfScriptDay->setText(scene.scriptDay());
    {
        const QSignalBlocker blocker(m_cmbDayNight);
        // Negative when the scene has no day/night or its record is not in the list; the box is
        // then left blank.
        const int index =
            indexOfKey(keptList<kestrin::DayNight>(*m_production), scene.dayNightUUID());
        m_cmbDayNight->setCurrentIndex(index);
        // Also when the index stays: the box may still show what was typed for the last scene.
        m_cmbDayNight->setEditText(index < 0 ? QString() : m_cmbDayNight->itemText(index));
    }
    // Eighths and pages are two forms of the same stored number, so they are set together.
    m_tfEighths->setText(QString::number(scene.scriptedEighths()));
    m_tfPages->setText(kestrin::stringWithPages(scene.scriptedEighths()));
    m_tfPages->home(false);  // the whole pages first, should the text ever be wider than the box
}

// Shows the scene's script from its start, or scrolls to the first match of the script search. The
// view is created on first use and then kept until a refresh or setScene finds no scene to show.
void ScenesWindow::refreshScript() {
    if (!m_scene || !m_production) {
        delete m_scrScript->takeWidget();
        m_sceneScriptView = nullptr;
        return;
    }
    if (m_sceneScriptView) {
        // The view stays from scene to scene: the last scene's picks go with its paragraphs.
        m_sceneScriptView->clearHighlights();
    } else {
        m_sceneScriptView = new SceneScriptView(*m_production);
        m_sceneScriptView->setAllowHighlighting(true);
        // In the area first, so that the scene is laid out once, in the width it is shown in.
        m_scrScript->setWidget(m_sceneScriptView);
    }
    m_sceneScriptView->setScenes({m_scene});
    // Back to the start before the matches are highlighted; a scene without matches stays there,
    // instead of at the last scene's scroll position.
    m_scrScript->horizontalScrollBar()->setValue(0);
    m_scrScript->verticalScrollBar()->setValue(0);
    // The script search's matches become the pane's selection, highlighted.
    const std::optional<QRect> first =
        m_sceneScriptView->highlightParts(m_scene->stripScriptPartsWithCriteriaMatch());
    if (first) {
        // Leaves a margin of 40 pixels above or below the match, so it does not sit right at the
        // edge of the pane.
        m_scrScript->ensureVisible(first->left(), first->top(), 0, 40);
    }
}

void ScenesWindow::clearScriptSelections() {
    if (!m_sceneScriptView || m_sceneScriptView->selection().isEmpty()) {
        return;
    }
    m_sceneScriptView->clearHighlights();
    // The search's matches are dropped from the scene too, or refreshScript would highlight them
    // again the next time it shows this scene.
    if (m_scene) {
        m_scene->stripScriptPartsWithCriteriaMatch().clear();
    }
}

// One handler for all the header fields, told apart by their pointer. Each branch compares or
// stores its value through a rule function, and a failed write ends in sceneNotSaved, which puts
// the stored values back.
void ScenesWindow::detailFieldEditingFinished(QWidget* field) {
    if (!m_scene || !m_production || m_skipIt) {
        return;
    }
    kestrin::Scene& scene = *m_scene;
    if (field == m_tfSceneNumber) {
        const QString trimmed = m_tfSceneNumber->text().trimmed();
        m_tfSceneNumber->setText(trimmed);
        // The trimmed text is compared, so " 12 " for a scene numbered 12 asks nothing. An open
        // popover ends it as well, so that the question is not put a second time while one is up.
        if (m_tfSceneNumber->isReadOnly() || trimmed == scene.sceneNumber() || m_popover) {
            return;
        }
        if (!kestrin::sceneNumberNeedsConfirmation(scene, trimmed)) {
            // A scene without a number takes the one typed, or the field says why not: never a
            // number shown that was not stored.
            storeSceneNumber();
            return;
        }
        showAlert(QStringLiteral("changeSceneNumber"), tr("Change Scene Number"),
                  tr("Are you sure you want to change the scene number?"), tr("No"), tr("Yes"),
                  m_tfSceneNumber, QString(),
                  [this](AlertAnswer button) { sceneNumberChangeAnswered(button); });
    } else if (field == m_tfScriptDay) {
        if (m_tfScriptDay->isReadOnly()) {
            return;
        }
        kestrin::RecordList<kestrin::Strip> strips;
        // The strips are gathered from the table as it is shown, and rows that yield no strip are
        // passed over.
        for (int row = 0; row < m_stripsModel.rowCount(); ++row) {
            if (const auto strip = m_stripsModel.stripAt(row)) {
                strips.push_back(strip);
            }
        }
        if (!changeScriptDay(*m_production, m_scene, m_tfScriptDay->text(), strips)) {
            sceneNotSaved();
        }
    } else if (field == m_tfEighths) {
        if (m_tfEighths->isReadOnly()) {
            return;
        }
        const qint64 eighths = kestrin::longLongValue(m_tfEighths->text());
        // The number as it was read goes back into the box, so what is shown is what is about to
        // be stored.
        m_tfEighths->setText(QString::number(eighths));
        // The pages box follows only a saved change. A failure resets both boxes through
        // sceneNotSaved, and an unchanged value leaves the pages as they are.
        switch (changeScriptedEighths(*m_production, m_scene, eighths, true)) {
            case SceneWrite::Saved:
                m_tfPages->setText(kestrin::stringWithPages(eighths));
                m_tfPages->home(false);
                break;
            case SceneWrite::Failed:
                sceneNotSaved();
                break;
            case SceneWrite::Unchanged:
                break;
        }
    } else if (field == m_tfPages) {
        // The reverse of the branch above: pages are turned into eighths. Text that cannot be read
        // as pages gives no value, and then nothing is stored.
        if (const std::optional<qint64> eighths = eighthsFromPagesText(m_tfPages->text())) {
            m_tfEighths->setText(QString::number(*eighths));
            if (changeScriptedEighths(*m_production, m_scene, *eighths, false) ==
                SceneWrite::Failed) {
                sceneNotSaved();
            }
        }
    } else if (field == m_cmbDayNight) {
        const QString title = m_cmbDayNight->currentText();
        if (title.isEmpty() || !m_cmbDayNight->isEnabled()) {
            return;
        }
        // Has three outcomes: the write failed, the title was found and stored, or no such
        // day/night exists. Only the last one leads to the question whether to add it.
        const DayNightChange change = changeDayNightForTitle(*m_production, m_scene, title);
        if (change.failed) {
            sceneNotSaved();
        } else if (change.dayNight) {
            m_lblSceneHeading->setText(kestrin::sceneHeading(scene));
            m_scenesModel.refreshRows();
        } else if (!m_popover) {
            showAlert(QStringLiteral("addNewDayNight"), tr("Day/Night Not Found"),
                      tr("Do you want to add this day/night?"), tr("No"), tr("Yes"), m_cmbDayNight,
                      QString(), [this](AlertAnswer button) { newDayNightAnswered(button); });
        }
    } else if (field == m_cmbAct) {
        if (!m_cmbAct->isEnabled()) {
            return;
        }
        const SceneWrite act =
            changeAct(*m_production, m_scene, m_production->acts(), m_cmbAct->currentText());
        if (act == SceneWrite::Failed) {
            sceneNotSaved();
        } else if (act == SceneWrite::Saved) {
            // The acts are listed again after a save because the typed act may not have been among
            // the items. Clearing loses the index, so the scene's act is looked up anew, with
            // signals held back as this is no choice by the user.
            const QSignalBlocker blocker(m_cmbAct);
            m_cmbAct->clear();
            m_cmbAct->addItems(m_production->acts());
            m_cmbAct->setCurrentIndex(static_cast<int>(m_production->acts().indexOf(scene.act())));
        }
    }
}

void ScenesWindow::dayNightChosen(int index) {
    if (m_skipIt || !m_scene || index < 0) {
        return;
    }
    if (!chosenFromListIsStored()) {
        return;
    }
    const auto list = keptList<kestrin::DayNight>(*m_production);
    // The box was filled from this same list, so the index picks the record. Its key is stored,
    // not the title that the box shows.
    if (index < static_cast<int>(list.size())) {
        if (!changeSceneText(*m_production, m_scene, kestrin::SceneTextColumn::DayNight,
                             list[static_cast<size_t>(index)]->key())) {
            sceneNotSaved();
        }
        m_lblSceneHeading->setText(kestrin::sceneHeading(*m_scene));
        m_scenesModel.refreshRows();
    }
}

// An act is stored as its text, not by a key as a day/night is. The index is checked against the
// production's acts before it is used.
void ScenesWindow::actChosen(int index) {
    if (m_skipIt || !m_scene || index < 0 || index >= m_production->acts().size()) {
        return;
    }
    if (!chosenFromListIsStored()) {
        return;
    }
    if (!changeSceneText(*m_production, m_scene, kestrin::SceneTextColumn::Act,
                         m_production->acts()[index])) {
        sceneNotSaved();
    }
}

bool ScenesWindow::chosenFromListIsStored() {
    // Only a script manager's choice is stored; a user who is not one sees the scene's values
    // again. A flag of any other value leaves the boxes as chosen.
    const auto* current = user();
    // No user counts the same as a flag of 0: the choice is refused and the boxes are reset.
    const qint64 flag = current ? current->scriptManagerFlag() : 0;
    if (flag == 0) {
        showSceneHeaderFields();
    }
    return flag == 1;
}

void ScenesWindow::sceneNotSaved() {
    // The fields return to the stored values before the message comes up, so no unsaved value
    // stands behind it.
    showSceneHeaderFields();
    m_services.showMessage(tr("Scene"), changeNotSavedMessage(this));
}

void ScenesWindow::omitIncludeScene() {
    if (!m_scene) {
        return;
    }
    // The state is read once and captured for the answer, so the answer does what the question
    // said. For an included scene the alert is "omitScene" and omitIncludeAnswered gets include =
    // false.
    const bool included = m_scene->includedFlag() == 1;
    const QString name = included ? QStringLiteral("omitScene") : QStringLiteral("includeScene");
    showAlert(name, included ? tr("Omit Scene") : tr("Include Scene"),
              included ? tr("Are you sure you want to omit this scene?")
                       : tr("Are you sure you want to un-omit this omitted scene?"),
              tr("No"), tr("Yes"), m_cmdOmitInclude, QString(),
              [this, included](AlertAnswer button) { omitIncludeAnswered(!included, button); });
}

// Puts the stored number back and returns the user to the field. The focus is set from the event
// loop, once the present event has been dealt with, and the timer is dropped if the field is
// destroyed before then. Needs a chosen scene.
void ScenesWindow::refocusSceneNumber() {
    m_tfSceneNumber->setText(m_scene->sceneNumber());
    QTimer::singleShot(0, m_tfSceneNumber, [field = m_tfSceneNumber] { field->setFocus(); });
}

// First is "No" and restores the number; any other answer stores the text that is in the field
// now.
void ScenesWindow::sceneNumberChangeAnswered(AlertAnswer button) {
    if (!m_scene || !m_production) {
        return;
    }
    if (button == AlertAnswer::First) {
        refocusSceneNumber();
        return;
    }
    storeSceneNumber();
}

// Reached directly when no confirmation is needed, or after the user's answer. It needs both a
// scene and a production, which its callers check.
void ScenesWindow::storeSceneNumber() {
    kestrin::UnitOfWork work(*m_production);
    auto change = kestrin::changeSceneNumber(*m_production, m_scene, m_tfSceneNumber->text(), work);
    // A commit that fails is turned into Failed, so the switch below handles it just like a change
    // that could not be written.
    if (change == kestrin::SceneNumberChange::Changed && !work.commit()) {
        work.rollback();
        change = kestrin::SceneNumberChange::Failed;
    }
    // Only Changed keeps the typed number, and then the scenes list and the strips are refreshed.
    // The other three outcomes go through refocusSceneNumber, which must come before the alert in
    // InUse and Failed so that the stored number is back in the field behind it.
    switch (change) {
        case kestrin::SceneNumberChange::InUse:
            refocusSceneNumber();
            showAlert(AlertViewController::kMessageOnly, tr("Change Scene Number"),
                      tr("That scene number is already being used."), tr("Ok"), QString(),
                      m_tfSceneNumber);
            break;
        case kestrin::SceneNumberChange::Changed:
            m_scenesModel.refreshRows();
            refreshStrips();
            break;
        case kestrin::SceneNumberChange::Failed:
            refocusSceneNumber();
            showAlert(QStringLiteral("sceneNumberNotSaved"), tr("Change Scene Number"),
                      changeNotSavedMessage(m_tfSceneNumber), tr("Ok"), QString(), m_tfSceneNumber);
            break;
        case kestrin::SceneNumberChange::Unchanged:
            refocusSceneNumber();
            break;
    }
}

void ScenesWindow::newDayNightAnswered(AlertAnswer button) {
    if (!m_scene || !m_production) {
        return;
    }
    bool failed = false;
    if (button != AlertAnswer::First) {
        // The title is still the text typed into the box, so it has to be read before
        // reloadDetailCombos can refill the box.
        failed = !addDayNightToScene(*m_production, m_scene, m_cmbDayNight->currentText());
        m_lblSceneHeading->setText(kestrin::sceneHeading(*m_scene));
        m_scenesModel.refreshRows();
    }
    // Also done after "No", so that the typed title gives way to the scene's stored day/night.
    reloadDetailCombos();
    // sceneNotSaved shows the header fields itself, so they are set once on either path.
    if (failed) {
        sceneNotSaved();
    } else {
        showSceneHeaderFields();
    }
}

// Only Second, "Yes", goes on. The include argument is the state wanted, not the present one;
// after a save the header is shown again so that the button offers the opposite action.
void ScenesWindow::omitIncludeAnswered(bool include, AlertAnswer button) {
    if (!m_scene || !m_production || button != AlertAnswer::Second) {
        return;
    }
    if (!setSceneIncluded(*m_production, m_scene, include)) {
        sceneNotSaved();
        return;
    }
    showSceneHeaderFields();
    m_scenesModel.refreshRows();
}

void ScenesWindow::showScriptChanges() {
    if (!m_scene || !m_production || !m_list) {
        return;
    }
    // Compares the scenes of the chosen scene's revision, starting from this scene's UUID. exec()
    // returns when the window is closed, so the window can live on the stack.
    ScriptComparisonWindow window(
        *m_production, scenesOfRevision(m_list->current(), m_scene->scriptRevisionUUID()),
        m_scene->sceneUUID(), this);
    window.exec();
}

void ScenesWindow::modifyScene() {
    const auto* current = user();
    // The right is checked again here and does not rest on the button being disabled. Unlike the
    // header fields, no document state is looked at.
    if (!m_scene || !m_production || !m_list || !current || current->scriptManagerFlag() != 1) {
        return;
    }
    // The editor reports back through its delegate: editScriptViewIsDone dismisses it and
    // refreshes the pane.
    auto* editor = new EditScriptWindow(*m_production, m_list->current(), m_scene->sceneUUID());
    editor->setDelegate(this);
    presentSheet(editor);
}

void ScenesWindow::editScriptViewIsDone(EditScriptWindow* editor, bool changesToScript) {
    // Taken from the editor's session before the sheet is dismissed. It may be another scene than
    // the one shown, so the signal below names this one, or an empty UUID if the session has none.
    const auto edited = editor->session().scene();
    dismissSheet(editor);
    // The heading entries may have changed without the script.
    m_lblSceneHeading->setText(m_scene ? kestrin::sceneHeading(*m_scene) : QString());
    m_scenesModel.refreshRows();
    if (!changesToScript) {
        return;
    }
    // Runs only when the script itself changed, as it also scrolls the pane back and drops its
    // highlights.
    refreshScript();
    if (m_production) {
        Q_EMIT m_production->changes<kestrin::SceneChanges>().scriptChanged(
            edited ? edited->sceneUUID() : QString());
    }
}

// Lets at most one detail table keep a selection. The delete buttons of the others are hidden,
// while the button of the kept table is left to its own configure method, as in
// configureCharacterButtons. A pointer that matches none of the four clears them all.
void ScenesWindow::deselectOtherDetailTables(QListView* keep) {
    m_skipIt = true;
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QListView* table : {m_tvCharacters, m_tvStrips, static_cast<QListView*>(m_tvNotes),
                             static_cast<QListView*>(m_tvShotList)}) {
        if (table != keep) {
            table->clearSelection();
        }
    }
    if (keep != m_tvCharacters) {
        m_cmdDeleteCharacter->hide();
    }
    if (keep != m_tvStrips) {
        m_cmdDeleteStrip->hide();
    }
    if (keep != m_tvNotes) {
        m_cmdDeleteNote->hide();
    }
    if (keep != m_tvShotList) {
        m_cmdDeleteShot->hide();
    }
    m_skipIt = false;
}

}  // namespace tarvo
