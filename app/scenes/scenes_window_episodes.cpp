// The scenes window's episodes, scenes added by hand and production company: the episode shown
// (remembered per production on this computer) with its script manager, renaming, adding and
// deleting an episode, the separate file of a new episode of the series, the add-scenes sheet,
// and the company picked from the locations, removed and opened.

#include "app/common/reorder_list_view.h"
#include "app/scenes/scenes_window.h"

#include "app/common/location_window_route.h"
#include "app/locations/location_from_master.h"
#include "app/locations/locations_window.h"
#include "app/online/production_registration.h"
#include "app/scenes/episode_choice.h"
#include "app/scenes/new_episode_file.h"
#include "app/scenes/production_company.h"
#include "app/scenes/scene_adder.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/add_episode_view_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/participant.h"
#include "kestrin/scenes/episode_edits.h"
#include "kestrin/scenes/scene_deletion.h"
#include "kestrin/schema/file_creator_registration_file.h"
#include "kestrin/strips/scene_ordering.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace tarvo {

// Rebuilds the sorted episode list and the box together, so that box row n always stands for
// m_episodes[n]. The methods below turn the box's index straight into a position in that vector,
// and rely on this match.
void ScenesWindow::reloadEpisodes() {
    if (!m_production) {
        return;
    }
    // The old records are released while the vector still holds them; clearing first would leave
    // nothing to hand to the release.
    kestrin::releaseRecords(*m_production, m_episodes, false);
    m_episodes.clear();
    kestrin::retainRecordsAll(*m_production, m_episodes);
    kestrin::sortWithComparison(m_episodes, kestrin::sortByEpisodeNumber);
    {
        // Adding the first item to an empty box makes it current. Unblocked, that would announce
        // row 0 as a choice before the remembered episode has been looked up.
        const QSignalBlocker blocker(m_cmbEpisode);
        m_cmbEpisode->clear();
        for (const auto& episode : m_episodes) {
            m_cmbEpisode->addItem(episode->episodeNumber());
        }
    }
    // A negative index means there is no episode to show, and the box and scene list are then left
    // as they are.
    const int index = episodeIndexToShow(m_episodes, m_production->productionUUID());
    if (index >= 0) {
        {
            // The blocker keeps this from counting as a user's choice; showEpisode is called
            // directly below, so that the list is refreshed at once and not through a timer.
            const QSignalBlocker blocker(m_cmbEpisode);
            m_cmbEpisode->setCurrentIndex(index);
        }
        // The window's first frame after a reload already holds the episode's list.
        if (showEpisode(index)) {
            refreshCurrentScenes();
        }
    }
}

// Gives an empty string when no episode is current. deleteEpisode treats that as nothing to do,
// while the add-scenes methods pass it on as it is.
QString ScenesWindow::selectedEpisodeUUID() const {
    const int index = m_cmbEpisode->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_episodes.size())) {
        return QString();
    }
    return m_episodes[static_cast<size_t>(index)]->episodeUUID();
}

void ScenesWindow::episodeChosen(int index) {
    if (showEpisode(index)) {
        // The list follows on the next pass of the event loop, once the box shows its choice.
        QTimer::singleShot(0, this, [this] { refreshCurrentScenes(); });
    }
}

// Does the part of a switch that must happen at once: remembers the episode, sets the script
// manager box and applies the user's configuration. It leaves the scene list to the caller, and
// returns true only when that list should be refreshed; false means that nothing was touched.
bool ScenesWindow::showEpisode(int index) {
    if (m_skipIt || !m_production || index < 0 || index >= static_cast<int>(m_episodes.size())) {
        return false;
    }
    const auto& episode = m_episodes[static_cast<size_t>(index)];
    rememberEpisode(m_production->productionUUID(), episode->episodeUUID());
    for (size_t row = 0; row < m_scriptManagers.size(); ++row) {
        if (m_scriptManagers[row]->participantUUID() == episode->scriptManagerParticipantUUID()) {
            // Setting the box to the stored script manager must not look like a new choice, which
            // would write the same value back to the episode.
            const QSignalBlocker blocker(m_cmbScriptManager);
            m_cmbScriptManager->setCurrentIndex(static_cast<int>(row));
            break;
        }
    }
    configureForCurrentUser();
    return true;
}

