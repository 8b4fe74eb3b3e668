// The strip window's views, the loading of a strip, previous and next, the tabs and the panes'
// entry points.

#include "app/strip_editor/strip_window.h"

#include "app/common/fixed_text_field.h"
#include "app/common/location_window_route.h"
#include "app/common/production_lists.h"
#include "app/common/scene_script_view.h"
#include "app/common/strip_window_route.h"
#include "app/common/typed_title_box.h"
#include "app/crew_views/crew_windows.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/document.h"
#include "app/strip_editor/add_strip_form.h"
#include "app/strip_editor/edit_strip_character_view_controller.h"
#include "app/strip_editor/strip_crew_pane.h"
#include "app/strip_editor/strip_header_row.h"
#include "app/strip_editor/strip_notes_rules.h"
#include "app/strip_editor/strip_rights.h"
#include "app/strip_editor/strip_window_events.h"
#include "app/strip_editor/tr.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/breakdown/strip_elements.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/strip_characters.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/department_group_record.h"
#include "kestrin/crew/strip_departments_of_strip.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/element_script_part.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/location.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/scene_changes.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_highlights.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"
#include "kestrin/strips/strip_script_part_repository.h"
#include "kestrin/type_lists/type_list_changes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {

QLineEdit* field(QWidget* parent, int width = 0) {
    auto* edit = new QLineEdit(parent);
    if (width > 0) {
        edit->setFixedWidth(width);
    }
    return edit;
}

QComboBox* entryBox(QWidget* parent, bool editable) {
    auto* combo = new QComboBox(parent);
    // The header fits the narrow window (the script section hidden) with long list titles.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    combo->setEditable(editable);
    if (editable) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Typed entries show in capitals.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [combo](const QString& text) {
                             const int position = combo->lineEdit()->cursorPosition();
                             combo->lineEdit()->setText(text.toUpper());
                             combo->lineEdit()->setCursorPosition(position);
                         });
    }
    return combo;
}

// Fills the box with the titles, telling nobody. A box that holds these titles already keeps its
// items and shows the item at `shown` (-1 for none): the one that filling it anew and then
// selecting what the strip holds leaves shown.
void fillCombo(QComboBox* combo, const QStringList& titles, int shown = 0) {
    const QSignalBlocker blocker(combo);
    bool same = combo->count() == titles.size();
    for (int index = 0; same && index < titles.size(); ++index) {
        same = combo->itemText(index) == titles.at(index);
    }
    if (same) {
        combo->setCurrentIndex(titles.isEmpty() ? -1 : shown);
        return;
    }
    combo->clear();
    combo->addItems(titles);
}

// Selects the item at `index`; with none, clears the box when asked, telling nobody.
void selectComboItem(QComboBox* combo, int index, bool clearWhenNone) {
    const QSignalBlocker blocker(combo);
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else if (clearWhenNone) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) {
            combo->setEditText(QString());
        }
    }
}

// The pane shown in a tab whose pane is not built into this application yet.
QWidget* placeholderPane(QWidget* parent) {
    auto* label = new QLabel(strip_editor::Tr::tr("Not Available Yet"), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    return label;
}

}  // namespace

StripWindow::StripWindow(kestrin::Production& production, Document* document, QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document) {
    setWindowFlag(Qt::Window);
    // The window's background is white.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // A click the fields a user may not edit let through is the window's: it takes the focus,
    // which otherwise stayed on the step button, where the space he typed stepped to another
    // strip.
    setFocusPolicy(Qt::ClickFocus);
    buildViews();
    observe();
    resize(1100, 720);
}

StripWindow::~StripWindow() {
    cleanHouse();
    // The kept panes call the window back: they go while it is whole.
    if (m_builtBreakdownPane) {
        delete m_builtBreakdownPane->widget();
    }
    if (m_builtShotsPane) {
        delete m_builtShotsPane->widget();
    }
}

