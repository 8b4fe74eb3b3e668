// The strip window's strip: loading it and filling the header from it, following its changes
// made elsewhere, the script section with its highlights, previous and next through the
// opener's list, and the header's rights for the current user.

#include "app/strip_editor/strip_window.h"

#include "app/common/fixed_text_field.h"
#include "app/common/production_lists.h"
#include "app/common/scene_script_view.h"
#include "app/common/strip_window_route.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/strip_editor/add_strip_form.h"
#include "app/strip_editor/strip_crew_pane.h"
#include "app/strip_editor/strip_header_row.h"
#include "app/strip_editor/strip_rights.h"
#include "app/strip_editor/strip_window_events.h"
#include "kestrin/breakdown/breakdown_changes.h"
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
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <algorithm>

namespace tarvo {

namespace {

// Fills the box with the titles, telling nobody. A box that holds these titles already keeps its
// items and shows the item at `shown` (-1 for none): the one that filling it anew and then
// selecting what the strip holds leaves shown.
void fillCombo(QComboBox* combo, const QStringList& titles, int shown = 0) {
    const QSignalBlocker blocker(combo);
    // The titles are compared one by one in order, so a renamed or moved entry refills the box
    // even though the count is the same.
    bool same = combo->count() == titles.size();
    for (int index = 0; same && index < titles.size(); ++index) {
        same = combo->itemText(index) == titles.at(index);
    }
    if (same) {
        combo->setCurrentIndex(titles.isEmpty() ? -1 : shown);
        return;
    }
    // `shown` plays no part on this path: adding items to an emptied box makes Qt select the first
    // one. The caller has to select the strip's value afterwards, as selectStripValues does after
    // fillCombos.
    combo->clear();
    combo->addItems(titles);
}

// Selects the item at `index`; with none, clears the box when asked, telling nobody.
void selectComboItem(QComboBox* combo, int index, bool clearWhenNone) {
    const QSignalBlocker blocker(combo);
    if (index >= 0) {
        // An index below zero without `clearWhenNone` falls through both branches, and the box
        // keeps the item it showed before.
        combo->setCurrentIndex(index);
    } else if (clearWhenNone) {
        combo->setCurrentIndex(-1);
        // An editable box can hold typed text that belongs to no item, so its text is emptied
        // apart from its index.
        if (combo->isEditable()) {
            combo->setEditText(QString());
        }
    }
}

}  // namespace

StripWindow::StripWindow(kestrin::Production& production, Document* document, QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document) {
    // With this flag the widget is a window of its own even when it is given a parent.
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
    // The views must exist before observe connects the handlers, because these write to the title,
    // the boxes and the other fields directly.
    buildViews();
    observe();
    resize(1100, 720);
}

StripWindow::~StripWindow() {
    // Drops the change connections first, so no notice can reach a handler while the panes below
    // are being deleted. After a close this is the second run, which finds no strip left to
    // release.
    cleanHouse();
    // The kept panes call the window back: they go while it is whole.
    if (m_builtBreakdownPane) {
        delete m_builtBreakdownPane->widget();
    }
    if (m_builtShotsPane) {
        delete m_builtShotsPane->widget();
    }
}

// Connects the window to the production's change objects. Each connection goes into m_changes,
// which cleanHouse clears before anything is released. Most handlers compare the notice's key with
// the shown strip and then refresh only the part concerned, so that text being typed in other
// fields is left alone.
void StripWindow::observe() {
    auto& strips = m_production.changes<kestrin::StripChanges>();
    auto& requests = m_production.changes<StripWindowEvents>();
    m_changes.add(connect(&m_production.changes<kestrin::StripChanges>(),
                          &kestrin::StripChanges::stripTitleChanged, this,
                          [this](const QString& stripUUID) {
                              // Both tests are needed: setStripUUID keeps the key in m_stripUUID
                              // even when the strip is missing or deleted, so equal keys alone do
                              // not prove that there is a record to read.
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
                              // The order of the conditions matters. insertAfter runs before
                              // m_copyingOnBoard is looked at, so a copy this window asked for
                              // still joins the list; it is only not switched to here.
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
                              // The crew pane may not exist yet, and this notice names no strip,
                              // so an existing pane is refreshed whatever strip is shown.
                              if (m_crewPane) {
                                  m_crewPane->refreshParticipants();
                              }
                          }));
    auto& breakdown = m_production.changes<kestrin::BreakdownChanges>();
    m_changes.add(connect(&breakdown, &kestrin::BreakdownChanges::locationChanged, this,
                          [this](const QString& locationUUID) {
                              // A strip without a record is skipped first. The location's key is
                              // compared with the strip's own, so changes to other locations leave
                              // the field and its button as they are.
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
        // This notice carries no strip key, so there is nothing to compare and the pane is
        // refreshed whenever a strip is shown.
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
                              // Without a strip the list is empty and any_of gives false, so no
                              // separate test for m_strip is needed.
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
                              // The flag's earlier value is put back at the end instead of plain
                              // false. Should this notice arrive while showStrip has the flag
                              // raised, clearing it here would end that period too early.
                              const bool skipping = m_skipIt;
                              m_skipIt = true;
                              const auto dayNights = keptList<kestrin::DayNight>(m_production);
                              // Filling with the default leaves the first entry shown; the
                              // selection below then puts the strip's own value back, or none when
                              // the list has no such key. Both steps block the box's signals.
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
        // The same key is set again on purpose: setStripUUID has no shortcut for an unchanged key,
        // so it releases the old record and retains a fresh one.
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
    // Does work only while the Breakdown tab is the selected one, so callers may ask for a refresh
    // without testing for the pane or the tab.
    if (m_breakdownPane && selectedTab() == Breakdown) {
        m_breakdownPane->refreshDepartmentElements();
    }
}

bool StripWindow::stripHasCharacter(const QString& characterUUID) const {
    if (!m_strip) {
        return false;
    }
    // The rows are retained only for the length of this question and are given back when the
    // function returns.
    kestrin::RetainedRecords<kestrin::StripCharacter> rows(m_production);
    kestrin::retainStripCharactersForStripUUID(m_production, rows.list(), m_stripUUID);
    return std::any_of(rows.list().begin(), rows.list().end(),
                       [&](const auto& row) { return row->characterUUID() == characterUUID; });
}

void StripWindow::scriptOfSceneChanged(const QString& sceneUUID) {
    const auto scenes = scenesForStrip();
    // A stale script is left alone, since its section is hidden and showHideStripScriptSection
    // calls showScript when it appears again. With no strip the scene list is empty, none_of is
    // true, and the function leaves here as well.
    if (!m_sceneScriptView || m_scriptStale ||
        std::none_of(scenes.begin(), scenes.end(),
                     [&](const auto& scene) { return scene->sceneUUID() == sceneUUID; })) {
        return;
    }
    // The strip's scenes are shown again with their highlights; modify mode stays as it was.
    showScript();
    // showScript switches highlighting off each time it builds the view, so the modify state has
    // to be put back after it, not before.
    m_sceneScriptView->setAllowHighlighting(m_modifyingSelectedScriptParts);
}

void StripWindow::setRouteArguments(const QVariantMap& arguments) {
    const StripWindowOpening opening = stripWindowOpening(arguments);
    // The strip's key must be set last. setStripUUID shows the strip at once, and showStrip reads
    // the opener's title, the list for the step buttons, the source board and the extra's key; set
    // later, they would be missing from that first showing.
    setStripsFrom(opening.title);
    setStripsList(opening.stripUUIDs);
    setSourceStripBoardUUID(opening.sourceStripBoardUUID);
    setStripExtraUUID(opening.stripExtraUUID);
    setStripUUID(opening.stripUUID);
}

void StripWindow::setStripUUID(const QString& stripUUID) {
    // The strip and everything the window and its pane show of it, read under one lock.
    const kestrin::ReadSnapshot reading(m_production.database());
    // The outgoing strip's pane is dropped while m_strip still holds its record, and only then is
    // the record given back. cleanHouse keeps the same order.
    if (m_strip) {
        dropPane();
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Strip>{m_strip}, false);
        m_strip.reset();
    }
    // The argument can be m_stripUUID itself, as when the file was read again, so the member must
    // not be cleared before this point. The key also stays when no record is found below; a null
    // m_strip is what says that the strip is gone.
    m_stripUUID = stripUUID;
    if (!stripUUID.isEmpty()) {
        m_strip = kestrin::retainRecordForUUID<kestrin::Strip>(m_production, stripUUID);
        // A record marked as deleted is given back at once and treated like a missing one, so
        // showStrip has a single empty case to handle.
        if (m_strip && m_strip->deletedFlag() != 0) {
            kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Strip>{m_strip},
                                    false);
            m_strip.reset();
        }
    }
    // Comes before showStrip so that the strip's elements, characters and departments are already
    // held when the header and the selected tab are filled.
    holdStripBreakdownRecords();
    showStrip();
}

// Fills the whole window from m_strip, or empties it when there is none. The boxes are filled
// first, then the fields, the script and the selected tab, and last the buttons and rights, which
// depend on what was built before. m_skipIt stays raised while values are put in and is lowered on
// both ways out.
void StripWindow::showStrip() {
    m_skipIt = true;
    // The strip types are read once, on the first showing. Later changes to them come in through
    // refreshStripTypes.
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
        // Sent only by a window that was opened from a board. The date below is then the one on
        // that board; without a source board the strip's date is asked for without naming one.
        Q_EMIT m_production.changes<StripWindowEvents>().stripSelected(m_sourceStripBoardUUID,
                                                                       m_stripUUID);
        dateText = kestrin::scheduledDateForStripUUIDInStripBoardUUID(m_production, m_stripUUID,
                                                                      m_sourceStripBoardUUID);
    } else {
        dateText = kestrin::scheduledDateForStripUUID(m_production, m_stripUUID);
    }
    m_tfScheduled->setText(scheduledDateDisplayText(dateText));
    showLocation();
    // The time fields go by this one type: a banner is not a scene strip, so it shows them just as
    // a non-scene strip does.
    const bool sceneStrip = strip.stripType() == kestrin::kSceneStrip;
    // The narrower rule of the header's boxes is asked here, not canManageStrip, so a schedule
    // owner who may edit the title can still find no button for the time.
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
    // Splits a number of minutes over a pair of fields. Setup, duration and breakdown share it so
    // that all three are divided in the same way.
    const auto times = [](qint64 minutes, QLineEdit* hours, QLineEdit* rest) {
        const TimeFields fields = timeFieldsForMinutes(minutes);
        hours->setText(fields.hours);
        rest->setText(fields.minutes);
    };
    times(strip.estimatedSetupMinutes(), m_tfSetupHours, m_tfSetupMinutes);
    times(strip.durationMinutes(), m_tfDurationHours, m_tfDurationMinutes);
    times(strip.estimatedBreakdownMinutes(), m_tfBreakdownHours, m_tfBreakdownMinutes);
    // TimeFields only carries the two texts here; neither of them is a time.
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
    // Needed although fillCombos was already told what to show: a box that had to be refilled
    // stands on its first entry until its value is selected here.
    selectStripValues();
    showScript();
    if (!m_stripExtraUUID.isEmpty()) {
        // With the signals blocked, moving to Notes is not reported by the tab bar, and the
        // selectTab call below handles the tab once.
        const QSignalBlocker blocker(m_segTab);
        m_segTab->setCurrentIndex(Notes);
    }
    // Called even if the tab is the same as for the previous strip, because setStripUUID has
    // dropped that strip's pane.
    selectTab(m_segTab->currentIndex());
    m_skipIt = false;
    configureStripButtons();
    // Has to follow selectTab: it also sets the breakdown pane's right to add departments, which
    // it can do only once that pane exists.
    configureForCurrentUser();
}

bool StripWindow::copyButtonBeforeTitle() const {
    return m_headerRow->copyBeforeTitle();
}

void StripWindow::fillCombos() {
    // The item selectStripValues selects: the strip's value, else none where a strip without a
    // value clears the box, else the first as a refill leaves it.
    const auto shown = [this](const auto& list, const QString& key, bool clearWhenNone) {
        // Three outcomes, for a strip and a list of five: a key found at index 3 gives 3; an empty
        // key with `clearWhenNone` gives -1; a key that is not in the list, passed without it,
        // gives 0. Without a strip the answer is 0 as well.
        const int index = m_strip ? indexOfKey(list, key) : -1;
        return index >= 0 ? index : (m_strip && clearWhenNone ? -1 : 0);
    };
    const auto phases = keptList<kestrin::Phase>(m_production);
    const auto intExts = keptList<kestrin::IntExt>(m_production);
    const auto sets = keptList<kestrin::SceneLocation>(m_production);
    const auto dayNights = keptList<kestrin::DayNight>(m_production);
    // Gives the references below an empty key when there is no strip to read from.
    const QString none;
    const QString& phase = m_strip ? m_strip->phaseUUID() : none;
    const QString& group = m_strip ? m_strip->departmentGroupUUID() : none;
    const QString& intExt = m_strip ? m_strip->intExtUUID() : none;
    const QString& set = m_strip ? m_strip->sceneLocationUUID() : none;
    const QString& dayNight = m_strip ? m_strip->dayNightUUID() : none;
    // Phase and strip type pass false: a strip without one shows the first entry instead of an
    // empty box. selectStripValues makes the same choice, and the two must stay alike or the box
    // would change between the two calls.
    fillCombo(m_cmbPhase, recordTitles(phases), shown(phases, phase, false));
    fillCombo(m_cmbDepartmentGroup, recordTitles(m_departmentGroups),
              shown(m_departmentGroups, group, false));
    // For these three boxes an empty key means an empty box, while a key missing from the list
    // leaves the first entry, in step with selectStripValues.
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

// Keeps a copy of the groups sorted by title. The box's titles and the lookups by key both use
// this order, so the position of a group here is its index in the box; whoever reloads the list
// must refill the box as well.
void StripWindow::loadStripTypes() {
    kestrin::RetainedRecords<kestrin::DepartmentGroup> groups(m_production);
    groups.retainAll();
    m_departmentGroups.assign(groups.list().begin(), groups.list().end());
    kestrin::sortWithComparison<kestrin::DepartmentGroup>(m_departmentGroups,
                                                          &kestrin::sortByTitle);
}

void StripWindow::selectStripType() {
    if (m_strip) {
        // If the strip's group is not in the list, the box is left on whatever it shows.
        selectComboItem(m_cmbDepartmentGroup,
                        indexOfKey(m_departmentGroups, m_strip->departmentGroupUUID()), false);
    }
}

// The three steps depend on their order: reload the list, refill the box from it, then look up the
// strip's group in the new order. A box whose titles did not change jumps to the first entry in
// the second step, so the third is needed then too.
void StripWindow::refreshStripTypes() {
    loadStripTypes();
    fillCombo(m_cmbDepartmentGroup, recordTitles(m_departmentGroups));
    selectStripType();
}

void StripWindow::showLocation() {
    // The location is null in three cases: no strip, a strip without a location key, and a key
    // whose record is not found. Each of them empties the field and hides the button that opens
    // it.
    const auto location =
        m_strip && !m_strip->locationUUID().isEmpty()
            ? kestrin::getRecordForUUID<kestrin::Location>(m_production, m_strip->locationUUID())
            : nullptr;
    m_tfLocation->setText(location ? location->locationName() : QString());
    m_cmdOpenLocation->setVisible(location != nullptr);
}

// Gives an empty list without a strip, which lets callers search or show the result with no test
// of their own.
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
    // The new uses are taken before the old ones are given back. A record in both lists goes from
    // one use to two and back to one; in the other order it would reach zero in between and could
    // leave the cache.
    kestrin::RecordList<R> next;
    if (!stripUUID.isEmpty()) {
        retain(production, next, stripUUID);
    }
    kestrin::releaseRecords(production, held, false);
    held = std::move(next);
}

}  // namespace