// Saves the picked script manager in the current episode. Two indexes are checked here: the
// argument is a row of m_scriptManagers, while the episode comes from the episode box.
void ScenesWindow::scriptManagerChosen(int index) {
    const int episodeIndex = m_cmbEpisode->currentIndex();
    if (m_skipIt || !m_production || index < 0 ||
        index >= static_cast<int>(m_scriptManagers.size()) || episodeIndex < 0 ||
        episodeIndex >= static_cast<int>(m_episodes.size())) {
        return;
    }
    const auto& episode = m_episodes[static_cast<size_t>(episodeIndex)];
    if (!kestrin::setEpisodeScriptManager(
            *m_production, episode,
            m_scriptManagers[static_cast<size_t>(index)]->participantUUID())) {
        m_services.showMessage(tr("Script Manager"),
                               tr("The script manager could not be saved. Nothing was changed."));
        // Showing the episode again puts the box back to the script manager the episode still has.
        episodeChosen(episodeIndex);
    }
}

// Handles the end of typing in the episode box, where the text can differ from the current item
// while the index still tells which episode is meant. With episode 5 current and 5A typed, the
// question is asked; with 5 typed again, the episode is simply shown. Nothing is saved until the
// answer arrives.
void ScenesWindow::episodeEditingFinished() {
    const int index = m_cmbEpisode->currentIndex();
    // A line edit also finishes editing when it loses the focus, which an opening alert can cause,
    // so nothing is asked while m_popover is set.
    if (!m_production || index < 0 || index >= static_cast<int>(m_episodes.size()) || m_popover) {
        return;
    }
    const QString typed = m_cmbEpisode->currentText();
    const auto& episode = m_episodes[static_cast<size_t>(index)];
    if (typed == episode->episodeNumber()) {
        episodeChosen(index);
        return;
    }
    showAlert(QStringLiteral("changeEpisodeNumber"), tr("Episode Number"),
              tr("Are you sure you want to change the episode number?"), tr("Yes"), tr("No"),
              m_cmbEpisode, QString(),
              [this](AlertAnswer button) { episodeNumberChangeAnswered(button); });
}

// Returns its own shared pointer, or null without a valid choice. The answer handlers look the
// episode up again through this, because the production or the list may have changed while the
// question was open.
kestrin::EpisodePtr ScenesWindow::chosenEpisode() const {
    const int index = m_cmbEpisode->currentIndex();
    return index >= 0 && index < static_cast<int>(m_episodes.size())
               ? m_episodes[static_cast<size_t>(index)]
               : nullptr;
}

void ScenesWindow::episodeNumberChangeAnswered(AlertAnswer button) {
    const auto episode = chosenEpisode();
    if (!m_production || !episode) {
        return;
    }
    // Yes is the first button of this question, so any other answer restores the stored number
    // over the typed text.
    if (button != AlertAnswer::First) {
        m_cmbEpisode->setEditText(episode->episodeNumber());
        return;
    }
    if (!kestrin::setEpisodeNumber(*m_production, episode, m_cmbEpisode->currentText())) {
        m_services.showMessage(tr("Episode Number"),
                               tr("The episode number could not be saved. Nothing was changed."));
    }
    // The item's text is taken from the episode and not from what was typed, so after a failed
    // save the box goes back to the number the record holds. The blocker keeps this from being
    // handled as another edit or choice.
    const QSignalBlocker blocker(m_cmbEpisode);
    m_cmbEpisode->setItemText(m_cmbEpisode->currentIndex(), episode->episodeNumber());
}