void StripWindow::buildViews() {
    auto* outer = new QVBoxLayout(this);

    m_headerRow = new StripHeaderRow(this);
    m_cmdPrevStrip = m_headerRow->previousButton();
    m_cmdNextStrip = m_headerRow->nextButton();
    m_lblTitle = m_headerRow->titleLabel();
    m_cmdCopyStrip = m_headerRow->copyButton();
    m_cmdInsertSceneStrip = m_headerRow->insertSceneButton();
    m_cmdInsertNonSceneStrip = m_headerRow->insertToDoButton();
    m_cmdSendToBoneyard = m_headerRow->boneyardButton();
    outer->addWidget(m_headerRow);

    auto* grid = new QGridLayout;
    const auto caption = [this](const QString& text) { return new QLabel(text, this); };
    m_tfTitle = field(this);
    m_tfDescription = field(this);
    // The strip type and phase are picked or typed: exactly an entry's title chooses it when the
    // typing ends (phaseOrTypeTyped).
    m_cmbDepartmentGroup = entryBox(this, false);
    takeTypedTitles(m_cmbDepartmentGroup, UnknownTitle::ChoosesNothing);
    m_cmbPhase = entryBox(this, false);
    takeTypedTitles(m_cmbPhase, UnknownTitle::ChoosesNothing);
    m_tfScheduled = field(this);
    m_tfScheduled->setReadOnly(true);
    m_tfLocation = field(this);
    m_tfLocation->setReadOnly(true);
    m_cmdAddLocation = new QPushButton(QStringLiteral("+"), this);
    m_cmdRemoveLocation = new QPushButton(QStringLiteral("−"), this);
    m_cmdOpenLocation = new QPushButton(tr("Open"), this);
    m_lblTime = caption(tr("Time:"));
    m_tfTime = field(this, 90);
    m_tfTime->setReadOnly(true);
    m_tfCompletedDate = field(this, 90);
    m_tfCompletedDate->setReadOnly(true);
    m_tfSetupHours = field(this, 36);
    m_tfSetupMinutes = field(this, 36);
    m_tfDurationHours = field(this, 36);
    m_tfDurationMinutes = field(this, 36);
    m_tfBreakdownHours = field(this, 36);
    m_tfBreakdownMinutes = field(this, 36);
    m_tfEighths = field(this, 44);
    m_tfPages = field(this, 56);
    NumberFieldLimit::watch({m_tfSetupHours, m_tfSetupMinutes, m_tfDurationHours,
                             m_tfDurationMinutes, m_tfBreakdownHours, m_tfBreakdownMinutes,
                             m_tfEighths});
    // Pages read as "3 7/8": each of their numbers is read.
    NumberFieldLimit::watch(m_tfPages, NumberFieldLimit::Reading::EveryNumber);
    m_cmbIntExt = entryBox(this, true);
    m_cmbSet = entryBox(this, true);
    m_cmbDayNight = entryBox(this, true);
    m_tfContinuityDay = field(this, 80);

    // Three label and field pairs a row, so that the header fits the narrow window.
    grid->addWidget(caption(tr("Title:")), 0, 0);
    grid->addWidget(m_tfTitle, 0, 1);
    grid->addWidget(caption(tr("Strip Type:")), 0, 2);
    grid->addWidget(m_cmbDepartmentGroup, 0, 3);
    grid->addWidget(caption(tr("Phase:")), 0, 4);
    grid->addWidget(m_cmbPhase, 0, 5);
    grid->addWidget(caption(tr("Description:")), 1, 0);
    grid->addWidget(m_tfDescription, 1, 1, 1, 5);
    grid->addWidget(caption(tr("Scheduled:")), 2, 0);
    grid->addWidget(m_tfScheduled, 2, 1);
    grid->addWidget(caption(tr("Location:")), 2, 2);
    auto* location = new QHBoxLayout;
    location->addWidget(m_tfLocation, 1);
    location->addWidget(m_cmdAddLocation);
    location->addWidget(m_cmdRemoveLocation);
    location->addWidget(m_cmdOpenLocation);
    grid->addLayout(location, 2, 3, 1, 3);
    const auto pair = [this](QLineEdit* hours, QLineEdit* minutes) {
        auto* row = new QHBoxLayout;
        row->addWidget(hours);
        row->addWidget(new QLabel(tr("h"), this));
        row->addWidget(minutes);
        row->addWidget(new QLabel(tr("m"), this));
        row->addStretch();
        return row;
    };
    grid->addWidget(caption(tr("Set-up:")), 3, 0);
    grid->addLayout(pair(m_tfSetupHours, m_tfSetupMinutes), 3, 1);
    grid->addWidget(caption(tr("Shoot:")), 3, 2);
    grid->addLayout(pair(m_tfDurationHours, m_tfDurationMinutes), 3, 3);
    grid->addWidget(caption(tr("Breakdown:")), 3, 4);
    grid->addLayout(pair(m_tfBreakdownHours, m_tfBreakdownMinutes), 3, 5);
    grid->addWidget(caption(tr("Eighths:")), 4, 0);
    auto* lengths = new QHBoxLayout;
    lengths->addWidget(m_tfEighths);
    lengths->addWidget(caption(tr("Pages:")));
    lengths->addWidget(m_tfPages);
    lengths->addStretch();
    grid->addLayout(lengths, 4, 1);
    m_cmdSelectTime = new QPushButton(QStringLiteral("…"), this);
    m_cmdSelectCompletedDate = new QPushButton(QStringLiteral("…"), this);
    grid->addWidget(m_lblTime, 4, 2);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(m_tfTime);
    timeRow->addWidget(m_cmdSelectTime);
    timeRow->addStretch();
    grid->addLayout(timeRow, 4, 3);
    grid->addWidget(caption(tr("Completed:")), 4, 4);
    auto* completed = new QHBoxLayout;
    completed->addWidget(m_tfCompletedDate);
    completed->addWidget(m_cmdSelectCompletedDate);
    completed->addStretch();
    grid->addLayout(completed, 4, 5);
    grid->addWidget(caption(tr("INT/EXT:")), 5, 0);
    grid->addWidget(m_cmbIntExt, 5, 1);
    grid->addWidget(caption(tr("Set:")), 5, 2);
    grid->addWidget(m_cmbSet, 5, 3);
    grid->addWidget(caption(tr("Day/Night:")), 5, 4);
    grid->addWidget(m_cmbDayNight, 5, 5);
    grid->addWidget(caption(tr("Continuity Day:")), 6, 0);
    grid->addWidget(m_tfContinuityDay, 6, 1);
    m_cmdAddScene = new QPushButton(tr("Add Scenes…"), this);
    m_cmdRemoveScene = new QPushButton(tr("Remove Scenes…"), this);
    auto* sceneButtons = new QHBoxLayout;
    sceneButtons->addStretch();
    sceneButtons->addWidget(m_cmdRemoveScene);
    sceneButtons->addWidget(m_cmdAddScene);
    grid->addLayout(sceneButtons, 6, 2, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    outer->addLayout(grid);

    auto* splitter = new QSplitter(this);
    // The tab area, bxTab: corners of radius 4 and a light grey border.
    auto* tabs = new QFrame(splitter);
    tabs->setObjectName(QStringLiteral("bxTab"));
    tabs->setStyleSheet(QStringLiteral("QFrame#bxTab { border: 1px solid %1; border-radius: 4px; }")
                            .arg(QColor(Qt::lightGray).name()));
    auto* tabsLayout = new QVBoxLayout(tabs);
    tabsLayout->setContentsMargins(2, 2, 2, 2);
    m_segTab = new QTabBar(tabs);
    for (const QString& title :
         {tr("Breakdown"), tr("Crew"), tr("Shots"), tr("Notes"), tr("Attachments")}) {
        m_segTab->addTab(title);
    }
    m_tbTab = new QStackedWidget(tabs);
    tabsLayout->addWidget(m_segTab);
    tabsLayout->addWidget(m_tbTab, 1);
    auto* script = new QWidget(splitter);
    auto* scriptLayout = new QVBoxLayout(script);
    scriptLayout->setContentsMargins(0, 0, 0, 0);
    auto* scriptButtons = new QHBoxLayout;
    m_cmdModifySelectedScriptParts = new QPushButton(tr("Modify Highlights"), script);
    m_cmdModifySelectedScriptParts->setCheckable(true);
    m_cmdRemoveHighlights = new QPushButton(tr("Remove Highlights"), script);
    m_cmdRemoveHighlights->hide();
    scriptButtons->addWidget(m_cmdModifySelectedScriptParts);
    scriptButtons->addWidget(m_cmdRemoveHighlights);
    scriptButtons->addStretch();
    scriptLayout->addLayout(scriptButtons);
    m_scrScript = new QScrollArea(script);
    m_scrScript->setWidgetResizable(true);
    scriptLayout->addWidget(m_scrScript, 1);
    splitter->addWidget(tabs);
    splitter->addWidget(script);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({640, 440});
    outer->addWidget(splitter, 1);
    script->setVisible(scriptSectionShown());
    setMinimumSize(scriptSectionShown() ? 1100 : 680, 573);

    connect(m_cmdPrevStrip, &QPushButton::clicked, this, &StripWindow::previousStrip);
    connect(m_cmdNextStrip, &QPushButton::clicked, this, &StripWindow::nextStrip);
    connect(m_cmdCopyStrip, &QPushButton::clicked, this, &StripWindow::copyStrip);
    connect(m_cmdSendToBoneyard, &QPushButton::clicked, this, &StripWindow::sendToBoneyard);
    connect(m_cmdInsertSceneStrip, &QPushButton::clicked, this,
            &StripWindow::stripboardInsertSceneStrip);
    connect(m_cmdInsertNonSceneStrip, &QPushButton::clicked, this,
            &StripWindow::stripboardInsertToDo);
    connect(m_cmdAddLocation, &QPushButton::clicked, this, &StripWindow::selectLocation);
    connect(m_cmdRemoveLocation, &QPushButton::clicked, this, &StripWindow::removeLocation);
    connect(m_cmdOpenLocation, &QPushButton::clicked, this, [this] {
        if (m_document && m_strip && !m_strip->locationUUID().isEmpty()) {
            m_document->openWindow(locationWindowRoute(m_strip->locationUUID()));
        }
    });
    connect(m_cmdAddScene, &QPushButton::clicked, this, &StripWindow::selectScenes);
    connect(m_cmdModifySelectedScriptParts, &QPushButton::clicked, this,
            &StripWindow::modifySelectedScriptParts);
    connect(m_cmdRemoveHighlights, &QPushButton::clicked, this, &StripWindow::removeHighlights);
    connect(m_cmdSelectTime, &QPushButton::clicked, this, &StripWindow::selectScheduledTime);
    connect(m_cmdSelectCompletedDate, &QPushButton::clicked, this,
            &StripWindow::selectCompletedDate);
    connect(m_cmdRemoveScene, &QPushButton::clicked, this, &StripWindow::selectScenesToRemove);
    connect(m_segTab, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_skipIt) {
            selectTab(tab);
        }
    });
    connect(m_tfTitle, &QLineEdit::editingFinished, this, &StripWindow::titleEdited);
    connect(m_tfDescription, &QLineEdit::editingFinished, this, &StripWindow::descriptionEdited);
    for (QLineEdit* time : {m_tfSetupHours, m_tfSetupMinutes, m_tfDurationHours,
                            m_tfDurationMinutes, m_tfBreakdownHours, m_tfBreakdownMinutes}) {
        connect(time, &QLineEdit::editingFinished, this, [this, time] { timeEdited(time); });
    }
    connect(m_tfContinuityDay, &QLineEdit::editingFinished, this,
            &StripWindow::continuityDayEdited);
    connect(m_tfEighths, &QLineEdit::editingFinished, this, &StripWindow::eighthsEdited);
    connect(m_tfPages, &QLineEdit::editingFinished, this, &StripWindow::pagesEdited);
    for (QComboBox* combo : {m_cmbIntExt, m_cmbSet, m_cmbDayNight}) {
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                [this, combo] { listValueEdited(combo); });
    }
    for (QComboBox* combo : {m_cmbPhase, m_cmbDepartmentGroup}) {
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                [this, combo] { phaseOrTypeTyped(combo); });
    }
    for (QComboBox* combo :
         {m_cmbPhase, m_cmbDepartmentGroup, m_cmbIntExt, m_cmbSet, m_cmbDayNight}) {
        connect(combo, &QComboBox::activated, this,
                [this, combo] { comboSelectionChanged(combo); });
    }
}

