// The scenes window's characters of the chosen scene: the list and its buttons, a character added
// by the name picked in the script (created when the production lacks it) or through the "Select
// Characters" sheet, a character taken out of the scene, opening a character, and the numbering of
// the characters a script import brought into a series.

#include "app/scenes/scenes_window.h"

#include "app/characters/character_view_routes.h"
#include "app/common/scene_script_view.h"
#include "app/scenes/scene_characters.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/cast/scene_cast_writes.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/strip_repository.h"

#include <QListView>
#include <QPushButton>

namespace tarvo {

// Reads the chosen scene's characters again and hands them to the list in character-number order.
// The model holds a pointer to m_characterInScenes, so it lets go of the list before the old
// records are released and takes it up only once the new ones are sorted. Without a scene or a
// production the list stays as it is.
void ScenesWindow::refreshCharacters() {
    if (!m_scene || !m_production) {
        return;
    }
    m_charactersModel.setRecords(nullptr);
    kestrin::releaseRecords(*m_production, m_characterInScenes, false);
    m_characterInScenes.clear();
    kestrin::retainCharacterInScenesForSceneUUID(*m_production, m_characterInScenes,
                                                 m_scene->sceneUUID());
    kestrin::sortWithComparison(m_characterInScenes, kestrin::sortByCharacterNumber);
    m_charactersModel.setRecords(&m_characterInScenes);
}

// Clears the selections of the other detail tables first, which also hides their delete buttons,
// then settles the two buttons of this one.
void ScenesWindow::configureCharacterButtons() {
    deselectOtherDetailTables(m_tvCharacters);
    // Each button's visibility is set once: hiding and showing again lays the pane out twice.
    const auto* current = user();
    // Editing needs a user who is file owner or script manager, and a document that is not
    // read-only; a window without a document counts as writable here. The delete button needs a
    // selected row as well.
    const bool editable = current && !(m_document && m_document->isReadOnly()) &&
                          (current->fileOwnerFlag() == 1 || current->scriptManagerFlag() == 1);
    m_cmdAddCharacter->setVisible(editable);
    m_cmdDeleteCharacter->setVisible(editable && m_tvCharacters->selectionModel()->hasSelection());
}

// Takes one of two ways. With nothing selected in the script it opens the sheet, whose answers
// come back through the sceneAddCharactersView methods. With a selection it looks the name up and
// either links the character found or asks whether to create one.
void ScenesWindow::addCharacter() {
    if (!m_scene || !m_production) {
        return;
    }
    if (!m_sceneScriptView || m_sceneScriptView->selection().isEmpty()) {
        auto* sheet = new SceneAddCharactersSheet(*m_production, m_scene);
        sheet->setDelegate(this);
        presentSheet(sheet);
        return;
    }
    // Only the first selected text counts as the name, however many parts of the script are
    // selected.
    const QString name = m_sceneScriptView->selection().firstSelectedText();
    const auto character = kestrin::characterForNameInScene(*m_production, *m_scene, name);
    if (!character) {
        // The name waits here in upper case until newCharacterAnswered creates the character,
        // while the question shows it as it stands in the script: for "Anna" the alert says Anna
        // and the character is created as ANNA.
        m_addingCharacterName = name.toUpper();
        const bool series = m_production->productionType() == kestrin::kSeriesProductionType;
        // The buttons depend on the production type. A series gets three: First is the whole
        // series, Second this episode only, and the last one cancels. Other productions get two,
        // First for Yes and Second for No.
        showAlert(QStringLiteral("addNewCharacter"), tr("Add New Character"),
                  tr("%1 is not a character in the list. Would you like to add it?").arg(name),
                  series ? tr("Series Character") : tr("Yes"),
                  series ? tr("This Episode Only") : tr("No"), m_cmdAddCharacter,
                  series ? tr("Cancel") : QString(),
                  [this](AlertAnswer button) { newCharacterAnswered(button); });
        return;
    }
    const bool listed =
        std::any_of(m_characterInScenes.begin(), m_characterInScenes.end(),
                    [&](const auto& link) { return link->characterUUID() == character->key(); });
    // A character already in the list is not linked a second time, but the script selection is
    // cleared all the same.
    if (!listed) {
        if (const auto link = linkCharacterToScene(*m_production, *m_scene, character->key())) {
            m_characterInScenes.push_back(link);
            // The sort reorders the very list the model points at, so the model is detached for it
            // and attached again afterwards.
            m_charactersModel.setRecords(nullptr);
            kestrin::sortWithComparison(m_characterInScenes, kestrin::sortByCharacterNumber);
            m_charactersModel.setRecords(&m_characterInScenes);
        }
    }
    clearScriptSelections();
}

void ScenesWindow::newCharacterAnswered(AlertAnswer button) {
    if (!m_scene || !m_production) {
        return;
    }
    const bool series = m_production->productionType() == kestrin::kSeriesProductionType;
    // Stays empty for each answer that creates nothing. In a series, Second gives EpisodeOnly; in
    // any other production the same Second is "No" and matches no branch.
    std::optional<NewCharacterKind> kind;
    if (!series && button == AlertAnswer::First) {
        kind = NewCharacterKind::SingleProduction;
    } else if (series && button == AlertAnswer::First) {
        kind = NewCharacterKind::SeriesWide;
    } else if (series && button == AlertAnswer::Second) {
        kind = NewCharacterKind::EpisodeOnly;
    }
    // Leaving here keeps the script selection, so the user can press the button again for the same
    // name.
    if (!kind) {
        return;
    }
    const auto character =
        createCharacterForScene(*m_production, *m_scene, m_addingCharacterName, *kind);
    // The list grows only when both the character and its link to the scene were made.
    if (character) {
        if (const auto link = linkCharacterToScene(*m_production, *m_scene, character->key())) {
            m_characterInScenes.push_back(link);
            m_charactersModel.setRecords(nullptr);
            kestrin::sortWithComparison(m_characterInScenes, kestrin::sortByCharacterNumber);
            m_charactersModel.setRecords(&m_characterInScenes);
        }
    }
    m_addingCharacterName.clear();
    clearScriptSelections();
}

// First is "No" in this alert; any other answer goes on to the removal. The row is taken from the
// selection at the time of the answer, not from the time of the question.
void ScenesWindow::removeCharacterAnswered(AlertAnswer button) {
    if (!m_scene || !m_production || button == AlertAnswer::First) {
        return;
    }
    const QModelIndexList rows = m_tvCharacters->selectionModel()->selectedRows();
    const auto link = rows.isEmpty() ? nullptr : m_charactersModel.recordAt(rows.front().row());
    if (!link) {
        return;
    }
    kestrin::UnitOfWork work(*m_production);
    // The row leaves the list only after the commit has succeeded, so a failed write leaves the
    // character showing. The buttons are then set again because the selection may have gone with
    // the row.
    if (kestrin::removeCharacterFromScene(*m_production, link, work) && work.commit()) {
        m_charactersModel.removeRecordAt(rows.front().row());
        configureCharacterButtons();
    }
}

// Only asks; the write is done in removeCharacterAnswered. Here Second is the answer that acts,
// unlike the alert of addCharacter, where First does.
void ScenesWindow::deleteCharacter() {
    const QModelIndexList rows = m_tvCharacters->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    showAlertAtRow(QStringLiteral("deleteCharacterInScene"), tr("Remove Character from Scene"),
                   tr("Are you sure you want to remove the character from this scene? If this "
                      "character is linked to any of this scene's strips, the link will be "
                      "removed as well."),
                   tr("No"), tr("Yes"), m_tvCharacters, rows.front().row(),
                   [this](AlertAnswer button) { removeCharacterAnswered(button); });
}

void ScenesWindow::openCharacterOfRow(int row) {
    const auto link = m_charactersModel.recordAt(row);
    if (!link || !m_document || !m_scene) {
        return;
    }
    // The route carries the UUIDs of all the scene's characters in the order of the list, besides
    // the one that was opened.
    QStringList characters;
    for (const auto& entry : m_characterInScenes) {
        characters.append(entry->characterUUID());
    }
    m_document->openWindow(
        characterWindowRoute(link->characterUUID(), characters,
                             tr("Characters in Scene %1").arg(m_scene->sceneNumber())));
}

void ScenesWindow::sceneAddCharactersViewWantsToCancel(SceneAddCharactersSheet* sheet) {
    dismissSheet(sheet);
}

void ScenesWindow::sceneAddCharactersViewWantsToAddCharacter(SceneAddCharactersSheet* sheet) {
    Q_UNUSED(sheet);
    // The sheet is not dismissed, so the choice of characters stays open while the characters
    // window comes up.
    if (m_document) {
        m_document->openWindow(charactersWindowRoute());
    }
}

void ScenesWindow::sceneAddCharactersViewWantsToAddCharacters(
    SceneAddCharactersSheet* sheet,
    const kestrin::RecordList<kestrin::CharacterInScene>& candidates,
    const kestrin::ScenePtr& scene) {
    const auto* current = user();
    // Becomes true only when the links were added and the commit succeeded. The sheet closes and
    // the list is read again in either case, but the reminder about strips depends on it.
    bool written = false;
    if (current && m_production && scene) {
        kestrin::UnitOfWork work(*m_production);
        written = kestrin::addChosenCharactersToScene(*m_production, *scene, candidates, *current,
                                                      work) &&
                  work.commit();
    }
    dismissSheet(sheet);
    refreshCharacters();
    // A strip made from selected script text is for the user to check.
    if (written && kestrin::anyStripsWithStripScripPartSelectionsForSceneUUID(*m_production,
                                                                              scene->sceneUUID())) {
        showAlert(AlertViewController::kMessageOnly, tr("Add Character(s) to Scene"),
                  tr("Be sure to check any strips that were created by selecting text in the "
                     "script to see if the selected character or characters should be added to "
                     "them."),
                  tr("Ok"), QString(), m_cmdAddCharacter);
    }
}

void ScenesWindow::letUserPickEpisodicForCharacters(
    const kestrin::RecordList<kestrin::Character>& all,
    const kestrin::RecordList<kestrin::Character>& before, const kestrin::EpisodePtr& episode) {
    if (!episode) {
        return;
    }
    const auto added = newCharactersOfImport(all, before);
    // When the production had no characters before the import, none of the new ones is tied to the
    // episode and the sheet opens with them as imported.
    if (!before.empty() && m_production) {
        // With characters before the import, the new ones start as the episode's.
        kestrin::UnitOfWork work(*m_production);
        // The commit is tried only if the assignment worked. A failure of either rolls back and is
        // reported, and the sheet still opens afterwards.
        if (!kestrin::assignCharactersToEpisode(added, episode->episodeUUID(), work) ||
            !work.commit()) {
            work.rollback();
            m_services.showMessage(tr("New Characters"),
                                   tr("The new characters could not be saved. Nothing was "
                                      "changed."));
        }
    }
    auto* sheet = new NewCharactersSheet(episode, added);
    sheet->setDelegate(this);
    presentSheet(sheet);
}

void ScenesWindow::newCharactersViewIsDone(NewCharactersSheet* sheet) {
    // Episode and characters are copied out before the sheet is dismissed, since it is not to be
    // used after that. A sheet without an episode gives an empty UUID.
    const QString episode = sheet->episode() ? sheet->episode()->episodeUUID() : QString();
    const auto characters = sheet->characters();
    dismissSheet(sheet);
    if (m_production) {
        kestrin::UnitOfWork work(*m_production);
        if (kestrin::numberNewCharacters(*m_production, episode, characters, work)) {
            work.commit();
        }
    }
    if (m_document) {
        m_document->openWindow(charactersWindowRoute());
    }
}

}  // namespace tarvo
