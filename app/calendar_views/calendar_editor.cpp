/*
 * Holds the state behind editing one calendar: its phases, the units, and the periods and blocked
 * dates of the unit shown in the selected phase. Selecting a phase chooses a unit, choosing a unit
 * loads its main period, and setUnitCalendar loads the lists that hang on it. Edits run in a unit
 * of work, and the lists here change after the commit, so a failed write leaves them as they were.
 * Records are held by counted uses that must be given back. The rights are worked out again
 * whenever a selection or list they depend on changes.
 */
#include "app/calendar_views/calendar_editor.h"

#include "app/calendar_views/calendar_phase_choices.h"
#include "app/calendar_views/tr.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/calendar/calendar_date_blocked_repository.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/calendar_writes.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/stripboards/strip_board_writes.h"

#include <QCoreApplication>

namespace tarvo {

using namespace kestrin;

namespace {

// Gives back the uses and then empties the list, so that a second call has nothing to release
// twice.
template <class R>
void releaseList(Production& production, RecordList<R>& list, bool alsoDeleting = false) {
    releaseRecords(production, list, alsoDeleting);
    list.clear();
}

// Takes one use of the record by its key and answers the cached object (the given one when it
// is not in the file).
template <class R>
std::shared_ptr<R> holdEditedRecord(Production& production, const std::shared_ptr<R>& record,
                                    RecordList<R>& uses) {
    if (!record) {
        return nullptr;
    }
    auto held = retainRecordForUUID<R>(production, record->key());
    // A use is noted in the list just when one was taken. A record that is not found by its key is
    // returned as given with no entry, so a later releaseList gives back no more than was
    // retained.
    if (!held) {
        return record;
    }
    uses.push_back(held);
    return held;
}

// Compares pointers, not keys, and stops at the first match. The record's use is not given back
// here; the caller does that.
template <class R>
void removeFromList(RecordList<R>& list, const std::shared_ptr<R>& record) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == record) {
            list.erase(it);
            return;
        }
    }
}

}  // namespace

CalendarEditor::CalendarEditor(Production& production) : m_production(production) {}

CalendarEditor::~CalendarEditor() {
    cleanHouse();
}

// The units and m_unitsLoaded stay, because the unit list does not depend on the calendar.
void CalendarEditor::cleanHouse() {
    releaseSettings();
    releaseList(m_production, m_calendarPhases);
    releaseList(m_production, m_calendarUse);
    m_calendar.reset();
    m_selectedPhaseRow = -1;
    m_selectedUnitIndex = -1;
}

// The selected phase and unit are left alone: setUnitCalendar calls this first and then still
// reads the selected unit. The period and blocked-date rows are cleared because they are positions
// in the lists emptied here.
void CalendarEditor::releaseSettings() {
    releaseList(m_production, m_blockedDates);
    releaseList(m_production, m_unitCalendars);
    releaseList(m_production, m_unitCalendarUse);
    m_unitCalendar.reset();
    m_selectedPeriodRow = -1;
    m_selectedBlockedDateRow = -1;
}

void CalendarEditor::setCalendar(const CalendarPtr& calendar) {
    if (m_calendar) {
        cleanHouse();
    }
    // A null calendar leaves the editor empty, and the rights are still worked out below for that
    // state.
    m_calendar = holdEditedRecord(m_production, calendar, m_calendarUse);
    // Units are read once per editor. After that unitAdded, unitDeleted and unitTitleChanged keep
    // the list up to date.
    if (!m_unitsLoaded) {
        m_units = getUnitsForPickList(m_production);
        m_unitsLoaded = true;
    }
    if (m_calendar) {
        retainCalendarPhasesForCalendarUUID(m_production, m_calendarPhases,
                                            m_calendar->calendarUUID());
        sortCalendarPhaseListByPhase(m_production, m_calendarPhases);
    }
    configureForCurrentUser();
}

