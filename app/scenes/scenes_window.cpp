// The scenes window: construction, opening and closing a production, the user's rights, the menus
// it decides, the update timer of a published production, the tabs, the alerts and the question
// on closing.

#include "app/scenes/scenes_window.h"

#include <QScrollArea>
#include "app/crew_views/data_sharing_cancellation.h"
#include "app/crew_views/participant_sharing_flows.h"
#include "app/notes_views/row_buttons.h"
#include "app/online/progress_sheet.h"
#include "app/online/sharing_job.h"
#include "app/scenes/scenes_sharing_ui.h"

#include "app/common/column_text_limit.h"
#include "app/common/reorder_list_view.h"
#include "app/common/scene_script_view.h"
#include "app/import/script_import_route.h"
#include "app/scenes/scenes_permissions.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "app/shell/production_close_question.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/change_log_changes.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/scenes/scene_changes.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/settings/settings_changes.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/strip_changes.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <limits>

namespace tarvo {

namespace {

QString text(const char* key) {
    return QString::fromLatin1(key);
}

}  // namespace

QString ScenesWindow::titleForBaseFileName(const QString& baseFileName, bool readOnly) {
    // A base name of "Pilot" gives "Pilot - Script", or "Pilot - Script (Read-Only)" when the
    // document cannot be written.
    return readOnly ? tr("%1 - Script (Read-Only)").arg(baseFileName)
                    : tr("%1 - Script").arg(baseFileName);
}

ScenesWindow::ScenesWindow(ApplicationServices& services, Document* document, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_document(document) {
    setObjectName(QStringLiteral("scenesWindow"));
    // The connections below use the widgets directly, so the view has to be built before any of
    // them is made.
    buildView();
    resize(1400, 860);

    connect(m_segTab, &QTabBar::tabBarClicked, this, &ScenesWindow::segTab);
    connect(m_tvScenes->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ScenesWindow::scenesSelectionChanged);
    connect(m_tvScenes, &ReorderListView::rowsDropped, this, &ScenesWindow::scenesDropped);
    connect(m_cmdSortScenes, &QPushButton::clicked, this, &ScenesWindow::openSortSheet);
    for (QLineEdit* field : {m_tfSearchScenes, m_tfSearchScript}) {
        // textChanged is also emitted when code sets the text, unlike textEdited, so clearing a
        // search field from code reaches searchFieldTextChanged as well.
        connect(field, &QLineEdit::textChanged, this,
                [this, field] { searchFieldTextChanged(field); });
        connect(field, &QLineEdit::editingFinished, this,
                [this, field] { searchFieldEditingFinished(field); });
    }
    connect(m_tfTitle, &QLineEdit::editingFinished, this, [this] {
        // The window exists without a production too, and the field may be read-only for this
        // user. Both are tested here because saveProductionText uses the production without a
        // check of its own.
        if (m_production && !m_tfTitle->isReadOnly()) {
            saveProductionText(m_tfTitle, kestrin::ProductionTextColumn::Title,
                               &kestrin::Production::title);
        }
    });
    connect(m_tfSubtitle, &QLineEdit::editingFinished, this, [this] {
        if (m_production && !m_tfSubtitle->isReadOnly()) {
            saveProductionText(m_tfSubtitle, kestrin::ProductionTextColumn::Subtitle,
                               &kestrin::Production::subtitle);
        }
    });
    // The title and subtitle take any text, however long (the file keeps it whole).
    for (QLineEdit* field : {m_tfTitle, m_tfSubtitle}) {
        // A QLineEdit otherwise cuts its text at 32767 characters, and the next save would write
        // the shortened text back.
        field->setMaxLength(std::numeric_limits<int>::max());
    }
    ColumnTextLimit::apply(
        m_tfSceneNumber, kestrin::Scene::tableDef(), "SceneNumber", [this](qsizetype limit) {
            showAlert(QStringLiteral("messageOnly"), tr("Scene"),
                      ColumnTextLimit::refusalMessage(limit), tr("Ok"), QString(), m_tfSceneNumber);
        });
    // Told once the type's editor has closed.
    m_charactersModel.setWriteRefused([this] {
        QMetaObject::invokeMethod(
            this, [this] { m_services.showMessage(tr("Scene"), changeNotSavedMessage(this)); },
            Qt::QueuedConnection);
    });
    connect(m_cmdImportScript, &QPushButton::clicked, this, [this] {
        if (m_document) {
            m_document->openWindow(scriptRevisionsRoute());
        }
    });
    connect(m_cmdPublish, &QPushButton::clicked, this, [this] {
        // The message stands in both for a window without a document and for a command that was
        // not performed.
        if (!m_document || !m_document->performCommand(QStringLiteral("publishProduction"))) {
            m_services.showMessage(tr("Not Available Yet"),
                                   tr("Publishing is not part of this version of Tarvo yet."));
        }
    });
    connect(m_cmbEpisode, &QComboBox::activated, this, &ScenesWindow::episodeChosen);
    connect(m_cmbEpisode->lineEdit(), &QLineEdit::editingFinished, this,
            &ScenesWindow::episodeEditingFinished);
    connect(m_cmdAddEpisode, &QPushButton::clicked, this, &ScenesWindow::addEpisode);
    connect(m_cmbScriptManager, &QComboBox::activated, this, &ScenesWindow::scriptManagerChosen);
    connect(m_cmdSearchProductionCompany, &QPushButton::clicked, this,
            &ScenesWindow::selectLocation);
    connect(m_cmdRemoveProductionCompany, &QPushButton::clicked, this,
            &ScenesWindow::removeProductionCompany);
    connect(m_cmdEditProductionCompany, &QPushButton::clicked, this,
            &ScenesWindow::openProductionCompany);

    // The detail.
    for (QLineEdit* field : {m_tfSceneNumber, m_tfEighths, m_tfPages, m_tfScriptDay}) {
        connect(field, &QLineEdit::editingFinished, this,
                [this, field] { detailFieldEditingFinished(field); });
    }
    for (QComboBox* combo : {m_cmbDayNight, m_cmbAct}) {
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                [this, combo] { detailFieldEditingFinished(combo); });
    }
    // Act, DAY/NIGHT and script day show in capitals as typed.
    for (QLineEdit* field : {m_cmbAct->lineEdit(), m_cmbDayNight->lineEdit(), m_tfScriptDay}) {
        connect(field, &QLineEdit::textEdited, field, [field](const QString& typed) {
            // setText puts the cursor at the end, so its place is kept and restored; otherwise
            // typing in the middle of a word would jump after each letter. Listening to textEdited
            // matters too: setText does not emit it, so the handler does not call itself.
            const int position = field->cursorPosition();
            field->setText(typed.toUpper());
            field->setCursorPosition(position);
        });
    }
    connect(m_cmbDayNight, &QComboBox::activated, this, &ScenesWindow::dayNightChosen);
    connect(m_cmbAct, &QComboBox::activated, this, &ScenesWindow::actChosen);
    connect(m_cmdOmitInclude, &QPushButton::clicked, this, &ScenesWindow::omitIncludeScene);
    connect(m_cmdShowScriptChanges, &QPushButton::clicked, this, &ScenesWindow::showScriptChanges);
    connect(m_cmdModifyScene, &QPushButton::clicked, this, &ScenesWindow::modifyScene);
    connect(m_cmdClearScriptSelections, &QPushButton::clicked, this,
            &ScenesWindow::clearScriptSelections);

    // The detail's lists.
    connect(m_cmdAddCharacter, &QPushButton::clicked, this, &ScenesWindow::addCharacter);
    connect(m_cmdDeleteCharacter, &QPushButton::clicked, this, &ScenesWindow::deleteCharacter);
    connect(m_tvCharacters->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // While m_skipIt is set, selection changes leave the buttons as they are. The notes and
        // shot lists below follow the same rule.
        if (!m_skipIt) {
            configureCharacterButtons();
        }
    });
    connect(m_characterClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { openCharacterOfRow(index.row()); });
    connect(m_cmdAddStrip, &QPushButton::clicked, this, &ScenesWindow::addStrip);
    connect(m_cmdDeleteStrip, &QPushButton::clicked, this, &ScenesWindow::deleteStrip);
    connect(m_recoverDeletedStripsAction, &QAction::triggered, this,
            &ScenesWindow::recoverDeletedStrip);
    connect(m_tvStrips->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ScenesWindow::stripsSelectionChanged);
    connect(m_tvStrips, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const auto strip = m_stripsModel.stripAt(index.row())) {
            openStrip(strip->stripUUID());
        }
    });
    connect(m_stripClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                const auto strip = m_stripsModel.stripAt(index.row());
                // The click carries only a row index, and the model may have no strip for it; such
                // a click does nothing.
                if (!strip) {
                    return;
                }
                // Only "openStrip" is tested by name. Any other button of the row links the strip
                // to other scenes, so a third button would need a case of its own here.
                if (button == QLatin1String("openStrip")) {
                    openStrip(strip->stripUUID());
                } else {
                    linkStripToOtherScenes(strip->stripUUID());
                }
            });
    connect(m_cmdAddNote, &QPushButton::clicked, this, &ScenesWindow::addNote);
    connect(m_cmdDeleteNote, &QPushButton::clicked, this, &ScenesWindow::deleteNote);
    connect(m_tvNotes->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_skipIt) {
            configureNotesButtons();
        }
    });
    connect(m_tvNotes, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editNoteOfRow(index.row()); });
    connect(m_noteClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { editNoteOfRow(index.row()); });
    connect(m_tvNotes, &ReorderListView::rowsDropped, this, &ScenesWindow::notesDropped);
    connect(m_cmdAddShot, &QPushButton::clicked, this, &ScenesWindow::addShot);
    connect(m_cmdDeleteShot, &QPushButton::clicked, this, &ScenesWindow::deleteShot);
    connect(m_tvShotList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_skipIt) {
            configureShotListButtons();
        }
    });
    connect(m_tvShotList, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editShotOfRow(index.row()); });
    connect(m_shotClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { editShotOfRow(index.row()); });
    connect(m_tvShotList, &ReorderListView::rowsDropped, this, &ScenesWindow::shotsDropped);
    // Starts the window in its empty state through the same path as a later close: the central
    // widget is disabled and the title field shows the file's name until a production is set.
    setProduction(nullptr);
}