// Here Yes is the second button, the reverse of the episode number question, so the first button
// deletes nothing.
void ScenesWindow::deleteEpisodeAnswered(AlertAnswer button) {
    const auto episode = chosenEpisode();
    if (!m_production || button != AlertAnswer::Second || !episode) {
        return;
    }
    // The document's windows are closed and the shown scene is let go before the deletion, so that
    // they do not keep showing records that are about to disappear.
    if (m_document) {
        m_document->closeAllWindows();
    }
    setScene(nullptr);
    kestrin::deleteEpisode(*m_production, episode->episodeUUID());
    // The local pointer keeps the deleted episode alive through this call, which releases and
    // refills m_episodes.
    reloadEpisodes();
    if (m_episodes.empty()) {
        m_cmbEpisode->setCurrentIndex(-1);
    }
}

// Runs once the registration alert is answered and reads the path that setupNewEpisodeWithFileName
// stored. This window is minimized even when the path is empty.
void ScenesWindow::openNewEpisodeFile() {
    const QString path = m_newEpisodeFileName;
    showMinimized();
    if (!path.isEmpty()) {
        m_services.documentController().openDocumentWithPath(path);
    }
}

// Only presents the sheet. The outcome comes back through the two delegate methods below, and each
// of them dismisses it.
void ScenesWindow::addEpisode() {
    if (!m_production) {
        return;
    }
    auto* sheet = new AddEpisodeViewController(*m_production);
    sheet->setDelegate(this);
    m_presentedSheet = sheet;
    sheet->presentAsSheet(this);
}

void ScenesWindow::addEpisodeViewWantsToCancel(AddEpisodeViewController* sheet) {
    sheet->dismiss();
}

void ScenesWindow::addEpisodeViewWantsToSaveEpisode(AddEpisodeViewController* sheet,
                                                    const kestrin::EpisodePtr& episode) {
    sheet->dismiss();
    if (!m_production || !episode) {
        return;
    }
    // The new episode becomes the remembered one, so the reload shows it.
    rememberEpisode(m_production->productionUUID(), episode->episodeUUID());
    reloadEpisodes();
}

void ScenesWindow::deleteEpisode() {
    if (!m_production || selectedEpisodeUUID().isEmpty()) {
        return;
    }
    showAlert(QStringLiteral("deleteEpisode"), tr("Delete Episode"),
              tr("Are you sure you want to delete this episode?"), tr("No"), tr("Yes"),
              m_cmbEpisode, QString(),
              [this](AlertAnswer button) { deleteEpisodeAnswered(button); });
}

// Starts the chain for a separate episode file: a question that waits for its answer, a save panel
// that does not block, then setupNewEpisodeWithFileName. Any answer but Yes ends it with nothing
// created.
void ScenesWindow::newEpisodeClicked() {
    if (!m_production) {
        return;
    }
    auto* question = new AlertViewController(
        QStringLiteral("newEpisode"), tr("Create New Episode"),
        tr("Have you identified all of your recurring characters, actors, elements, locations, "
           "units, and unit participants?"),
        tr("Yes"), tr("No"), QString(), 1, 0);
    const AlertAnswer answer = m_services.showModalAlert(question);
    if (answer != AlertAnswer::First) {
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    auto* panel =
        new QFileDialog(this, tr("Save the New Episode As"),
                        QDir(folder).filePath(defaultNewEpisodeFileName(m_production->title())),
                        tr("Tarvo Productions (*.tarvo)"));
    panel->setObjectName(QStringLiteral("newEpisodePanel"));
    panel->setAcceptMode(QFileDialog::AcceptSave);
    // Applies when the typed name has no suffix: Pilot2 is saved as Pilot2.tarvo.
    panel->setDefaultSuffix(QStringLiteral("tarvo"));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::fileSelected, this, [this](const QString& path) {
        // The short delay lets the panel close before the progress sheet goes up on the same
        // window. The path is captured by value because the signal's argument is gone by then, and
        // with this as context the timer does nothing once the window is destroyed.
        QTimer::singleShot(100, this, [this, path] { setupNewEpisodeWithFileName(path); });
    });
    panel->open();
}