CalendarPhasePtr CalendarEditor::selectedCalendarPhase() const {
    // Row -1 means no selection; a row past the end is also answered with null rather than read.
    if (m_selectedPhaseRow < 0 || m_selectedPhaseRow >= static_cast<int>(m_calendarPhases.size())) {
        return nullptr;
    }
    return m_calendarPhases[static_cast<size_t>(m_selectedPhaseRow)];
}

QString CalendarEditor::selectedPhaseLabel() const {
    const CalendarPhasePtr phase = selectedCalendarPhase();
    if (!phase) {
        return QString();
    }
    const PhasePtr productionPhase = getPhaseForUUID(m_production, phase->phaseUUID());
    // A phase record that cannot be found gives the label an empty title instead of no label.
    return calendar_views::Tr::tr("Unit Settings for %1 Phase")
        .arg(productionPhase ? productionPhase->title() : QString());
}

UnitPtr CalendarEditor::selectedUnit() const {
    if (m_selectedUnitIndex < 0 || m_selectedUnitIndex >= static_cast<int>(m_units.size())) {
        return nullptr;
    }
    return m_units[static_cast<size_t>(m_selectedUnitIndex)];
}

QString CalendarEditor::shownUnitUUID() const {
    return m_unitCalendar ? m_unitCalendar->unitUUID() : QString();
}

void CalendarEditor::selectPhaseRow(int row) {
    // The settings of the former phase go first. The new row must be set before chooseUnit runs,
    // because chooseUnit reads the selected phase from it.
    setUnitCalendar(nullptr);
    m_selectedUnitIndex = -1;
    // A row outside the list becomes -1, which hides the unit box. With a valid row and at least
    // one unit, the first unit is chosen at once.
    m_selectedPhaseRow = row >= 0 && row < static_cast<int>(m_calendarPhases.size()) ? row : -1;
    if (m_selectedPhaseRow >= 0 && !m_units.empty()) {
        chooseUnit(0);
    }
    configureForCurrentUser();
}

void CalendarEditor::chooseUnit(int index) {
    if (index < 0 || index >= static_cast<int>(m_units.size())) {
        return;
    }
    // Set before setUnitCalendar is called, which loads the periods of the selected unit.
    m_selectedUnitIndex = index;
    const CalendarPhasePtr phase = selectedCalendarPhase();
    UnitCalendarPtr main;
    if (phase) {
        RetainedRecords<UnitCalendar> found(m_production);
        retainMainUnitCalendarForCalendarPhaseUUIDForUnitUUID(
            m_production, found.list(), phase->calendarPhaseUUID(), m_units[index]->unitUUID());
        // A unit with no main period in the phase passes null on, which empties the settings of
        // the unit shown before. The call is made while the found list is still in scope, so
        // setUnitCalendar takes its own use of the record before that list goes away.
        main = found.empty() ? nullptr : found.front();
        setUnitCalendar(main);
    }
    configureForCurrentUser();
}

void CalendarEditor::setUnitCalendar(const UnitCalendarPtr& unitCalendar) {
    const UnitCalendarPtr keep = unitCalendar;  // may be the one released below
    // The old lists are released even when the same period is set again, which is how savePhase
    // and copyUnitSettings reload after a write.
    releaseSettings();
    m_unitCalendar = holdEditedRecord(m_production, keep, m_unitCalendarUse);
    if (m_unitCalendar) {
        const UnitPtr unit = selectedUnit();
        // Loads the periods of the unit in this phase, the main one being the anchor. The selected
        // unit decides; with none selected, the unit named by the period itself is used.
        retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(
            m_production, m_unitCalendars, m_unitCalendar->calendarPhaseUUID(),
            unit ? unit->unitUUID() : m_unitCalendar->unitUUID());
        sortUnitCalendarListByFromDate(m_unitCalendars);
        // Blocked dates are read for the main period set here, not for each period in the list.
        retainCalendarDateBlockedsForUnitCalendarUUID(m_production, m_blockedDates,
                                                      m_unitCalendar->unitCalendarUUID());
        sortWithComparison(m_blockedDates, &sortByBlockedDateTime);
    }
    configureForCurrentUser();
}