void StripWindow::observe() {
    auto& strips = m_production.changes<kestrin::StripChanges>();
    auto& requests = m_production.changes<StripWindowEvents>();
    m_changes.add(connect(&m_production.changes<kestrin::StripChanges>(),
                          &kestrin::StripChanges::stripTitleChanged, this,
                          [this](const QString& stripUUID) {
                              if (m_strip && stripUUID == m_stripUUID) {
                                  m_tfTitle->setText(m_strip->title());
                              }
                          }));
    m_changes.add(connect(&strips, &kestrin::StripChanges::stripContinuityDayChanged, this,
                          [this](const QString& stripUUID) {
                              if (m_strip && stripUUID == m_stripUUID) {
                                  m_tfContinuityDay->setText(m_strip->continuityDay());
                              }
                          }));
    // A copy of the shown strip joins the list after it and is shown, unless this window asked
    // the board for the copy.
    m_changes.add(connect(&requests, &StripWindowEvents::stripCopiedFromStrip, this,
                          [this](const QString& originalStripUUID, const QString& copy) {
                              if (m_strip && originalStripUUID == m_stripUUID &&
                                  m_stripsList.insertAfter(m_stripUUID, copy) &&
                                  !m_copyingOnBoard) {
                                  setStripUUID(copy);
                              }
                          }));
    // The strip-type box follows the production's list of types and the strip's own type, changed
    // in another window; what the user is typing elsewhere in the header stays.
    m_changes.add(connect(&strips, &kestrin::StripChanges::stripTypesListChanged, this,
                          [this] { refreshStripTypes(); }));
    m_changes.add(connect(&strips, &kestrin::StripChanges::stripTypeNameChanged, this,
                          [this] { refreshStripTypes(); }));
    m_changes.add(connect(&m_production.changes<kestrin::StripChanges>(),
                          &kestrin::StripChanges::stripChanged, this,
                          [this](const QString& stripUUID) {
                              if (m_strip && stripUUID == m_stripUUID) {
                                  selectStripType();
                              }
                          }));
    m_changes.add(connect(&m_production.changes<kestrin::StripBoardChanges>(),
                          &kestrin::StripBoardChanges::stripBoardsChanged, this, [this] {
                              if (m_crewPane) {
                                  m_crewPane->refreshParticipants();
                              }
                          }));
    auto& breakdown = m_production.changes<kestrin::BreakdownChanges>();
    m_changes.add(connect(&breakdown, &kestrin::BreakdownChanges::locationChanged, this,
                          [this](const QString& locationUUID) {
                              if (m_strip && m_strip->locationUUID() == locationUUID) {
                                  showLocation();
                              }
                          }));
    m_changes.add(connect(&m_production.changes<kestrin::SceneChanges>(),
                          &kestrin::SceneChanges::scriptChanged, this,
                          [this](const QString& sceneUUID) { scriptOfSceneChanged(sceneUUID); }));
    m_changes.add(connect(&strips, &kestrin::StripChanges::stripTypeDepartmentSortOrderChange, this,
                          [this](const QString& stripUUID) {
                              if (m_strip && stripUUID == m_stripUUID) {
                                  refreshBreakdown();
                              }
                          }));
    m_changes.add(connect(&m_production.changes<kestrin::CastChanges>(),
                          &kestrin::CastChanges::stripCharactersChanged, this,
                          [this](const QString& stripUUID) {
                              if (m_strip && stripUUID == m_stripUUID) {
                                  refreshBreakdown();
                              }
                          }));
    // The extras of strips changed elsewhere (an extra type deleted from the list, say).
    m_changes.add(connect(&strips, &kestrin::StripChanges::extrasRolesChanged, this, [this] {
        if (m_strip) {
            refreshBreakdown();
        }
    }));
    m_changes.add(connect(&breakdown, &kestrin::BreakdownChanges::stripCharacterElementsChanged,
                          this, [this](const QString& characterUUID) {
                              if (stripHasCharacter(characterUUID)) {
                                  refreshBreakdown();
                              }
                          }));
    m_changes.add(connect(&breakdown, &kestrin::BreakdownChanges::sceneLocationElementsChanged,
                          this, [this](const QString& sceneLocationUUID) {
                              const auto scenes = scenesForStrip();
                              if (std::any_of(scenes.begin(), scenes.end(), [&](const auto& scene) {
                                      return scene->sceneLocationUUID() == sceneLocationUUID;
                                  })) {
                                  refreshBreakdown();
                              }
                          }));
    // The day/night box lists the production's values anew and shows the strip's again.
    m_changes.add(connect(&m_production.changes<kestrin::TypeListChanges>(),
                          &kestrin::TypeListChanges::dayNightsChanged, this, [this] {
                              const bool skipping = m_skipIt;
                              m_skipIt = true;
                              const auto dayNights = keptList<kestrin::DayNight>(m_production);
                              fillCombo(m_cmbDayNight, recordTitles(dayNights));
                              if (m_strip) {
                                  selectComboItem(m_cmbDayNight,
                                                  indexOfKey(dayNights, m_strip->dayNightUUID()),
                                                  true);
                              }
                              m_skipIt = skipping;
                          }));
    // The file was read again (a script import): the strip shown is read and shown anew, so that
    // the window neither shows nor edits the record that left the cache.
    m_changes.add(connect(&strips, &kestrin::StripChanges::stripsReadAgain, this, [this] {
        if (m_strip) {
            setStripUUID(m_stripUUID);
        }
    }));
    m_changes.add(connect(&requests, &StripWindowEvents::selectScenesForStrip, this,
                          [this](const QString& stripUUID) {
                              if (m_strip && stripUUID == m_stripUUID) {
                                  selectScenes();
                              }
                          }));
}