void StripWindow::holdStripBreakdownRecords() {
    // An empty key makes holdInPlace retain nothing, so a call without a strip empties all three
    // lists. Both cleanHouse and a strip that is gone rely on this.
    const QString stripUUID = m_strip ? m_stripUUID : QString();
    holdInPlace(m_production, m_heldElements, stripUUID, &kestrin::retainElementsForStripUUID);
    holdInPlace(m_production, m_heldCharacters, stripUUID, &kestrin::retainCharactersForStripUUID);
    holdInPlace(m_production, m_heldDepartments, stripUUID,
                &kestrin::retainDepartmentsForStripUUID);
}

// A value other than "S" reads as hidden. The setting lives in the user's defaults and not in this
// window, so strip windows share it.
bool StripWindow::scriptSectionShown() const {
    return kestrin::UserDefaults::standard().stringForKey(
               QString::fromLatin1(TRShowHideStripScriptSection)) == QLatin1String("S");
}

void StripWindow::showHideStripScriptSection() {
    // The new state is stored before anything is shown, because showScript below asks
    // scriptSectionShown again; with the old value still stored it would hide the section at once.
    const bool show = !scriptSectionShown();
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRShowHideStripScriptSection),
                                                show ? QStringLiteral("S") : QStringLiteral("H"));
    m_scrScript->parentWidget()->setVisible(show);
    // The minimum must change before the resize: Qt does not let a resize go below the minimum
    // size, so with 1100 still in force the window could not shrink to 680.
    setMinimumSize(show ? 1100 : 680, 573);
    if (show) {
        // Showing widens the window only if it is too narrow, while hiding sets the width to 680
        // each time. A window 1300 wide stays so when the section appears and drops to 680 when it
        // goes.
        if (width() < 1100) {
            resize(1100, height());
        }
        showScript();
    } else {
        resize(680, height());
    }
}

