// The main window of an open production: its title, subtitle and production company; the episode
// shown and its script manager; the data-sharing controls; the scenes list with its two tabs
// (current and earlier versions), the scenes and script searches and the sort; the script of the
// chosen scene; and the scene's detail with its header fields, characters, strips, notes and shots.
// It takes the shell's main window's place and keeps its title and its question on closing.
//
// The window is one controller over several source files, by feature: scenes_window.cpp (opening,
// rights, menus, timer, alerts), scenes_window_list.cpp (list, searches, sort, reorder),
// scenes_window_detail.cpp (header fields, script pane, script editor and comparison),
// scenes_window_characters.cpp, scenes_window_strips.cpp, scenes_window_notes.cpp (notes and
// shots), scenes_window_episodes.cpp (episodes, added scenes, production company).

#pragma once

#include "app/actors/new_characters_sheet.h"
#include "app/breakdown/scene_shots_model.h"
#include "app/import/script_revisions_presenter.h"
#include "app/locations/locations_view.h"
#include "app/notes_views/add_edit_note_sheet.h"
#include "app/scenes/add_scenes_sheet.h"
#include "app/scenes/add_strip_sheet.h"
#include "app/scenes/edit_script_window.h"
#include "app/scenes/scene_add_characters_sheet.h"
#include "app/scenes/scene_characters_model.h"
#include "app/scenes/scene_notes_model.h"
#include "app/scenes/scene_strips_model.h"
#include "app/scenes/scenes_list.h"
#include "app/scenes/scenes_list_model.h"
#include "app/scenes/select_scenes_sheet.h"
#include "app/shell/dialogs/add_episode_view_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/sort_scenes_view_delegate.h"
#include "app/shell/production_window.h"
#include "app/shell/routed_window.h"
#include "app/strip_editor/add_edit_scene_shot_sheet.h"
#include "app/strip_editor/select_strip_sheet.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/production_row_edits.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_shot.h"
#include "kestrin/records/strip_scene.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollArea;
class QTabBar;
class QAction;