ScenesWindow::~ScenesWindow() {
    // Runs while the models, the lists and the widgets still exist, because it detaches the models
    // and gives the held records back to the production.
    closeProduction();
}

const kestrin::Participant* ScenesWindow::user() const {
    // The pointer is borrowed and holds no count on the participant, so use it at once and do not
    // store it. It is null without a production as well as without a current user.
    return m_production ? m_production->currentUser().get() : nullptr;
}

const QStringList& ScenesWindow::acts() const {
    // The method returns a reference, so the empty answer needs a list that outlives the call.
    static const QStringList kNone;
    return m_production ? m_production->acts() : kNone;
}

void ScenesWindow::showReadOnlyState() {
    const QString base = m_document ? m_document->baseFileName() : QString();
    const bool readOnly = m_document && m_document->isReadOnly();
    // Without a file name the window keeps the title it has.
    if (!base.isEmpty()) {
        setWindowTitle(titleForBaseFileName(base, readOnly));
    }
}

void ScenesWindow::observeNotifications() {
    // Dropping the old connections first keeps a second call from doubling every reaction. The
    // production must be set before this runs, since its change objects are reached without a null
    // check.
    m_changeConnections.clear();
    // The document became read-only or writable again: every field and button of the user's
    // rights follows, and so does the title.
    if (m_document) {
        m_changeConnections.add(
            connect(m_document, &Document::documentReadOnlyChanged, this, [this] {
                showReadOnlyState();
                configureForCurrentUser();
                if (m_scene) {
                    // Setting the same scene again brings the detail in line with the new rights.
                    // A fresh pointer is passed, so the scene stays alive for the whole call even
                    // if m_scene changes inside it.
                    setScene(kestrin::ScenePtr(m_scene));
                }
            }));
    }
    m_changeConnections.add(connect(&m_production->changes<kestrin::BreakdownChanges>(),
                                    &kestrin::BreakdownChanges::locationChanged, this,
                                    [this] { showProductionCompany(); }));
    auto& strips = m_production->changes<kestrin::StripChanges>();
    m_changeConnections.add(connect(&m_production->changes<kestrin::StripChanges>(),
                                    &kestrin::StripChanges::stripsDeleted, this,
                                    [this] { refreshCurrentScenes(); }));
    // A strip taken off the shown scene reloads its strips like one added to it.
    for (const auto signal : {&kestrin::StripChanges::stripAddedForScene,
                              &kestrin::StripChanges::stripRemovedForScene}) {
        m_changeConnections.add(connect(&strips, signal, this, [this](const QString& sceneUUID) {
            // The signal comes for any scene of the production, so only the shown one reloads.
            // While m_savingStrip is set even that one is left alone.
            if (m_scene && sceneUUID == m_scene->key() && !m_savingStrip) {
                refreshStrips();
            }
        }));
    }
    // A strip row shows its strip's new title and values, and the strip colours as they are now.
    for (const auto signal :
         {&kestrin::StripChanges::stripTitleChanged, &kestrin::StripChanges::stripChanged}) {
        m_changeConnections.add(connect(&strips, signal, this, [this](const QString& stripUUID) {
            const int row = m_stripsModel.rowOfStrip(stripUUID);
            // A strip that the shown scene does not list gives a negative row and needs no redraw.
            if (row >= 0) {
                m_stripsModel.refreshRow(row);
            }
        }));
    }
    m_changeConnections.add(connect(&m_production->changes<kestrin::StripStyleChanges>(),
                                    &kestrin::StripStyleChanges::productionStripColorsChanged, this,
                                    [this] {
                                        // The kept colours must go before the redraw, or the rows
                                        // could be drawn again from the old ones.
                                        m_stripsModel.forgetColors();
                                        m_stripsModel.refreshRows();
                                    }));
    m_changeConnections.add(connect(
        &strips, &kestrin::StripChanges::stripHighlightsChanged, this,
        [this](const QString& stripUUID) {
            const QModelIndexList rows = m_tvStrips->selectionModel()->selectedRows();
            // Only the first selected row is looked at. A highlight change of a strip that is not
            // selected there leaves the script view as it is.
            const auto strip = rows.isEmpty() ? nullptr : m_stripsModel.stripAt(rows.front().row());
            if (strip && strip->stripUUID() == stripUUID) {
                highlightStrip(strip);
            }
        }));
    m_changeConnections.add(connect(&m_production->changes<kestrin::ChangeLogChanges>(),
                                    &kestrin::ChangeLogChanges::dataChangeLogged, this,
                                    [this] { checkForDataUpdates(); }));
    // Master data may be absent. There is then no frequency to follow, and
    // startCheckForUpdatesTimer reads an empty one and makes no timer.
    if (kestrin::MasterData* master = m_services.masterData()) {
        m_changeConnections.add(connect(&master->changes<kestrin::SettingsChanges>(),
                                        &kestrin::SettingsChanges::postChangesFrequenceyChanged,
                                        this, [this] { publishFrequencyChanged(); }));
    }
    // The detail's own observations: they act only while a scene is shown.
    auto& scenes = m_production->changes<kestrin::SceneChanges>();
    m_changeConnections.add(connect(&scenes, &kestrin::SceneChanges::sceneContinuityDayChanged,
                                    this, [this](const QString& sceneUUID) {
                                        if (m_scene && sceneUUID == m_scene->key()) {
                                            m_tfScriptDay->setText(m_scene->scriptDay());
                                        }
                                    }));
    m_changeConnections.add(
        connect(&scenes, &kestrin::SceneChanges::sceneLocationChanged, this,
                [this](const QString& sceneLocationUUID) {
                    // The signal names a set, not a scene. The detail changes only if the shown
                    // scene uses that set, and the list rows are redrawn with it because their
                    // headings are built from the same data.
                    if (m_scene && sceneLocationUUID == m_scene->sceneLocationUUID()) {
                        m_lblSceneHeading->setText(kestrin::sceneHeading(*m_scene));
                        m_scenesModel.refreshRows();
                    }
                }));
    // The scene's character rows follow the characters: a renumbering may reorder them.
    auto& cast = m_production->changes<kestrin::CastChanges>();
    // One handler serves the three signals that can change which characters are listed or their
    // order, so it reloads the rows. characterChanged below only redraws the rows already there.
    const auto characters = [this] {
        if (m_scene) {
            refreshCharacters();
        }
    };
    m_changeConnections.add(
        connect(&cast, &kestrin::CastChanges::charactersAddedToScene, this, characters));
    m_changeConnections.add(
        connect(&cast, &kestrin::CastChanges::characterNumberChanged, this, characters));
    m_changeConnections.add(
        connect(&cast, &kestrin::CastChanges::charactersChanged, this, characters));
    m_changeConnections.add(connect(&cast, &kestrin::CastChanges::characterChanged, this,
                                    [this] { m_charactersModel.refreshRows(); }));
}