// Builds the script of the shown strip with its highlights. While the section is hidden it only
// marks the script as stale, which saves reading the scenes and parts for each strip stepped
// through. The parts and selections are retained for the highlighting alone and given back before
// the function ends.
void StripWindow::showScript() {
    m_scrScript->parentWidget()->setVisible(scriptSectionShown());
    if (!scriptSectionShown()) {
        // Built when the section is shown.
        m_scriptStale = true;
        return;
    }
    m_scriptStale = false;
    // The view is made on the first showing and then used for every later strip. setWidget hands
    // it to the scroll area, which owns it from then on.
    if (!m_sceneScriptView) {
        m_sceneScriptView = new SceneScriptView(m_production);
        m_scrScript->setWidget(m_sceneScriptView);
    }
    SceneScriptView* view = m_sceneScriptView;
    // Each strip's script starts with highlighting off, also in modify mode.
    view->setAllowHighlighting(false);
    // The view still carries the previous strip's marks. They are cleared before the new scenes
    // are set, and also when there is no strip, in which case the function ends with an empty
    // script.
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
    // The selections of the strip come as one list and are sorted here by the key of their part,
    // so each part can be given its own without another query.
    QHash<QString, kestrin::RecordList<kestrin::StripScriptPartSelection>> ofPart;
    for (const auto& selection : selections) {
        ofPart[selection->stripScriptPartUUID()].push_back(selection);
    }
    for (const auto& part : parts) {
        // A part without selections gets an empty list, which also replaces anything it held
        // before. With two selections for part A and none for B, A is given both and B none.
        part->scriptPartSelections() = ofPart.value(part->key());
    }
    view->highlightParts(parts);
    // The selections are lent to the parts for the one call above. They are taken off again before
    // both lists are released, so no part goes on holding them; highlightParts must therefore take
    // what it needs during the call.
    for (const auto& part : parts) {
        part->scriptPartSelections().clear();
    }
    kestrin::releaseRecords(m_production, selections, false);
    kestrin::releaseRecords(m_production, parts, false);
}