void StripWindow::refreshBreakdown() {
    if (m_breakdownPane && selectedTab() == Breakdown) {
        m_breakdownPane->refreshDepartmentElements();
    }
}

bool StripWindow::stripHasCharacter(const QString& characterUUID) const {
    if (!m_strip) {
        return false;
    }
    kestrin::RetainedRecords<kestrin::StripCharacter> rows(m_production);
    kestrin::retainStripCharactersForStripUUID(m_production, rows.list(), m_stripUUID);
    return std::any_of(rows.list().begin(), rows.list().end(),
                       [&](const auto& row) { return row->characterUUID() == characterUUID; });
}

void StripWindow::scriptOfSceneChanged(const QString& sceneUUID) {
    const auto scenes = scenesForStrip();
    if (!m_sceneScriptView || m_scriptStale ||
        std::none_of(scenes.begin(), scenes.end(),
                     [&](const auto& scene) { return scene->sceneUUID() == sceneUUID; })) {
        return;
    }
    // The strip's scenes are shown again with their highlights; modify mode stays as it was.
    showScript();
    m_sceneScriptView->setAllowHighlighting(m_modifyingSelectedScriptParts);
}

void StripWindow::setRouteArguments(const QVariantMap& arguments) {
    const StripWindowOpening opening = stripWindowOpening(arguments);
    setStripsFrom(opening.title);
    setStripsList(opening.stripUUIDs);
    setSourceStripBoardUUID(opening.sourceStripBoardUUID);
    setStripExtraUUID(opening.stripExtraUUID);
    setStripUUID(opening.stripUUID);
}