namespace tarvo {

class DataSharingCancellation;
class ParticipantSharingFlows;
class ScenesSharingUi;
class ProgressSheet;
class SharingJob;

class ApplicationServices;
class Document;
class MainMenu;
class ReorderListView;
class RowButtonClicks;
class SceneScriptView;

// Main thread only; owned by its Document (registered as "Document"/"scenesWindowController").
// Every record list it shows holds one counted use per row, given back before the list is
// filled again and when the production goes.
class ScenesWindow : public QMainWindow,
                     public ProductionWindow,
                     public RoutedWindow,
                     public SortScenesViewDelegate,
                     public AddEpisodeViewDelegate,
                     public AddScenesViewDelegate,
                     public EditScriptViewDelegate,
                     public SceneAddCharactersViewDelegate,
                     public NewCharactersViewDelegate,
                     public SelectScenesViewDelegate,
                     public SelectStripViewDelegate,
                     public AddStripViewDelegate,
                     public AddEditNoteViewDelegate,
                     public AddEditSceneShotViewDelegate,
                     public LocationsViewSelectDelegate,
                     public ScriptRevisionsPresenter {
    Q_OBJECT

public:
    ScenesWindow(ApplicationServices& services, Document* document, QWidget* parent = nullptr);
    ~ScenesWindow() override;

    // --- ProductionWindow, RoutedWindow -----------------------------------------------------
    void setProduction(kestrin::Production* production) override;
    void clearDataSharingIndicators() override;
    void setWindowShouldClose(bool value) override { m_windowShouldClose = value; }
    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    void refreshView() override {}
    // "<base file name> - Script", with a read-only mark.
    static QString titleForBaseFileName(const QString& baseFileName, bool readOnly = false);

    kestrin::Production* production() const { return m_production; }
    Document* document() const { return m_document; }

    // --- opening, rights, menus and the update timer ---------------------------------------
    void configureForCurrentUser();
    void startCheckForUpdatesTimer();
    void stopCheckForUpdatesTimer();
    void publishFrequencyChanged();
    // The indicators of a published production's shared changes (an unpublished one hides both).
    void checkForDataUpdates();
    // --- publishing (scenes_window_publishing.cpp) -------------------------------------------
    // The Publish command: the question, the version check, then publishProject.
    void publish();
    // The log-in, then the publish of the form the production needs (a production never
    // registered registers first). One sharing job at a time.
    void publishProject();
    // A new copy of the file goes up after the next download (accepted invitations ask for it).
    void setFileUploadRequiredAfterNextPost(bool value) {
        m_fileUploadRequiredAfterNextPost = value;
    }
    bool fileUploadRequiredAfterNextPost() const { return m_fileUploadRequiredAfterNextPost; }
    SharingJob* sharingJob() const { return m_sharingJob.get(); }
    ProgressSheet* progress() const { return m_progress.get(); }
    bool sharingJobRunning() const;
    // --- registration with the Tarvo System -------------------------------------------------
    // Registers the production; on success shows the success message, else (publishProject)
    // publishes. The first flag wins. A failure says so, with the service's code, and leaves the
    // production to register again at its next publish.
    void registerFileCreatorAndShowSuccessAlert(bool showSuccessAlert, bool publishProject);
    // Reports the production's last scheduled date to the service (each publish sends it).
    void postLastScheduledDate();
    // The creator's cancellation of the data sharing: the question, the password, then the
    // removals on the Tarvo System and the reset of the file (one run at a time).
    void cancelDataSharingClicked();
    // The production's invitations to share its data, to its participants and the actors of its
    // cast.
    void sendDataSharingInvitations();
    // Which invitations were accepted; when a published production gained people, it publishes at
    // once so that they get a copy.
    void checkForAcceptedInvitations();
    // The contact details of the production's participants and actors whose online accounts
    // changed, after the password.
    void updateContactInfo();
    // The exchanges of the two invitation commands and what they show (tests); null before the
    // first command.
    ParticipantSharingFlows* invitationExchanges() const { return m_invitations.get(); }
    ScenesSharingUi* invitationUi() const { return m_invitationUi.get(); }
    // After the user's confirmation, the production becomes unpublished again with an empty change
    // log, so that its next publish uploads the whole file.
    void resetForPublication();
    // Whether the window enables the item; none when the window does not decide it.
    std::optional<bool> validateMenuItem(const QAction* item) const;
    void segTab(int segment);

    // --- scenes list (scenes_window_list.cpp) ------------------------------------------------
    void refreshCurrentScenes() override;
    void refreshPreviousScenes();
    // Brings the current scene with the key into view and selects it.
    void showScene(const QString& sceneUUID) override;
    bool skipFirstSceneVisible() const { return m_skipFirstSceneVisible; }
    void setSkipFirstSceneVisible(bool skip) override { m_skipFirstSceneVisible = skip; }
    // The search fields' triggers: a field emptied by typing, and the end of editing.
    void searchFieldTextChanged(QLineEdit* field);
    void searchFieldEditingFinished(QLineEdit* field);
    // The scene of the selected row goes to the detail (with the search's labels beside it).
    void scenesSelectionChanged();
    // Whether scenes can be dragged now: the current tab, a script manager, no search.
    bool scenesReorderAllowed() const;
    void scenesDropped(const QStringList& texts, int dropRow);
    void sortScenesViewWantsToCancel(SortScenesViewController* sheet) override;
    void sortScenesViewWantsToSort(SortScenesViewController* sheet) override;
    void openSortSheet();

    // --- detail (scenes_window_detail.cpp) ---------------------------------------------------
    void setScene(const kestrin::ScenePtr& scene);
    const kestrin::ScenePtr& scene() const { return m_scene; }
    void refreshScript();
    void clearScriptSelections();
    void detailFieldEditingFinished(QWidget* field);
    void dayNightChosen(int index);
    void actChosen(int index);
    void omitIncludeScene();
    void showScriptChanges();
    void modifyScene();
    void editScriptViewIsDone(EditScriptWindow* editor, bool changesToScript) override;

    // --- characters (scenes_window_characters.cpp) -------------------------------------------
    void refreshCharacters();
    void configureCharacterButtons();
    void addCharacter();
    void deleteCharacter();
    void openCharacterOfRow(int row);
    void sceneAddCharactersViewWantsToCancel(SceneAddCharactersSheet* sheet) override;
    void sceneAddCharactersViewWantsToAddCharacter(SceneAddCharactersSheet* sheet) override;
    void sceneAddCharactersViewWantsToAddCharacters(
        SceneAddCharactersSheet* sheet,
        const kestrin::RecordList<kestrin::CharacterInScene>& candidates,
        const kestrin::ScenePtr& scene) override;
    // After a script import into a series: the new characters' sheet.
    void letUserPickEpisodicForCharacters(const kestrin::RecordList<kestrin::Character>& all,
                                          const kestrin::RecordList<kestrin::Character>& before,
                                          const kestrin::EpisodePtr& episode) override;
    void dismissScriptRevisions(QWidget* revisionsWindow) override { revisionsWindow->close(); }
    void newCharactersViewIsDone(NewCharactersSheet* sheet) override;

    // --- strips (scenes_window_strips.cpp) ---------------------------------------------------
    void refreshStrips();
    void configureStripsButtons();
    void stripsSelectionChanged();
    void highlightStrip(const kestrin::StripPtr& strip);
    void addStrip();
    void deleteStrip();
    void recoverDeletedStrip();
    void openStrip(const QString& stripUUID);
    void linkStripToOtherScenes(const QString& stripUUID);
    void saveStrip(AddStripSheet* sheet) override;
    void cancelStripAdd(AddStripSheet* sheet) override;
    void selectScenesViewWantsToCancel(SelectScenesSheet* sheet) override;
    void selectScenesViewWantsToSaveScenes(
        SelectScenesSheet* sheet, const kestrin::RecordList<kestrin::Scene>& scenes) override;
    void selectStripViewWantsToCancel(SelectStripSheet* sheet) override;
    void selectStripViewWantsToSaveStrips(
        SelectStripSheet* sheet, const kestrin::RecordList<kestrin::Strip>& strips) override;

    // --- notes and shots (scenes_window_notes.cpp) -------------------------------------------
    void refreshNotes();
    void configureNotesButtons();
    void addNote();
    void editNoteOfRow(int row);
    void deleteNote();
    void refreshShotList();
    void configureShotListButtons();
    void addShot();
    void editShotOfRow(int row);
    void deleteShot();
    void notesDropped(const QStringList& texts, int dropRow);
    void shotsDropped(const QStringList& texts, int dropRow);
    // Keeps the order a drop left in one unit of work (`renumber`, e.g. kestrin::renumberSortOrders
    // over the list); when it could not be written the unit is rolled back, `reread` shows the list
    // from the file again and the user is told.
    void keepDroppedOrder(const std::function<bool(kestrin::UnitOfWork&)>& renumber,
                          const std::function<void()>& reread);
    void addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) override;
    void addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) override;
    void addEditSceneShotViewWantsToCancel(AddEditSceneShotSheet* sheet) override;
    void addEditSceneShotViewWantsToSave(AddEditSceneShotSheet* sheet) override;

    // --- episodes, added scenes, company (scenes_window_episodes.cpp) ------------------------
    void reloadEpisodes();
    void episodeChosen(int index);
    // Shows the episode at `index` with its script manager; false when there is none to show.
    bool showEpisode(int index);
    QString selectedEpisodeUUID() const;
    void episodeEditingFinished();
    void addEpisode();
    void deleteEpisode();
    void newEpisodeClicked();
    // Builds the new episode file at the path (beside it first); false with a message on failure.
    bool setupNewEpisodeWithFileName(const QString& path);
    void addEpisodeViewWantsToCancel(AddEpisodeViewController* sheet) override;
    void addEpisodeViewWantsToSaveEpisode(AddEpisodeViewController* sheet,
                                          const kestrin::EpisodePtr& episode) override;
    void scenesForCommercialClicked();
    void addScenesViewWantsToCancel(AddScenesSheet* sheet) override;
    void addScenesViewWantsToAdd(AddScenesSheet* sheet, qint64 count,
                                 qint64 startingSceneNumber) override;
    void selectLocation();
    void removeProductionCompany();
    void openProductionCompany();
    void showProductionCompany();
    // Tells the user the company could not be saved.
    void tellProductionCompanyNotSaved();
    void locationsViewDidCancelSelection(LocationsView* view) override;
    void locationsViewDidSelectProjectLocation(LocationsView* view,
                                               const kestrin::LocationPtr& location) override;
    void locationsViewDidSelectMasterLocation(LocationsView* view,
                                              const kestrin::MasterLocationPtr& location) override;
    void scriptManagerChosen(int index);

    // --- for tests and the document ---------------------------------------------------------
    const ScenesList& scenesList() const { return *m_list; }
    int whichScenesShowing() const { return m_whichScenesShowing; }
    const kestrin::RecordList<kestrin::Episode>& episodes() const { return m_episodes; }
    const kestrin::RecordList<kestrin::CharacterInScene>& characterInScenes() const {
        return m_characterInScenes;
    }
    const kestrin::RecordList<kestrin::StripScene>& stripScenes() const { return m_stripScenes; }
    const kestrin::RecordList<kestrin::Note>& notes() const { return m_notes; }
    const kestrin::RecordList<kestrin::SceneShot>& sceneShots() const { return m_sceneShots; }
    // The production's act names (its set-up fills them; acts added here join them).
    const QStringList& acts() const;
    SceneScriptView* sceneScriptView() const { return m_sceneScriptView; }
    // The alert shown last in a popover (null once it closed).
    AlertViewController* popoverAlert() const;
    QTimer* dataUpdatesTimer() const { return m_dataUpdatesTimer.get(); }
    QWidget* presentedSheet() const { return m_presentedSheet; }

    ReorderListView* tvScenes() const { return m_tvScenes; }
    QListView* tvCharacters() const { return m_tvCharacters; }
    QListView* tvStrips() const { return m_tvStrips; }
    ReorderListView* tvNotes() const { return m_tvNotes; }
    ReorderListView* tvShotList() const { return m_tvShotList; }
    QTabBar* segTabBar() const { return m_segTab; }
    QLineEdit* tfSearchScenes() const { return m_tfSearchScenes; }
    QLineEdit* tfSearchScript() const { return m_tfSearchScript; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QLineEdit* tfSubtitle() const { return m_tfSubtitle; }
    QLineEdit* tfProductionCompany() const { return m_tfProductionCompany; }
    QPushButton* cmdEditProductionCompany() const { return m_cmdEditProductionCompany; }
    QComboBox* cmbEpisode() const { return m_cmbEpisode; }
    QComboBox* cmbScriptManager() const { return m_cmbScriptManager; }
    QWidget* bxSceneDetail() const { return m_bxSceneDetail; }
    QLineEdit* tfSceneNumber() const { return m_tfSceneNumber; }
    QLabel* lblSceneHeading() const { return m_lblSceneHeading; }
    QLabel* lblRevision() const { return m_lblRevision; }
    QLabel* lblScriptPage() const { return m_lblScriptPage; }
    QLineEdit* tfEighths() const { return m_tfEighths; }
    QLineEdit* tfPages() const { return m_tfPages; }
    QLineEdit* tfScriptDay() const { return m_tfScriptDay; }
    QComboBox* cmbDayNight() const { return m_cmbDayNight; }
    QComboBox* cmbAct() const { return m_cmbAct; }
    QPushButton* cmdOmitInclude() const { return m_cmdOmitInclude; }
    QPushButton* cmdShowScriptChanges() const { return m_cmdShowScriptChanges; }
    QPushButton* cmdImportScript() const { return m_cmdImportScript; }
    QPushButton* cmdSortScenes() const { return m_cmdSortScenes; }
    QPushButton* cmdClearScriptSelections() const { return m_cmdClearScriptSelections; }
    QPushButton* cmdAddEpisode() const { return m_cmdAddEpisode; }
    QLabel* lblEpisode() const { return m_lblEpisode; }
    QPushButton* cmdAddCharacter() const { return m_cmdAddCharacter; }
    QPushButton* cmdDeleteCharacter() const { return m_cmdDeleteCharacter; }
    QPushButton* cmdAddStrip() const { return m_cmdAddStrip; }
    QPushButton* cmdDeleteStrip() const { return m_cmdDeleteStrip; }
    QAction* recoverDeletedStripsAction() const { return m_recoverDeletedStripsAction; }
    QPushButton* cmdAddNote() const { return m_cmdAddNote; }
    QPushButton* cmdDeleteNote() const { return m_cmdDeleteNote; }
    QPushButton* cmdAddShot() const { return m_cmdAddShot; }
    QPushButton* cmdDeleteShot() const { return m_cmdDeleteShot; }
    QPushButton* cmdPublish() const { return m_cmdPublish; }
    QFrame* bxChangesToDownload() const { return m_bxChangesToDownload; }
    QFrame* bxChangesToUpload() const { return m_bxChangesToUpload; }
    ScenesListModel& scenesModel() { return m_scenesModel; }
    SceneStripsModel& stripsModel() { return m_stripsModel; }
    RowButtonClicks* stripClicks() const { return m_stripClicks; }
    RowButtonClicks* characterClicks() const { return m_characterClicks; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction of the view (scenes_window_layout.cpp).
    void buildView();
    QWidget* buildHeader();
    QWidget* buildScenesBox();
    QWidget* buildScriptBox();
    QWidget* buildDetailBox();
    QWidget* buildTableBox(const QString& title, QListView* table, QPushButton** add,
                           QPushButton** remove);

    void closeProduction();
    // The answers of the questions, each bound when its alert is shown.
    void sceneNumberChangeAnswered(AlertAnswer button);
    // Stores the number typed for the scene by the numbering rules, or says why it was refused;
    // the field shows the stored number either way.
    void storeSceneNumber();
    void refocusSceneNumber();
    void newDayNightAnswered(AlertAnswer button);
    void omitIncludeAnswered(bool include, AlertAnswer button);
    void newCharacterAnswered(AlertAnswer button);
    void removeCharacterAnswered(AlertAnswer button);
    void deleteStripAnswered(AlertAnswer button);
    void deleteNoteAnswered(AlertAnswer button);
    void deleteShotAnswered(AlertAnswer button);
    kestrin::EpisodePtr chosenEpisode() const;
    void episodeNumberChangeAnswered(AlertAnswer button);
    void deleteEpisodeAnswered(AlertAnswer button);
    void openNewEpisodeFile();
    void observeNotifications();
    // The title's read-only mark.
    void showReadOnlyState();
    void showReadyToImportHint();
    ParticipantSharingFlows& invitations();
    // Runs an invitation command with a connection; without one the user is told under `title`.
    void runInvitationCommand(const QString& title,
                              const std::function<void(ParticipantSharingFlows&)>& run);
    // Accepted people of a published production have no copy yet: the next publish uploads one.
    void newCopyRequiredForAcceptedPeople();
    using Answer = AlertViewController::Answer;
    // Shows an alert in a popover beside the control (or a row rectangle of a view). A click
    // dismisses it, then `act` (if set) acts on the clicked button.
    AlertViewController* showAlert(const QString& name, const QString& title,
                                   const QString& message, const QString& button1,
                                   const QString& button2, QWidget* anchor,
                                   const QString& button3 = QString(), Answer act = {});
    AlertViewController* showAlertAtRow(const QString& name, const QString& title,
                                        const QString& message, const QString& button1,
                                        const QString& button2, QListView* view, int row,
                                        Answer act = {});
    Answer dismissThen(AlertViewController* alert, Answer act);
    void checkForNewVersionThenPublish();
    // A second after the production is shown: publishes when the master settings ask for it on
    // opening and the service holds changes for it.
    void shouldUpdatesBeDownloaded();
    std::unique_ptr<SharingJob> makeSharingJob();
    void reopenAfterSharedChanges();
    void presentSheet(QWidget* sheet);
    void dismissSheet(QWidget* sheet);
    const kestrin::Participant* user() const;
    void placeScenesSelection(const ScenesListRebuild& rebuild, bool current);
    void cleanHouseDetail();
    void showSceneHeaderFields();
    // Shows the scene's header as stored and tells the user a change could not be saved.
    void sceneNotSaved();
    // Whether a DAY/NIGHT or act chosen from its list is stored, by the user's script-manager
    // flag (a user who is not one gets the scene's values back in the boxes).
    bool chosenFromListIsStored();
    // Stores the field's text through `set` and saves the production; when the row could not be
    // written the production and the field show what was stored and the user is told.
    void saveProductionText(QLineEdit* field, kestrin::ProductionTextColumn column,
                            const QString& (kestrin::Production::*get)() const);
    void reloadDetailCombos();
    void deselectOtherDetailTables(QListView* keep);
    QString firstVisibleSceneUUID() const;

    ApplicationServices& m_services;
    Document* m_document = nullptr;
    kestrin::Production* m_production = nullptr;
    bool m_windowShouldClose = false;
    bool m_skipIt = false;
    bool m_savingStrip = false;  // a strip of this window's is being saved
    bool m_skipFirstSceneVisible = false;
    int m_whichScenesShowing = 0;
    QString m_lastSceneSearchCriteria;
    QString m_lastScriptSearchCriteria;
    QString m_linkToStripUUID;
    QString m_exceptSceneUUID;
    QString m_addingCharacterName;
    QString m_newEpisodeFileName;
    kestrin::NotePtr m_editingNote;

    std::unique_ptr<ScenesList> m_list;
    kestrin::ScenePtr m_scene;
    kestrin::RecordList<kestrin::CharacterInScene> m_characterInScenes;
    kestrin::RecordList<kestrin::Note> m_notes;
    kestrin::RecordList<kestrin::SceneShot> m_sceneShots;
    kestrin::RecordList<kestrin::StripScene> m_stripScenes;
    kestrin::RecordList<kestrin::Episode> m_episodes;
    kestrin::RecordList<kestrin::Participant> m_scriptManagers;
    std::unique_ptr<QTimer> m_dataUpdatesTimer;
    std::unique_ptr<DataSharingCancellation> m_cancellation;
    kestrin::ChangeConnections m_changeConnections;
    // The invitation commands' window side outlives their exchanges, which speak to it.
    std::unique_ptr<ScenesSharingUi> m_invitationUi;
    std::unique_ptr<ParticipantSharingFlows> m_invitations;
    std::unique_ptr<ProgressSheet> m_progress;
    std::unique_ptr<SharingJob> m_sharingJob;
    bool m_fileUploadRequiredAfterNextPost = false;
    QPointer<Popover> m_popover;
    QPointer<QWidget> m_presentedSheet;
    QList<quint64> m_sceneObservers;

    ScenesListModel m_scenesModel;
    SceneCharactersModel m_charactersModel;
    SceneStripsModel m_stripsModel;
    SceneNotesModel m_notesModel;
    SceneShotsModel m_shotsModel;

    // --- views ---
    QLineEdit* m_tfTitle = nullptr;
    QLineEdit* m_tfSubtitle = nullptr;
    QLineEdit* m_tfProductionCompany = nullptr;
    QPushButton* m_cmdSearchProductionCompany = nullptr;
    QPushButton* m_cmdRemoveProductionCompany = nullptr;
    QPushButton* m_cmdEditProductionCompany = nullptr;
    QLabel* m_lblEpisode = nullptr;
    QComboBox* m_cmbEpisode = nullptr;
    QPushButton* m_cmdAddEpisode = nullptr;
    QLabel* m_lblScriptManager = nullptr;
    QComboBox* m_cmbScriptManager = nullptr;
    QPushButton* m_cmdImportScript = nullptr;
    QPushButton* m_cmdPublish = nullptr;
    QFrame* m_bxChangesToDownload = nullptr;
    QFrame* m_bxChangesToUpload = nullptr;
    QWidget* m_bxScenes = nullptr;
    QWidget* m_bxScript = nullptr;
    QTabBar* m_segTab = nullptr;
    QPushButton* m_cmdSortScenes = nullptr;
    ReorderListView* m_tvScenes = nullptr;
    QLineEdit* m_tfSearchScenes = nullptr;
    QLineEdit* m_tfSearchScript = nullptr;
    QPushButton* m_cmdClearScriptSelections = nullptr;
    QPushButton* m_cmdShowScriptChanges = nullptr;
    QPushButton* m_cmdModifyScene = nullptr;
    QScrollArea* m_scrScript = nullptr;
    SceneScriptView* m_sceneScriptView = nullptr;
    QWidget* m_bxSceneDetail = nullptr;
    QLineEdit* m_tfSceneNumber = nullptr;
    QLabel* m_lblSceneHeading = nullptr;
    QLabel* m_lblRevision = nullptr;
    QLabel* m_lblScriptPage = nullptr;
    QLineEdit* m_tfEighths = nullptr;
    QLineEdit* m_tfPages = nullptr;
    QLineEdit* m_tfScriptDay = nullptr;
    QComboBox* m_cmbDayNight = nullptr;
    QComboBox* m_cmbAct = nullptr;
    QPushButton* m_cmdOmitInclude = nullptr;
    QListView* m_tvCharacters = nullptr;
    QPushButton* m_cmdAddCharacter = nullptr;
    QPushButton* m_cmdDeleteCharacter = nullptr;
    QListView* m_tvStrips = nullptr;
    QPushButton* m_cmdAddStrip = nullptr;
    QPushButton* m_cmdDeleteStrip = nullptr;
    QAction* m_recoverDeletedStripsAction = nullptr;
    ReorderListView* m_tvNotes = nullptr;
    QPushButton* m_cmdAddNote = nullptr;
    QPushButton* m_cmdDeleteNote = nullptr;
    ReorderListView* m_tvShotList = nullptr;
    QPushButton* m_cmdAddShot = nullptr;
    QPushButton* m_cmdDeleteShot = nullptr;
    RowButtonClicks* m_stripClicks = nullptr;
    RowButtonClicks* m_characterClicks = nullptr;
    RowButtonClicks* m_noteClicks = nullptr;
    RowButtonClicks* m_shotClicks = nullptr;
};

}  // namespace tarvo