void StripWindow::previousStrip() {
    setFocus();  // ends the field being edited, which saves it
    const QString previous = m_stripsList.previousStripUUID(m_production, m_stripUUID);
    // An empty key means there is no strip before this one, and the window stays on the strip it
    // shows.
    if (!previous.isEmpty()) {
        setStripUUID(previous);
    }
}

void StripWindow::nextStrip() {
    // As in previousStrip, the edit has to end while m_strip is still the strip it was typed for;
    // after setStripUUID the text would meet another strip.
    setFocus();
    const QString next = m_stripsList.nextStripUUID(m_production, m_stripUUID);
    if (!next.isEmpty()) {
        setStripUUID(next);
    }
}

void StripWindow::configureStripButtons() {
    // The key is kept when the strip is gone, so the list is asked for its neighbours in an empty
    // window as well.
    m_cmdPrevStrip->setVisible(m_stripsList.hasPrevious(m_production, m_stripUUID));
    m_cmdNextStrip->setVisible(m_stripsList.hasNext(m_production, m_stripUUID));
}

bool StripWindow::validateMenuItem(const QString& name) const {
    if (name == QLatin1String("mnuSSInsertSceneStrip") ||
        name == QLatin1String("mnuSSInsertToDo") ||
        name == QLatin1String("mnuSSRemoveToBoneyard")) {
        // These three commands need a board to act on, so they are offered only in a window that
        // was opened from one.
        return !m_sourceStripBoardUUID.isEmpty();
    }
    if (name == QLatin1String("mnuPPreviousStrip")) {
        // isHidden tells whether the button itself was hidden by configureStripButtons. isVisible
        // would also be false whenever the window around it is not on screen, and the menu item
        // would then be off without cause.
        return !m_cmdPrevStrip->isHidden();
    }
    if (name == QLatin1String("mnuPNextStrip")) {
        return !m_cmdNextStrip->isHidden();
    }
    // A name not listed above is allowed, so a new command that needs a condition must be added
    // here.
    return true;
}