void ScenesWindow::setProduction(kestrin::Production* production) {
    // The old production is closed before the pointer changes, because the records held for it
    // must go back to it and not to its successor. The steps after the null check rely on the new
    // pointer: lists and models first, then the observations, then the fields and the user's
    // rights.
    closeProduction();
    m_production = production;
    showReadOnlyState();
    centralWidget()->setEnabled(production != nullptr);
    if (!production) {
        m_tfTitle->setText(m_document ? m_document->baseFileName() : QString());
        return;
    }
    m_list = std::make_unique<ScenesList>(*production);
    // The model keeps a pointer into m_list and copies nothing, so m_list must not be replaced
    // while the model is attached. closeProduction detaches it first.
    m_scenesModel.setScenes(production, &m_list->current());
    m_charactersModel.setProduction(production);
    m_stripsModel.setProduction(production);
    m_notesModel.setProduction(production);
    m_shotsModel.setProduction(production);
    // Each model gets its production before its records, and points at a member list of this
    // window. Refilling such a list changes what the model reads.
    m_charactersModel.setRecords(&m_characterInScenes);
    m_stripsModel.setRecords(&m_stripScenes);
    m_notesModel.setRecords(&m_notes);
    m_shotsModel.setRecords(&m_sceneShots);
    observeNotifications();

    // Script managers: every participant, the file creator first.
    kestrin::retainRecordsAll(*production, m_scriptManagers);
    kestrin::mergeSort(m_scriptManagers, [](const auto& later, const auto& earlier) {
        // True only when the later participant sorts strictly ahead: "Adams" met after "Baker"
        // gives a negative result and moves up, while equal names give 0 and ask for no move.
        return kestrin::sortParticipantByLastNameFirstName(*later, *earlier) < 0;
    });
    {
        // Clearing and filling would otherwise make the box report a changed current index
        // although the user chose nothing. Rows are added in the order of m_scriptManagers, so a
        // row number is also an index into that list.
        const QSignalBlocker blocker(m_cmbScriptManager);
        m_cmbScriptManager->clear();
        for (const auto& participant : m_scriptManagers) {
            m_cmbScriptManager->addItem(kestrin::lastNameFirstName(*participant));
        }
    }
    m_tfTitle->setText(production->title());
    m_tfSubtitle->setText(production->subtitle());
    showProductionCompany();
    reloadEpisodes();
    const bool series = production->productionType() == kestrin::kSeriesProductionType;
    // Only the two known production types set these widgets; any other type leaves their
    // visibility as it was.
    if (series || production->productionType() == kestrin::kFilmProductionType) {
        m_lblEpisode->setVisible(series);
        m_cmbEpisode->setVisible(series);
        m_cmdAddEpisode->setVisible(series);
    }
    // Must follow the block above, which shows the add button for every user of a series. This
    // call hides it again from a user whose owner flag is 0 and on a read-only document.
    configureForCurrentUser();
    showReadyToImportHint();
    stopCheckForUpdatesTimer();
    // Looks at the indicators right away, since the first tick of the timer is between 60 and 1800
    // seconds off, and an unpublished production has no timer at all.
    checkForDataUpdates();
    startCheckForUpdatesTimer();
    // The window is the context of the delayed call, so the call is dropped if the window is
    // destroyed within that second.
    QTimer::singleShot(1000, this, &ScenesWindow::shouldUpdatesBeDownloaded);
    m_tvScenes->setFocus();
}