// Builds the file, tries to register it, and opens it after the user has seen the service's
// message. Returns true as soon as the file is built, with or without an answer from the service.
bool ScenesWindow::setupNewEpisodeWithFileName(const QString& path) {
    if (!m_production) {
        return false;
    }
    // The open-document check, the build and the later opening all use this one absolute path, so
    // a relative name cannot make them disagree.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (m_services.documentController().documentForPath(absolute)) {
        m_services.showMessage(tr("New Episode"),
                               tr("%1 is open. Close it first or choose another name.")
                                   .arg(QFileInfo(absolute).fileName()));
        return false;
    }
    ProgressViewController progress(AlertViewController::kMessageOnly, tr("New Episode"),
                                    tr("Preparing new file..."));
    progress.startProgress();
    progress.presentAsSheet(this);
    const QString title = m_document ? m_document->baseFileName() : m_production->title();
    const NewEpisodeFileResult result = buildNewEpisodeFile(*m_production, absolute, title);
    // Registered for its creator at once, while the sheet stays up; without an answer it
    // registers at its first publish.
    std::optional<bool> registered;
    QString registrationMessage;
    if (result.built) {
        registered =
            ProductionRegistration(m_services.accountClient().transport(), *m_production)
                .registerNewEpisode(result.productionUUID, result.title,
                                    [&registrationMessage](const QString&, const QString& message) {
                                        registrationMessage = message;
                                    });
        // This tests whether there was an answer, not what it was: a false answer is recorded in
        // the file too, and its message is shown below. Only an empty optional skips both.
        if (registered) {
            kestrin::recordFileCreatorRegistrationInFile(absolute, *registered);
        }
    }
    // The sheet is taken down before either outcome is reported, so no message appears on top of
    // the progress display.
    progress.stopProgress();
    progress.dismiss();
    if (!result.built) {
        m_services.showMessage(tr("New Episode"),
                               tr("The new episode file could not be made: %1").arg(result.error));
        return false;
    }
    // Must be set before the alert, whose answer handler reads it. The alert has only an Ok
    // button, and its handler opens the file whatever the answer.
    m_newEpisodeFileName = absolute;
    // Without the service's answer the file stays built and closed, for the user to open.
    if (registered) {
        showAlert(QString::fromLatin1(kRegisterNewProjectAlert), tr(kRegistrationTitle),
                  registrationMessage, tr("Ok"), QString(), m_tfTitle, QString(),
                  [this](AlertAnswer) { openNewEpisodeFile(); });
    }
    return true;
}

void ScenesWindow::scenesForCommercialClicked() {
    if (!m_production) {
        return;
    }
    // The proposed first number depends on the episode chosen at this moment. The sheet returns
    // the final count and number through addScenesViewWantsToAdd.
    auto* sheet =
        new AddScenesSheet(proposedStartingSceneNumber(*m_production, selectedEpisodeUUID()));
    sheet->setDelegate(this);
    presentSheet(sheet);
}

void ScenesWindow::addScenesViewWantsToCancel(AddScenesSheet* sheet) {
    dismissSheet(sheet);
}

void ScenesWindow::addScenesViewWantsToAdd(AddScenesSheet* sheet, qint64 count,
                                           qint64 startingSceneNumber) {
    dismissSheet(sheet);
    if (!m_production || !m_list) {
        return;
    }
    // Read before the scenes are added and appended, since it decides below whether the first row
    // gets selected.
    const bool wasEmpty = m_list->current().empty();
    const auto added =
        addScenesToEpisode(*m_production, selectedEpisodeUUID(), count, startingSceneNumber);
    if (added.empty()) {
        // A count of zero also gives an empty result, but it is no failure and so passes without a
        // message.
        if (count > 0) {
            m_services.showMessage(tr("Add Scenes"),
                                   tr("The scenes could not be added. Nothing was changed."));
        }
        return;
    }
    // The added scenes arrive retained. When another list is showing they are not put into the
    // model, so they have to be released here.
    if (m_whichScenesShowing != 0) {
        // The current list is filled when its tab is shown again.
        kestrin::releaseRecords(*m_production, added, false);
        return;
    }
    for (const auto& scene : added) {
        m_scenesModel.appendRecord(scene);
    }
    // A list that already had scenes keeps its selection; only a list that was empty moves to its
    // first row.
    if (wasEmpty) {
        const QModelIndex first = m_scenesModel.index(0);
        m_tvScenes->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
        m_tvScenes->setCurrentIndex(first);
    }
}