void StripWindow::setStripUUID(const QString& stripUUID) {
    // The strip and everything the window and its pane show of it, read under one lock.
    const kestrin::ReadSnapshot reading(m_production.database());
    if (m_strip) {
        dropPane();
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Strip>{m_strip}, false);
        m_strip.reset();
    }
    m_stripUUID = stripUUID;
    if (!stripUUID.isEmpty()) {
        m_strip = kestrin::retainRecordForUUID<kestrin::Strip>(m_production, stripUUID);
        if (m_strip && m_strip->deletedFlag() != 0) {
            kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Strip>{m_strip},
                                    false);
            m_strip.reset();
        }
    }
    holdStripBreakdownRecords();
    showStrip();
}

void StripWindow::showStrip() {
    m_skipIt = true;
    if (!m_loaded) {
        loadStripTypes();
        m_loaded = true;
    }
    fillCombos();
    if (!m_strip) {
        // Gone (deleted elsewhere) or none: an empty window that changes nothing.
        for (QLineEdit* edit : findChildren<QLineEdit*>()) {
            edit->clear();
        }
        m_lblTitle->clear();
        setWindowTitle(stripWindowTitle(m_document ? m_document->baseFileName() : QString(),
                                        QString(), m_stripsFrom));
        m_skipIt = false;
        configureStripButtons();
        configureForCurrentUser();
        showScript();
        return;
    }
    const kestrin::Strip& strip = *m_strip;
    const QString episode = kestrin::episodeNumber(m_production, strip);
    const QString display = stripDisplayTitle(m_production, strip, episode);
    setWindowTitle(stripWindowTitle(m_document ? m_document->baseFileName() : QString(), display,
                                    m_stripsFrom));
    m_tfTitle->setText(strip.title());
    m_tfDescription->setText(strip.description());
    QString dateText;
    if (!m_sourceStripBoardUUID.isEmpty()) {
        Q_EMIT m_production.changes<StripWindowEvents>().stripSelected(m_sourceStripBoardUUID,
                                                                       m_stripUUID);
        dateText = kestrin::scheduledDateForStripUUIDInStripBoardUUID(m_production, m_stripUUID,
                                                                      m_sourceStripBoardUUID);
    } else {
        dateText = kestrin::scheduledDateForStripUUID(m_production, m_stripUUID);
    }
    m_tfScheduled->setText(scheduledDateDisplayText(dateText));
    showLocation();
    const bool sceneStrip = strip.stripType() == kestrin::kSceneStrip;
    const bool mayPickTime = mayChangeStripSelections(m_production.currentUser().get(), strip);
    m_lblTime->setVisible(!sceneStrip);
    m_tfTime->setVisible(!sceneStrip);
    m_cmdSelectTime->setVisible(!sceneStrip && mayPickTime);
    m_tfTime->setText(strip.scheduledTime().isEmpty()
                          ? QString()
                          : kestrin::localizedTimeFromDate(strip.scheduledTime()));
    m_tfCompletedDate->setText(
        strip.completedDate().isEmpty()
            ? QString()
            : kestrin::localizedShortDateStringForDays(1, strip.completedDate()));
    const auto times = [](qint64 minutes, QLineEdit* hours, QLineEdit* rest) {
        const TimeFields fields = timeFieldsForMinutes(minutes);
        hours->setText(fields.hours);
        rest->setText(fields.minutes);
    };
    times(strip.estimatedSetupMinutes(), m_tfSetupHours, m_tfSetupMinutes);
    times(strip.durationMinutes(), m_tfDurationHours, m_tfDurationMinutes);
    times(strip.estimatedBreakdownMinutes(), m_tfBreakdownHours, m_tfBreakdownMinutes);
    const TimeFields lengths = eighthsFields(QString::number(strip.stripEighths()));
    m_tfEighths->setText(lengths.hours);
    m_tfPages->setText(lengths.minutes);
    m_lblTitle->setText(stripHeaderLabel(m_production, strip, episode));
    // A scene strip's buttons follow its title and show the stripboard buttons only in a window
    // opened from a board; a to-do's copy button comes before its title and its insert and
    // boneyard buttons stay as they are (without a board they ask nothing).
    if (sceneStrip) {
        m_headerRow->placeForSceneStrip();
        const bool fromBoard = !m_sourceStripBoardUUID.isEmpty();
        m_cmdInsertSceneStrip->setVisible(fromBoard);
        m_cmdInsertNonSceneStrip->setVisible(fromBoard);
        m_cmdSendToBoneyard->setVisible(fromBoard);
    } else {
        m_headerRow->placeCopyBeforeTitle();
    }
    m_cmdCopyStrip->setVisible(canManageStrip());
    m_tfContinuityDay->setText(strip.continuityDay());
    selectStripValues();
    showScript();
    if (!m_stripExtraUUID.isEmpty()) {
        const QSignalBlocker blocker(m_segTab);
        m_segTab->setCurrentIndex(Notes);
    }
    selectTab(m_segTab->currentIndex());
    m_skipIt = false;
    configureStripButtons();
    configureForCurrentUser();
}