void ScenesWindow::closeProduction() {
    // This makes a repeated call harmless: setProduction and the destructor both close without
    // asking whether anything is open.
    if (!m_production) {
        return;
    }
    stopCheckForUpdatesTimer();
    // A cancellation under way belongs to the production that goes: its answers are dropped.
    m_cancellation.reset();
    m_invitations.reset();
    m_invitationUi.reset();
    m_sharingJob.reset();
    m_progress.reset();
    // The observers go before anything is emptied, so a signal sent during the rest of the close
    // cannot refresh lists that are being taken down.
    m_changeConnections.clear();
    setScene(nullptr);
    // Every model lets go of its list before the list is emptied or destroyed, otherwise a repaint
    // in between could read rows that are gone.
    m_scenesModel.setScenes(nullptr, nullptr);
    m_charactersModel.setRecords(nullptr);
    m_stripsModel.setRecords(nullptr);
    m_notesModel.setRecords(nullptr);
    m_shotsModel.setRecords(nullptr);
    // Destroying the list gives its counted scenes back to the production, so this has to happen
    // while the production still exists.
    m_list.reset();
    // Releasing returns the counted uses, and the clear afterwards drops the pointers themselves.
    // Doing only the second would leave the production counting records nobody uses.
    kestrin::releaseRecords(*m_production, m_episodes, false);
    m_episodes.clear();
    kestrin::releaseRecords(*m_production, m_scriptManagers, false);
    m_scriptManagers.clear();
    // takeWidget hands ownership to the caller, so the view must be deleted here; with no widget
    // set this deletes null, which is allowed. m_sceneScriptView is cleared with it so as not to
    // point at the deleted view.
    delete m_scrScript->takeWidget();
    m_sceneScriptView = nullptr;
    m_production = nullptr;
}