bool StripWindow::canManageStrip() {
    // The strip is tested before it is dereferenced. The tarvo:: prefix is required: inside the
    // class the plain name finds this member, which takes no arguments, and hides the free
    // function.
    return m_strip &&
           tarvo::canManageStrip(m_production, m_production.currentUser().get(), *m_strip);
}

// Applies the user's right to the header. canManageStrip is false without a strip, so the controls
// that follow `may` need no test of their own for an empty window.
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
        // The button needs at least two scenes: with two links it is shown, and with one it is
        // hidden, so that a strip's last scene is not offered for removal.
        m_cmdRemoveScene->setVisible(links.list().size() > 1);
    } else if (!m_strip) {
        m_cmdRemoveScene->hide();
    }
    // The pane exists only once its tab has been built, so its right is set here each time the
    // header's rights are.
    if (m_breakdownPane) {
        m_breakdownPane->setCanAddDepartment(may);
    }
}

// Gives back everything the window holds and leaves m_strip null. It runs on closing and again in
// the destructor; the second run finds no strip and empty lists, so nothing is released twice.
void StripWindow::cleanHouse() {
    // First of all, so that no change notice can start filling a window whose records are being
    // given back.
    m_changes.clear();
    dropPane();
    if (m_strip) {
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Strip>{m_strip}, false);
        m_strip.reset();
    }
    holdStripBreakdownRecords();  // without a strip: gives every held record back
}

void StripWindow::closeEvent(QCloseEvent* event) {
    // Must come before cleanHouse, which takes away the strip that the edited text is to be saved
    // to.
    setFocus();  // ends and saves the field being edited
    cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