bool StripWindow::copyButtonBeforeTitle() const {
    return m_headerRow->copyBeforeTitle();
}

void StripWindow::fillCombos() {
    // The item selectStripValues selects: the strip's value, else none where a strip without a
    // value clears the box, else the first as a refill leaves it.
    const auto shown = [this](const auto& list, const QString& key, bool clearWhenNone) {
        const int index = m_strip ? indexOfKey(list, key) : -1;
        return index >= 0 ? index : (m_strip && clearWhenNone ? -1 : 0);
    };
    const auto phases = keptList<kestrin::Phase>(m_production);
    const auto intExts = keptList<kestrin::IntExt>(m_production);
    const auto sets = keptList<kestrin::SceneLocation>(m_production);
    const auto dayNights = keptList<kestrin::DayNight>(m_production);
    const QString none;
    const QString& phase = m_strip ? m_strip->phaseUUID() : none;
    const QString& group = m_strip ? m_strip->departmentGroupUUID() : none;
    const QString& intExt = m_strip ? m_strip->intExtUUID() : none;
    const QString& set = m_strip ? m_strip->sceneLocationUUID() : none;
    const QString& dayNight = m_strip ? m_strip->dayNightUUID() : none;
    fillCombo(m_cmbPhase, recordTitles(phases), shown(phases, phase, false));
    fillCombo(m_cmbDepartmentGroup, recordTitles(m_departmentGroups),
              shown(m_departmentGroups, group, false));
    fillCombo(m_cmbIntExt, recordTitles(intExts), shown(intExts, intExt, intExt.isEmpty()));
    fillCombo(m_cmbSet, recordTitles(sets), shown(sets, set, set.isEmpty()));
    fillCombo(m_cmbDayNight, recordTitles(dayNights),
              shown(dayNights, dayNight, dayNight.isEmpty()));
}

void StripWindow::selectStripValues() {
    if (!m_strip) {
        return;
    }
    const kestrin::Strip& strip = *m_strip;
    selectComboItem(m_cmbPhase,
                    indexOfKey(keptList<kestrin::Phase>(m_production), strip.phaseUUID()), false);
    selectStripType();
    selectComboItem(m_cmbIntExt,
                    indexOfKey(keptList<kestrin::IntExt>(m_production), strip.intExtUUID()),
                    strip.intExtUUID().isEmpty());
    selectComboItem(
        m_cmbSet,
        indexOfKey(keptList<kestrin::SceneLocation>(m_production), strip.sceneLocationUUID()),
        strip.sceneLocationUUID().isEmpty());
    selectComboItem(m_cmbDayNight,
                    indexOfKey(keptList<kestrin::DayNight>(m_production), strip.dayNightUUID()),
                    strip.dayNightUUID().isEmpty());
}

void StripWindow::loadStripTypes() {
    kestrin::RetainedRecords<kestrin::DepartmentGroup> groups(m_production);
    groups.retainAll();
    m_departmentGroups.assign(groups.list().begin(), groups.list().end());
    kestrin::sortWithComparison<kestrin::DepartmentGroup>(m_departmentGroups,
                                                          &kestrin::sortByTitle);
}

void StripWindow::selectStripType() {
    if (m_strip) {
        selectComboItem(m_cmbDepartmentGroup,
                        indexOfKey(m_departmentGroups, m_strip->departmentGroupUUID()), false);
    }
}

void StripWindow::refreshStripTypes() {
    loadStripTypes();
    fillCombo(m_cmbDepartmentGroup, recordTitles(m_departmentGroups));
    selectStripType();
}

void StripWindow::showLocation() {
    const auto location =
        m_strip && !m_strip->locationUUID().isEmpty()
            ? kestrin::getRecordForUUID<kestrin::Location>(m_production, m_strip->locationUUID())
            : nullptr;
    m_tfLocation->setText(location ? location->locationName() : QString());
    m_cmdOpenLocation->setVisible(location != nullptr);
}

kestrin::RecordList<kestrin::Scene> StripWindow::scenesForStrip() const {
    return m_strip ? kestrin::scenesForStripUUID(m_production, m_stripUUID)
                   : kestrin::RecordList<kestrin::Scene>();
}

namespace {

// Holds what `retain` gives for the strip in place of `held`; the records the old and the new
// lists share stay cached between the two.
template <class R, class Retain>
void holdInPlace(kestrin::Production& production, kestrin::RecordList<R>& held,
                 const QString& stripUUID, Retain retain) {
    kestrin::RecordList<R> next;
    if (!stripUUID.isEmpty()) {
        retain(production, next, stripUUID);
    }
    kestrin::releaseRecords(production, held, false);
    held = std::move(next);
}

}  // namespace

void StripWindow::holdStripBreakdownRecords() {
    const QString stripUUID = m_strip ? m_stripUUID : QString();
    holdInPlace(m_production, m_heldElements, stripUUID, &kestrin::retainElementsForStripUUID);
    holdInPlace(m_production, m_heldCharacters, stripUUID, &kestrin::retainCharactersForStripUUID);
    holdInPlace(m_production, m_heldDepartments, stripUUID,
                &kestrin::retainDepartmentsForStripUUID);
}

bool StripWindow::scriptSectionShown() const {
    return kestrin::UserDefaults::standard().stringForKey(
               QString::fromLatin1(TRShowHideStripScriptSection)) == QLatin1String("S");
}

void StripWindow::showHideStripScriptSection() {
    const bool show = !scriptSectionShown();
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRShowHideStripScriptSection),
                                                show ? QStringLiteral("S") : QStringLiteral("H"));
    m_scrScript->parentWidget()->setVisible(show);
    setMinimumSize(show ? 1100 : 680, 573);
    if (show) {
        if (width() < 1100) {
            resize(1100, height());
        }
        showScript();
    } else {
        resize(680, height());
    }
}