bool CalendarEditor::isScheduleOwnerOfSelectedUnit() const {
    // Without a current user or a selected unit the answer is false, and the role is not looked
    // up.
    const auto user = m_production.currentUser();
    const UnitPtr unit = selectedUnit();
    return user && unit &&
           participantUUIDHasRoleInUnitUUID(m_production, user->participantUUID(), unit->unitUUID(),
                                            kUnitRoleScheduleOwner);
}

const CalendarEditorRights& CalendarEditor::configureForCurrentUser() {
    // Starts from a fresh object, so a right granted for an earlier selection cannot linger. The
    // result is kept in m_rights, which other methods read, so this must run after each change to
    // the selection or lists.
    CalendarEditorRights rights;
    const auto user = m_production.currentUser();
    rights.fileOwner = user && user->fileOwnerFlag() == 1;
    if (rights.fileOwner) {
        rights.calendarFieldsEditable = true;
        rights.editPhases = true;
        rights.answersOpenToPhase = true;
        // Needs a calendar, and at least one phase that the calendar does not have yet.
        rights.addPhase =
            m_calendar && !phasesWithoutCalendarPhase(m_production, m_calendarPhases).empty();
        const CalendarPhasePtr phase = selectedCalendarPhase();
        // A phase in use cannot be deleted; deletePhase asks the same question again when it runs.
        rights.deletePhase = phase && !calendarPhaseInUseForCalendarPhaseUUID(
                                          m_production, phase->calendarPhaseUUID());
    }
    // What is shown depends on the selection alone, while what may be edited also depends on the
    // user. A user without rights still sees the unit box once a phase is selected.
    rights.unitBoxShown = selectedCalendarPhase() != nullptr;
    rights.unitCalendarBoxShown = rights.unitBoxShown && m_unitCalendar != nullptr;
    if (rights.unitBoxShown) {
        // The file owner may edit the settings of any unit, a schedule owner those of the selected
        // unit.
        rights.editUnitSettings = rights.fileOwner || isScheduleOwnerOfSelectedUnit();
        if (rights.editUnitSettings) {
            rights.answersOpenForUnit = true;
            rights.copyUnit = selectedUnit() != nullptr;
            if (rights.unitCalendarBoxShown) {
                rights.addBlockedDate = true;
                rights.addPeriod = true;
                rights.deleteBlockedDate =
                    m_selectedBlockedDateRow >= 0 &&
                    m_selectedBlockedDateRow < static_cast<int>(m_blockedDates.size());
                // The main period is never offered for deletion, since the other settings hang on
                // it; deleteUnitCalendar refuses it as well.
                rights.deletePeriod =
                    m_selectedPeriodRow >= 0 &&
                    m_selectedPeriodRow < static_cast<int>(m_unitCalendars.size()) &&
                    m_unitCalendars[static_cast<size_t>(m_selectedPeriodRow)]
                            ->mainUnitCalendarFlag() == 0;
            }
        }
    }
    m_rights = rights;
    return m_rights;
}