void ScenesWindow::showReadyToImportHint() {
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    const QString key = text(TRPPHReadyToImportScript);
    // isVisibleTo asks whether the button would show if the window did, so the test also works
    // before the window is on screen. The hint needs a stored "N": a missing value counts as a no,
    // and so does any listed scene.
    if (!m_cmdImportScript->isVisibleTo(this) || !m_list->current().empty() ||
        defaults.stringForKey(key) != QLatin1String("N")) {
        return;
    }
    showAlert(AlertViewController::kMessageOnly, tr("New Project"),
              tr("Click here when you are ready to import the script."), tr("Ok"), QString(),
              m_cmdImportScript);
    // Written as soon as the hint is shown, without waiting for its button, so it appears once
    // even if the popover is closed some other way.
    defaults.setString(key, QStringLiteral("Y"));
    defaults.synchronize();
}

void ScenesWindow::configureForCurrentUser() {
    const bool currentTab = m_whichScenesShowing == 0;
    m_cmdImportScript->setVisible(currentTab);
    m_cmdSortScenes->setVisible(currentTab);
    m_cmdClearScriptSelections->setVisible(currentTab);
    const auto* current = user();
    const bool readOnly = m_document && m_document->isReadOnly();
    // Set before the early return, so the box is disabled without a user as well. Here only a
    // creator flag of exactly 1 gives the right.
    m_cmbScriptManager->setEnabled(current && current->fileCreatorFlag() == 1 && !readOnly);
    if (!current || !m_production) {
        return;
    }
    const bool owner = current->fileOwnerFlag() == 1 && !readOnly;
    m_recoverDeletedStripsAction->setEnabled(!readOnly);
    // An owner flag other than 0 or 1 leaves these fields and buttons as they were last set. A
    // read-only document turns an owner's fields off in the same way as missing rights do.
    if (current->fileOwnerFlag() == 1 || current->fileOwnerFlag() == 0) {
        // Without owner rights the title and subtitle can be neither edited nor selected.
        for (QLineEdit* field : {m_tfTitle, m_tfSubtitle}) {
            // Read-only alone would still let the text be clicked and selected, so keyboard focus
            // and mouse events are taken away too. All three are set in both directions, which
            // lets the field recover when the document becomes writable.
            field->setReadOnly(!owner);
            field->setFocusPolicy(owner ? Qt::StrongFocus : Qt::NoFocus);
            field->setAttribute(Qt::WA_TransparentForMouseEvents, !owner);
            if (!owner) {
                field->deselect();
            }
        }
        m_cmdSearchProductionCompany->setEnabled(owner);
        m_cmdRemoveProductionCompany->setEnabled(owner);
        m_cmdAddEpisode->setVisible(owner && m_production->productionType() ==
                                                 kestrin::kSeriesProductionType);
    }
    m_scenesModel.setDragAllowed(scenesReorderAllowed());
}