void StripWindow::showScript() {
    m_scrScript->parentWidget()->setVisible(scriptSectionShown());
    if (!scriptSectionShown()) {
        // Built when the section is shown.
        m_scriptStale = true;
        return;
    }
    m_scriptStale = false;
    if (!m_sceneScriptView) {
        m_sceneScriptView = new SceneScriptView(m_production);
        m_scrScript->setWidget(m_sceneScriptView);
    }
    SceneScriptView* view = m_sceneScriptView;
    // Each strip's script starts with highlighting off, also in modify mode.
    view->setAllowHighlighting(false);
    view->clearHighlights();
    view->clearUnderlines();
    view->setScenes(scenesForStrip());
    if (!m_strip) {
        return;
    }
    kestrin::RecordList<kestrin::StripScriptPart> parts;
    kestrin::retainStripScriptPartsForStripUUID(m_production, parts, m_stripUUID);
    kestrin::RecordList<kestrin::StripScriptPartSelection> selections;
    kestrin::retainStripScriptPartSelectionsForStripUUID(m_production, selections, m_stripUUID);
    QHash<QString, kestrin::RecordList<kestrin::StripScriptPartSelection>> ofPart;
    for (const auto& selection : selections) {
        ofPart[selection->stripScriptPartUUID()].push_back(selection);
    }
    for (const auto& part : parts) {
        part->scriptPartSelections() = ofPart.value(part->key());
    }
    view->highlightParts(parts);
    for (const auto& part : parts) {
        part->scriptPartSelections().clear();
    }
    kestrin::releaseRecords(m_production, selections, false);
    kestrin::releaseRecords(m_production, parts, false);
}

void StripWindow::previousStrip() {
    setFocus();  // ends the field being edited, which saves it
    const QString previous = m_stripsList.previousStripUUID(m_production, m_stripUUID);
    if (!previous.isEmpty()) {
        setStripUUID(previous);
    }
}

void StripWindow::nextStrip() {
    setFocus();
    const QString next = m_stripsList.nextStripUUID(m_production, m_stripUUID);
    if (!next.isEmpty()) {
        setStripUUID(next);
    }
}

void StripWindow::configureStripButtons() {
    m_cmdPrevStrip->setVisible(m_stripsList.hasPrevious(m_production, m_stripUUID));
    m_cmdNextStrip->setVisible(m_stripsList.hasNext(m_production, m_stripUUID));
}

bool StripWindow::validateMenuItem(const QString& name) const {
    if (name == QLatin1String("mnuSSInsertSceneStrip") ||
        name == QLatin1String("mnuSSInsertToDo") ||
        name == QLatin1String("mnuSSRemoveToBoneyard")) {
        return !m_sourceStripBoardUUID.isEmpty();
    }
    if (name == QLatin1String("mnuPPreviousStrip")) {
        return !m_cmdPrevStrip->isHidden();
    }
    if (name == QLatin1String("mnuPNextStrip")) {
        return !m_cmdNextStrip->isHidden();
    }
    return true;
}

bool StripWindow::canManageStrip() {
    return m_strip &&
           tarvo::canManageStrip(m_production, m_production.currentUser().get(), *m_strip);
}

void StripWindow::configureForCurrentUser() {
    const bool may = canManageStrip();
    // For a user who may not manage the strip the fields are neither editable nor selectable.
    for (QLineEdit* edit :
         {m_tfTitle, m_tfDescription, m_tfSetupHours, m_tfSetupMinutes, m_tfDurationHours,
          m_tfDurationMinutes, m_tfBreakdownHours, m_tfBreakdownMinutes, m_tfContinuityDay}) {
        setFieldEditable(edit, may);
    }
    // A strip that is gone changes nothing at all.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_tfEighths, m_tfPages, m_cmbPhase, m_cmbDepartmentGroup,
                                         m_cmbIntExt, m_cmbSet, m_cmbDayNight}) {
        control->setEnabled(m_strip != nullptr);
    }
    m_cmdAddLocation->setEnabled(may);
    m_cmdSelectCompletedDate->setVisible(may);
    m_cmdRemoveLocation->setEnabled(may);
    m_cmdAddScene->setVisible(may);
    m_cmdModifySelectedScriptParts->setVisible(may);
    if (may) {
        kestrin::RetainedRecords<kestrin::StripScene> links(m_production);
        if (m_strip) {
            kestrin::retainStripScenesForStripUUID(m_production, links.list(), m_stripUUID);
        }
        m_cmdRemoveScene->setVisible(links.list().size() > 1);
    } else if (!m_strip) {
        m_cmdRemoveScene->hide();
    }
    if (m_breakdownPane) {
        m_breakdownPane->setCanAddDepartment(may);
    }
}

int StripWindow::selectedTab() const {
    return m_segTab->currentIndex();
}

QWidget* StripWindow::currentPane() const {
    return m_paneWidget;
}

void StripWindow::dropPane() {
    // The pane gives back its records and stays built for its tab's next showing; a character
    // sheet it answered has no pane to answer it any more.
    if (m_breakdownPane) {
        auto* editor = qobject_cast<EditStripCharacterViewController*>(m_openSheet.data());
        if (editor &&
            editor->delegate() == dynamic_cast<EditStripCharacterViewDelegate*>(m_breakdownPane)) {
            editor->setDelegate(nullptr);
        }
        m_breakdownPane->cleanHouse();
        m_breakdownPane = nullptr;
    }
    if (m_shotsPane) {
        m_shotsPane->cleanShots();
        m_shotsPane = nullptr;
    }
    if (m_crewPane) {
        m_crewPane->cleanParticipants();
        m_crewPane = nullptr;
    }
    if (m_notesPane) {
        m_notesPane->cleanHouse();
        m_notesPane = nullptr;
    }
    m_paneWidget = nullptr;
}