// Redraws the company's name and its edit button from the production. The handlers below call it
// after failed saves as well, so the field shows what is stored and not what was tried.
void ScenesWindow::showProductionCompany() {
    if (!m_production) {
        return;
    }
    const bool set = !m_production->productionCompanyLocationUUID().isEmpty();
    m_tfProductionCompany->setText(productionCompanyName(*m_production));
    m_cmdEditProductionCompany->setVisible(set);
}

void ScenesWindow::selectLocation() {
    if (!m_production) {
        return;
    }
    auto* view = new LocationsView(m_production, m_services.masterData());
    view->setDelegate(this);
    // The editor opener needs the document, so it is installed only when there is one.
    if (m_document) {
        // Add and each row's edit button open the location editor.
        view->setEditorOpener([this](const kestrin::RecordPtr& record, bool adding) {
            return openLocationEditor(m_services, m_document, record, adding);
        });
    }
    view->refreshView();
    view->resize(520, 460);
    presentSheet(view);
    // The view's dialog is looked up after presentSheet, which is what puts the view into a sheet.
    if (QDialog* sheet = SheetHost::sheetOf(view)) {
        // Closing the picker without a choice reports the cancel.
        connect(sheet, &QDialog::finished, view, [view] { view->tellDelegateToClose(); });
    }
}

void ScenesWindow::locationsViewDidCancelSelection(LocationsView* view) {
    dismissSheet(view);
}

void ScenesWindow::locationsViewDidSelectProjectLocation(LocationsView* view,
                                                         const kestrin::LocationPtr& location) {
    if (m_production && location) {
        if (!setProductionCompany(*m_production, *location)) {
            tellProductionCompanyNotSaved();
        }
        showProductionCompany();
    }
    dismissSheet(view);
}

// The company is stored as the UUID of a location in this production, so a master location is
// first turned into a production location. That step needs the master data and the current user,
// and its failure gives the same message as a failed save.
void ScenesWindow::locationsViewDidSelectMasterLocation(
    LocationsView* view, const kestrin::MasterLocationPtr& location) {
    const auto* current = user();
    kestrin::MasterData* master = m_services.masterData();
    if (m_production && location && current && master) {
        const auto copy = locationForMasterLocation(*m_production, *master, *location, *current);
        if (!copy || !setProductionCompany(*m_production, *copy)) {
            tellProductionCompanyNotSaved();
        }
        showProductionCompany();
    }
    dismissSheet(view);
}

void ScenesWindow::tellProductionCompanyNotSaved() {
    m_services.showMessage(tr("Production Company"),
                           tr("The production company could not be saved."));
}

void ScenesWindow::removeProductionCompany() {
    showAlert(QStringLiteral("removeProductionCompany"), tr("Remove Production Company"),
              tr("Are you sure you want to remove the Production Company?"), tr("No"), tr("Yes"),
              m_tfProductionCompany, QString(), [this](AlertAnswer button) {
                  // The second button is Yes. The production is tested here and not before the
                  // question, because it may be gone by the time the answer comes.
                  if (button == AlertAnswer::Second && m_production) {
                      // The namespace qualifier is needed: inside the class the plain name finds
                      // this method, which takes no arguments and hides the free function.
                      if (!tarvo::removeProductionCompany(*m_production)) {
                          tellProductionCompanyNotSaved();
                      }
                      showProductionCompany();
                  }
              });
}

// Does nothing without a company, the same condition under which showProductionCompany hides the
// edit button.
void ScenesWindow::openProductionCompany() {
    if (!m_production || !m_document || m_production->productionCompanyLocationUUID().isEmpty()) {
        return;
    }
    m_document->openWindow(locationWindowRoute(m_production->productionCompanyLocationUUID()));
}

}  // namespace tarvo