std::optional<bool> ScenesWindow::validateMenuItem(const QAction* item) const {
    if (!item || !m_production) {
        return std::nullopt;
    }
    // The action's object name serves as the outlet name, so renaming a menu item's object
    // silently takes it out of these rules. The facts are gathered anew at each validation, which
    // keeps the answer current without any notification.
    return scenesMenuItemEnabled(item->objectName(),
                                 scenesMenuFacts(*m_production, m_scene != nullptr));
}

void ScenesWindow::startCheckForUpdatesTimer() {
    // An existing timer is kept, so a change of frequency takes effect only after
    // stopCheckForUpdatesTimer; publishFrequencyChanged calls the two in that order.
    if (!m_production || m_dataUpdatesTimer) {
        return;
    }
    kestrin::MasterData* master = m_services.masterData();
    const QString frequency =
        master ? kestrin::settingValueForKey(*master, text(kestrin::TRPublishFrequency))
               : QString();
    const std::optional<int> interval =
        updateTimerInterval(frequency, !m_production->publishedDate().isEmpty());
    if (!interval) {
        return;
    }
    m_dataUpdatesTimer = std::make_unique<QTimer>();
    // The interval comes in seconds and QTimer takes milliseconds: a frequency of "1" gives 600
    // and so 600000.
    m_dataUpdatesTimer->setInterval(*interval * 1000);
    // Captured by value for the timer's whole life. With "0" the ticks only look at the
    // indicators; with "1" or "2" they try to publish first.
    const bool publishes = frequency != QLatin1String("0");
    connect(m_dataUpdatesTimer.get(), &QTimer::timeout, this, [this, publishes] {
        // Publishing itself belongs to the data-sharing commands; without them the tick only
        // looks at the indicators again.
        if (!publishes || !m_document ||
            !m_document->performCommand(QStringLiteral("publishProduction"))) {
            checkForDataUpdates();
        }
    });
    m_dataUpdatesTimer->start();
}