bool CalendarEditor::titleEditingEnded(const QString& title) {
    if (!m_calendar || !m_rights.calendarFieldsEditable) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    // The commit is tried only if the write succeeded; if either fails, the work is rolled back
    // and false tells the caller that the title was not stored.
    if (!setCalendarTitle(m_production, m_calendar->calendarUUID(), title, work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

bool CalendarEditor::descriptionEditingEnded(const QString& description) {
    if (!m_calendar || !m_rights.calendarFieldsEditable) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    // The same order as for the title: write, then commit, and a rollback when either fails.
    if (!setCalendarDescription(m_production, m_calendar->calendarUUID(), description, work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// Answers the state the switch should show afterwards, not whether the call worked. A refused
// change answers the opposite of what was asked: switching on without the right gives false. After
// a failed write the flag of the held calendar is answered.
bool CalendarEditor::activeChanged(bool on) {
    if (!m_calendar) {
        return !on;
    }
    if (!m_rights.fileOwner && !isScheduleOwnerOfSelectedUnit()) {
        return !on;
    }
    kestrin::UnitOfWork work(m_production);
    if (!setCalendarActive(m_production, m_calendar->calendarUUID(), on, work) || !work.commit()) {
        work.rollback();
        return m_calendar->activeFlag() == 1;
    }
    return on;
}

bool CalendarEditor::deletePhase() {
    const CalendarPhasePtr phase = selectedCalendarPhase();
    if (!phase ||
        calendarPhaseInUseForCalendarPhaseUUID(m_production, phase->calendarPhaseUUID())) {
        return false;
    }
    kestrin::UnitOfWork write(m_production);
    // Collected before the write, while the lists still hold the records of the shown unit;
    // setUnitCalendar empties those lists further down.
    std::vector<RecordPtr> touched{phase, m_unitCalendar};
    touched.insert(touched.end(), m_unitCalendars.begin(), m_unitCalendars.end());
    touched.insert(touched.end(), m_blockedDates.begin(), m_blockedDates.end());
    write.check(deleteCalendarPhaseWithCalendarPhaseUUID(m_production, phase->calendarPhaseUUID(),
                                                         stringWithUUID()),
                touched);
    if (!write.commit()) {
        return false;
    }
    // Runs after the commit, so the settings that belong to the deleted phase are let go before
    // the phase itself. The local pointer keeps the phase alive once it has left the list.
    setUnitCalendar(nullptr);
    removeFromList(m_calendarPhases, phase);
    releaseRecords(m_production, RecordList<CalendarPhase>{phase}, true);
    m_selectedPhaseRow = -1;
    m_selectedUnitIndex = -1;
    configureForCurrentUser();
    return true;
}

bool CalendarEditor::deleteUnitCalendar() {
    const int row = m_selectedPeriodRow;
    if (row < 0 || row >= static_cast<int>(m_unitCalendars.size())) {
        return false;
    }
    const UnitCalendarPtr period = m_unitCalendars[static_cast<size_t>(row)];
    // Refused here too, whatever the rights said, because the blocked dates are read through the
    // main period.
    if (period->mainUnitCalendarFlag() != 0) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    // The deletion and the recount of the strip boards share one unit of work, so they are stored
    // together or not at all. A failed recount therefore keeps the period.
    if (!deleteWorkingDaysPeriod(m_production, period->unitCalendarUUID(), work) ||
        !followUp(selectedCalendarPhase(), work) || !work.commit()) {
        work.rollback();
        return false;
    }
    // Taken out of the list before its use is given back, or releaseList would later give back the
    // same use again.
    m_unitCalendars.erase(m_unitCalendars.begin() + row);
    releaseRecords(m_production, RecordList<UnitCalendar>{period}, true);
    m_selectedPeriodRow = -1;
    configureForCurrentUser();
    return true;
}

bool CalendarEditor::deleteBlockedDate() {
    const int row = m_selectedBlockedDateRow;
    if (row < 0 || row >= static_cast<int>(m_blockedDates.size())) {
        return false;
    }
    const CalendarDateBlockedPtr blocked = m_blockedDates[static_cast<size_t>(row)];
    kestrin::UnitOfWork work(m_production);
    // The namespace must be written out: the plain name would find this member function instead.
    if (!kestrin::deleteBlockedDate(m_production, blocked->calendarDateBlockedUUID(), work) ||
        !followUp(selectedCalendarPhase(), work) || !work.commit()) {
        work.rollback();
        return false;
    }
    m_blockedDates.erase(m_blockedDates.begin() + row);
    releaseRecords(m_production, RecordList<CalendarDateBlocked>{blocked}, true);
    // The rows after the deleted one have moved up, so the old row number would now name another
    // date.
    m_selectedBlockedDateRow = -1;
    configureForCurrentUser();
    return true;
}

bool CalendarEditor::recountStripBoards(const QString& unitUUID, UnitOfWork& work) {
    // True means that nothing failed, not that a recount took place: without a calendar or a
    // selected phase there is nothing to recount.
    const CalendarPhasePtr phase = selectedCalendarPhase();
    return !m_calendar || !phase ||
           recountStripBoardsOfCalendar(m_production, m_calendar->calendarUUID(),
                                        phase->phaseUUID(), unitUUID, work);
}

bool CalendarEditor::shownUnitHasStripBoards(const QString& phaseUUID) const {
    // The phase is a parameter because savePhase asks about the phase being edited, which need not
    // be the selected one.
    return m_calendar && !shownUnitUUID().isEmpty() &&
           anyStripBoardsForCalendarUUIDForUnitUUIDForPhaseUUID(
               m_production, m_calendar->calendarUUID(), shownUnitUUID(), phaseUUID);
}

void CalendarEditor::announceChangeAgain(UnitOfWork& work) const {
    if (m_calendar) {
        // Registered on the unit of work instead of being sent here, so it has to be called before
        // the commit.
        work.emitAgainAfterCommit(&kestrin::CalendarChanges::calendarChanged,
                                  m_calendar->calendarUUID());
    }
}

bool CalendarEditor::followUp(const CalendarPhasePtr& phase, UnitOfWork& work) {
    // With no phase, or no strip board of the shown unit in it, there is nothing to follow up.
    // That counts as success, so the caller goes on to its commit.
    if (!phase || !shownUnitHasStripBoards(phase->phaseUUID())) {
        return true;
    }
    // The recount announces the change, and the follow-up announces it once more.
    if (!recountStripBoards(QString(), work)) {
        return false;
    }
    announceChangeAgain(work);
    return true;
}

// Differs from followUp when the shown unit has no strip board in the phase: followUp then does
// nothing, while this still calls the recount with the shown unit so that the change is announced.
bool CalendarEditor::weekdayFollowUp(UnitOfWork& work) {
    const CalendarPhasePtr phase = selectedCalendarPhase();
    if (phase && shownUnitHasStripBoards(phase->phaseUUID())) {
        // The change is announced, then the recount announces it again.
        if (!recountStripBoards(QString(), work)) {
            return false;
        }
        announceChangeAgain(work);
        return true;
    }
    // No board of the shown unit uses the calendar in the phase: only the change is announced.
    return shownUnitUUID().isEmpty() || recountStripBoards(shownUnitUUID(), work);
}

bool CalendarEditor::saveBlockedDates(const RecordList<CalendarDateBlocked>& dates) {
    if (!m_unitCalendar) {
        return false;
    }
    // New dates are picked out before the write, because an empty identifier is what marks them as
    // new.
    RecordList<CalendarDateBlocked> added;
    for (const auto& date : dates) {
        if (date->calendarDateBlockedUUID().isEmpty()) {
            added.push_back(date);
        }
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::saveBlockedDates(m_production, m_unitCalendar->unitCalendarUUID(), dates, work) ||
        !followUp(selectedCalendarPhase(), work) || !work.commit()) {
        work.rollback();
        return false;
    }
    // Dates that came with an identifier are not added again. Of two dates handed in, one with an
    // identifier and one without, the list grows by one.
    for (const auto& date : added) {
        addInsertedRecord(m_production, date);
        m_blockedDates.push_back(date);
    }
    sortWithComparison(m_blockedDates, &sortByBlockedDateTime);
    configureForCurrentUser();
    return true;
}

bool CalendarEditor::savePeriod(const UnitCalendarPtr& period) {
    if (!m_unitCalendar || !period) {
        return false;
    }
    // Read before the write for the same reason as in saveBlockedDates: the test needs the
    // identifier as it was handed in.
    const bool isNew = period->unitCalendarUUID().isEmpty();
    kestrin::UnitOfWork work(m_production);
    if (!saveWorkingDaysPeriod(m_production, m_unitCalendar->unitCalendarUUID(), period, work) ||
        !followUp(selectedCalendarPhase(), work) || !work.commit()) {
        work.rollback();
        return false;
    }
    if (isNew) {
        addInsertedRecord(m_production, period);
        // A new period goes to the end, so a selected period row keeps naming the same period.
        m_unitCalendars.push_back(period);
    }
    configureForCurrentUser();
    return true;
}

bool CalendarEditor::savePhase(const CalendarPhasePtr& phase, qint64 totalCalendarDays) {
    if (!m_calendar || !phase) {
        return false;
    }
    // An empty identifier means a phase to add; otherwise an existing one is changed further down.
    if (phase->calendarPhaseUUID().isEmpty()) {
        kestrin::UnitOfWork work(m_production);
        if (!addCalendarPhase(m_production, m_calendar->calendarUUID(), phase, totalCalendarDays,
                              work) ||
            !work.commit()) {
            work.rollback();
            return false;
        }
        // Remembered as a pointer because sorting may move its row. With row 1 selected and a new
        // phase sorted in at row 0, the loop below finds the selected phase again at row 2.
        const CalendarPhasePtr selected = selectedCalendarPhase();
        addInsertedRecord(m_production, phase);
        m_calendarPhases.push_back(phase);
        sortCalendarPhaseListByPhase(m_production, m_calendarPhases);
        // The selected phase keeps its selection wherever the new row went.
        for (size_t row = 0; selected && row < m_calendarPhases.size(); ++row) {
            if (m_calendarPhases[row] == selected) {
                m_selectedPhaseRow = static_cast<int>(row);
            }
        }
        configureForCurrentUser();
        return true;
    }

    // Filled by changeCalendarPhase with periods that are released as deleted once the commit has
    // succeeded.
    RecordList<UnitCalendar> merged;
    kestrin::UnitOfWork work(m_production);
    // Asked before the change is written, and used after the follow-up to decide on the further
    // announcement.
    const bool boards = shownUnitHasStripBoards(phase->phaseUUID());
    if (!changeCalendarPhase(m_production, phase, totalCalendarDays, shownUnitUUID(), work,
                             merged) ||
        !followUp(phase, work)) {
        work.rollback();
        return false;
    }
    // The edited phase is announced in every case, after the follow-up's two announcements.
    if (boards) {
        announceChangeAgain(work);
    }
    if (!work.commit()) {
        work.rollback();
        return false;
    }
    if (m_unitCalendar) {
        const UnitCalendarPtr main = m_unitCalendar;
        // Reloads the periods and blocked dates, as the change may have altered them. It comes
        // before the merged periods are released as deleted, so that the lists have given back
        // their own uses first.
        setUnitCalendar(main);
    }
    releaseRecords(m_production, merged, true);
    return true;
}

bool CalendarEditor::copyUnitSettings(const UnitPtr& unit) {
    if (!unit) {
        return false;
    }
    // A unit without a main period in the phase has nothing to take the settings.
    if (!m_unitCalendar) {
        // Counts as success, so the caller cannot tell it from a copy that was made.
        return true;
    }
    RecordList<CalendarDateBlocked> former;
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::copyUnitSettings(m_production, m_unitCalendar->unitCalendarUUID(),
                                   unit->unitUUID(), work, former) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    // Waits for the commit: after a rollback these records are still in the file and must not be
    // treated as deleted.
    releaseRecords(m_production, former, true);
    const UnitCalendarPtr main = m_unitCalendar;
    // Setting the same main period again reads the lists afresh, so they show the copied settings.
    setUnitCalendar(main);
    return true;
}

WeekdayChange CalendarEditor::changeWeekday(int periodRow, int weekday, bool on) {
    WeekdayChange change;
    // Weekdays run from 0 to 6. A bad row, a bad weekday or a missing right sets refused alone,
    // and nothing is written; weekday 7 ends here.
    if (periodRow < 0 || periodRow >= static_cast<int>(m_unitCalendars.size()) || weekday < 0 ||
        weekday > 6 || !(m_rights.fileOwner || isScheduleOwnerOfSelectedUnit())) {
        change.refused = true;
        return change;
    }
    const UnitCalendarPtr period = m_unitCalendars[static_cast<size_t>(periodRow)];
    kestrin::UnitOfWork work(m_production);
    change.saved = setWorkingWeekday(m_production, period->unitCalendarUUID(), weekday, on, work,
                                     &change.mondayTurnedOn) &&
                   weekdayFollowUp(work) && work.commit();
    if (!change.saved) {
        work.rollback();
    }
    change.refused = !change.saved;
    // A write that was tried and did not succeed sets both flags, so failed tells it apart from a
    // change that was turned down beforehand.
    change.failed = !change.saved;
    return change;
}

void CalendarEditor::unitAdded(const QString& unitUUID) {
    // A unit already in the list is not added twice. New units go to the end, so the selected
    // index still names the same unit.
    if (indexOfUnitUUID(unitUUID) >= 0) {
        return;
    }
    if (const UnitPtr unit = getRecordForUUID<Unit>(m_production, unitUUID)) {
        m_units.push_back(unit);
    }
}

// True means that the deleted unit was the selected one and the shown settings have changed. An
// unknown unit, or one that was not selected, gives false.
bool CalendarEditor::unitDeleted(const QString& unitUUID) {
    const int index = indexOfUnitUUID(unitUUID);
    if (index < 0) {
        return false;
    }
    const bool wasSelected = index == m_selectedUnitIndex;
    m_units.erase(m_units.begin() + index);
    if (!wasSelected) {
        // Keeps the same unit selected after the list has closed up: with index 2 selected,
        // deleting unit 0 makes it 1, and deleting unit 3 leaves it at 2.
        if (index < m_selectedUnitIndex) {
            --m_selectedUnitIndex;
        }
        return false;
    }
    // Cleared at once, because after the erase the old index names the following unit, and
    // setUnitCalendar works out the rights from the selected unit.
    m_selectedUnitIndex = -1;
    setUnitCalendar(nullptr);
    if (!m_units.empty() && selectedCalendarPhase()) {
        // Another unit takes over while a phase is selected; with no units left, the settings stay
        // empty.
        chooseUnit(0);
    }
    configureForCurrentUser();
    return true;
}

void CalendarEditor::unitTitleChanged() {
    m_units = getUnitsForPickList(m_production);
    // The new list may be shorter: index 3 with three units becomes 2, and an empty list gives -1,
    // which means no selection.
    if (m_selectedUnitIndex >= static_cast<int>(m_units.size())) {
        m_selectedUnitIndex = static_cast<int>(m_units.size()) - 1;
    }
}

int CalendarEditor::rowOfPhaseUUID(const QString& phaseUUID) const {
    for (size_t row = 0; row < m_calendarPhases.size(); ++row) {
        // Compares the identifier of the production's phase, not that of the calendar phase record
        // that joins it to this calendar.
        if (m_calendarPhases[row]->phaseUUID() == phaseUUID) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// Gives -1 for an unknown unit, which unitAdded takes as leave to add it and unitDeleted as
// nothing to do.
int CalendarEditor::indexOfUnitUUID(const QString& unitUUID) const {
    for (size_t index = 0; index < m_units.size(); ++index) {
        if (m_units[index]->unitUUID() == unitUUID) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

}  // namespace tarvo