void StripWindow::selectTab(int tab) {
    dropPane();
    if (m_segTab->currentIndex() != tab) {
        const QSignalBlocker blocker(m_segTab);
        m_segTab->setCurrentIndex(tab);
    }
    if (!m_strip) {
        if (!m_blankPane) {
            m_blankPane = new QWidget(m_tbTab);
            m_tbTab->addWidget(m_blankPane);
        }
        m_tbTab->setCurrentWidget(m_blankPane);
        return;
    }
    QWidget* pane = nullptr;
    if (tab == Breakdown) {
        if (!m_builtBreakdownPane) {
            m_builtBreakdownPane = makeStripBreakdownPane(*this);
            if (m_builtBreakdownPane) {
                // The pane's widget owns the pane; the stack owns the widget.
                m_tbTab->addWidget(m_builtBreakdownPane->widget());
            }
        }
        m_breakdownPane = m_builtBreakdownPane;
        if (m_breakdownPane) {
            pane = m_breakdownPane->widget();
            m_breakdownPane->setStrip(m_strip);
            m_breakdownPane->setCanAddDepartment(canManageStrip());
        }
    } else if (tab == Crew) {
        if (!m_builtCrewPane) {
            m_builtCrewPane = new StripCrewPane(m_production, m_tbTab);
            m_builtCrewPane->setSendNotification(sendNotificationOpener(m_document));
            m_builtCrewPane->setOpenParticipant(
                [document = m_document](const QString& participantUUID) {
                    if (document) {
                        document->openWindow(participantWindowRoute(participantUUID, false));
                    }
                });
            m_tbTab->addWidget(m_builtCrewPane);
        }
        m_crewPane = m_builtCrewPane;
        m_crewPane->setStrip(m_strip);
        pane = m_crewPane;
        m_paneWidget = pane;
    } else if (tab == Shots) {
        if (!m_builtShotsPane) {
            m_builtShotsPane = makeStripShotsPane(*this);
            if (m_builtShotsPane) {
                m_tbTab->addWidget(m_builtShotsPane->widget());
            }
        }
        m_shotsPane = m_builtShotsPane;
        if (m_shotsPane) {
            pane = m_shotsPane->widget();
            m_shotsPane->setStrip(m_strip);
        }
    } else if (tab == Notes || tab == Attachments) {
        EntityNotesEditing*& built = tab == Notes ? m_builtNotesPane : m_builtAttachmentsPane;
        if (!built) {
            built = new EntityNotesEditing(m_production, this);
            const auto shown = [this] { return m_strip; };
            built->setRules(tab == Notes ? stripNotesRules(m_production, shown)
                                         : stripAttachmentsRules(m_production, shown));
            built->setNoteRowDelegate(NoteRowDelegate::forStripNotes());
            m_tbTab->addWidget(built->notesPage());
            m_tbTab->addWidget(built->attachmentsPage());
        }
        m_notesPane = built;
        m_notesPane->setEntityUUID(m_strip->stripUUID());
        pane = tab == Notes ? built->notesPage() : built->attachmentsPage();
        m_paneWidget = pane;
    }
    if (!pane) {
        QWidget*& placeholder = m_placeholderPanes[tab];
        if (!placeholder) {
            placeholder = placeholderPane(m_tbTab);
            m_tbTab->addWidget(placeholder);
        }
        pane = placeholder;
        m_paneWidget = pane;
    }
    m_tbTab->setCurrentWidget(pane);
}

// --- the panes' entry points ---

void StripWindow::selectDepartmentsForDepartmentElements() {
    openPickList(StripPickList::Departments);
}

void StripWindow::selectStripToCopyDepartmentElementsFrom() {
    openPickList(StripPickList::StripToCopy);
}

void StripWindow::selectScriptTextForStripDepartmentElement(
    const kestrin::StripDepartmentElementPtr& element) {
    if (!element || !m_sceneScriptView) {
        return;
    }
    kestrin::RetainedRecords<kestrin::ElementScriptPart> links(m_production);
    kestrin::retainElementScriptPartsForElementUUID(m_production, links.list(),
                                                    element->elementUUID());
    m_sceneScriptView->clearUnderlines();
    m_sceneScriptView->setSkipSelectionDidChange(true);
    for (const auto& link : links) {
        m_sceneScriptView->underlineRange(link->scriptPartUUID(), link->rangeLocation(),
                                          link->rangeLength());
    }
    m_sceneScriptView->setSkipSelectionDidChange(false);
}

void StripWindow::clearScriptElementUnderlines() {
    if (m_sceneScriptView) {
        m_sceneScriptView->clearUnderlines();
    }
}

void StripWindow::selectCharacters(const kestrin::RecordList<kestrin::StripCharacter>& current) {
    QStringList already;
    for (const auto& row : current) {
        already.append(row->characterUUID());
    }
    openPickList(StripPickList::Characters, already);
}

void StripWindow::editCharacter(const kestrin::StripCharacterPtr& stripCharacter) {
    // The breakdown pane asks for the editor and answers its save and cancel.
    auto* pane = dynamic_cast<EditStripCharacterViewDelegate*>(m_breakdownPane);
    if (!stripCharacter || !pane || !maySheetOpen()) {
        return;
    }
    auto* editor = new EditStripCharacterViewController(m_production, stripCharacter);
    editor->setDelegate(pane);
    m_openSheet = editor;
    editor->presentAsSheet(this);
}

void StripWindow::cleanHouse() {
    m_changes.clear();
    dropPane();
    if (m_strip) {
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Strip>{m_strip}, false);
        m_strip.reset();
    }
    holdStripBreakdownRecords();  // without a strip: gives every held record back
}

void StripWindow::closeEvent(QCloseEvent* event) {
    setFocus();  // ends and saves the field being edited
    cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