void ScenesWindow::stopCheckForUpdatesTimer() {
    // The timer may be the sender of the call that stops it: it goes once that call is done.
    if (QTimer* timer = m_dataUpdatesTimer.release()) {
        timer->stop();
        timer->deleteLater();
    }
}

void ScenesWindow::publishFrequencyChanged() {
    stopCheckForUpdatesTimer();
    startCheckForUpdatesTimer();
}

void ScenesWindow::clearDataSharingIndicators() {
    // A running timer stays: its ticks find the production unpublished.
    m_bxChangesToDownload->hide();
    m_bxChangesToUpload->hide();
}

void ScenesWindow::segTab(int segment) {
    // A click beside the tabs reports -1, a click on the open tab would only reload it, and
    // without a production there is no list to switch.
    if (segment < 0 || segment == m_whichScenesShowing || !m_list) {
        return;
    }
    // The list being left gives its scenes back before the other is filled, so the two are not
    // held at once. The flag and the model change before the refresh, which then works on the tab
    // now showing.
    if (m_whichScenesShowing == 1) {
        m_list->releasePrevious();
        m_whichScenesShowing = 0;
        m_scenesModel.setScenes(m_production, &m_list->current());
        refreshCurrentScenes();
    } else {
        m_list->releaseCurrent();
        m_whichScenesShowing = 1;
        m_scenesModel.setScenes(m_production, &m_list->previous());
        refreshPreviousScenes();
    }
    // The bar is moved only if it does not already stand on the right tab, with its signals
    // blocked so that the correction is not reported as another change.
    if (m_segTab->currentIndex() != m_whichScenesShowing) {
        const QSignalBlocker blocker(m_segTab);
        m_segTab->setCurrentIndex(m_whichScenesShowing);
    }
    // Runs last because the import, sort and clear buttons and the permission to drag depend on
    // the tab now showing.
    configureForCurrentUser();
}

AlertViewController* ScenesWindow::showAlert(const QString& name, const QString& title,
                                             const QString& message, const QString& button1,
                                             const QString& button2, QWidget* anchor,
                                             const QString& button3, Answer act) {
    auto* alert =
        new AlertViewController(name, title, message, button1, button2, button3, 1, 0, this);
    // The caller's action is wrapped before the popover appears, so that whichever button answers,
    // the alert is dismissed first. The window is the alert's parent, and m_popover keeps track of
    // the popover for popoverAlert.
    alert->setAnswer(dismissThen(alert, std::move(act)));
    alert->showInPopover(anchor, &m_popover);
    return alert;
}

AlertViewController* ScenesWindow::showAlertAtRow(const QString& name, const QString& title,
                                                  const QString& message, const QString& button1,
                                                  const QString& button2, QListView* view, int row,
                                                  Answer act) {
    auto* alert =
        new AlertViewController(name, title, message, button1, button2, QString(), 1, 0, this);
    alert->setAnswer(dismissThen(alert, std::move(act)));
    // visualRect answers in viewport coordinates, which is why the viewport is the anchor. The
    // popover points at a line one pixel high in the middle of the row: a cell with top 40 and
    // height 20 gives y 50.
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    alert->showInPopoverRelativeToRect(
        QRect(cell.left(), cell.top() + cell.height() / 2, cell.width(), 1), view->viewport(),
        &m_popover);
    return alert;
}

AlertViewController::Answer ScenesWindow::dismissThen(AlertViewController* alert, Answer act) {
    return answerWhileAlive(this, [alert, act = std::move(act)](AlertAnswer button) {
        // Dismissing comes before the action, so the action can show a further alert without this
        // one still being open. An empty action is allowed, and the button then just closes the
        // alert.
        alert->dismiss();
        if (act) {
            act(button);
        }
    });
}

AlertViewController* ScenesWindow::popoverAlert() const {
    // Null both when no popover is open and when the open one holds something other than an alert.
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

void ScenesWindow::presentSheet(QWidget* sheet) {
    // Recorded before the sheet is presented, so anything that runs during the presentation
    // already finds it.
    m_presentedSheet = sheet;
    SheetHost::presentAsSheet(sheet, this);
}

void ScenesWindow::dismissSheet(QWidget* sheet) {
    SheetHost::dismissSheet(sheet);
    // The sheet dismissed may not be the one recorded last, for instance when another was
    // presented since; the record of the newer sheet then stays.
    if (m_presentedSheet == sheet) {
        m_presentedSheet.clear();
    }
}

void ScenesWindow::saveProductionText(QLineEdit* field, kestrin::ProductionTextColumn column,
                                      const QString& (kestrin::Production::*get)() const) {
    if (!kestrin::setProductionText(*m_production, column, field->text())) {
        // A refused write puts the stored value back before the message appears, so the field does
        // not go on showing text the file lacks. The getter is passed along with the column, and
        // the two must name the same value.
        showStoredValue(field, (m_production->*get)());
        m_services.showMessage(tr("Production"), changeNotSavedMessage(field));
    }
}

void ScenesWindow::closeEvent(QCloseEvent* event) {
    // The same m_windowShouldClose goes to the question and to the handling of its answer, which
    // is how a decision made there reaches a later close event. Without a production the helper is
    // told so by the fourth argument.
    closeProductionWindow(*this, event, m_document, m_production != nullptr, m_windowShouldClose,
                          answerWhileAlive(this, [this](AlertAnswer button) {
                              closeProductionWindowAnswered(*this, button, m_document,
                                                            m_windowShouldClose);
                          }));
}

}  // namespace tarvo
