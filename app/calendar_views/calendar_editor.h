// The editor of one calendar, apart from its window: the calendar's phases, the production's units,
// and for the selected phase and unit that unit's working-day periods and blocked dates; who may
// change what; the deletes; what the phase, period, blocked-date and unit sheets hand back; and the
// renumbering of the stripboards that use the calendar after a change of working days.
//
// Every listed record holds one counted use in the production's cache until the editor lets it
// go. Every action that writes runs one operation of kestrin/calendar/calendar_writes.h in one unit
// of work and answers whether it was kept; a failed action is rolled back and leaves the file and
// the lists as they were.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_date_blocked.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_calendar.h"

#include <QString>
#include <vector>

namespace tarvo {

// What the current user is given in the editor; hidden controls are false.
struct CalendarEditorRights {
    bool fileOwner = false;
    // The title and description fields can be edited.
    bool calendarFieldsEditable = false;
    bool addPhase = false;
    bool deletePhase = false;
    // Phase rows show their edit button and edit on a double-click.
    bool editPhases = false;
    // The unit box (unit choice) and the unit-calendar box (periods and blocked dates).
    bool unitBoxShown = false;
    bool unitCalendarBoxShown = false;
    // The file owner or the schedule owner of the selected unit: period and blocked-date rows
    // can be edited.
    bool editUnitSettings = false;
    bool copyUnit = false;
    bool addPeriod = false;
    bool deletePeriod = false;
    bool addBlockedDate = false;
    bool deleteBlockedDate = false;
    // Whether the editor acts on the stripboard window's "open to phase" and "for unit" requests.
    bool answersOpenToPhase = false;
    bool answersOpenForUnit = false;
};

// What a weekday box of a period row came to.
struct WeekdayChange {
    // The box goes back to its former state: the user may not change it (nothing saved).
    bool refused = false;
    // The last working day was turned off: Monday was turned on in its place.
    bool mondayTurnedOn = false;
    // The period was saved.
    bool saved = false;
    // The write failed: nothing changed, and the user is told.
    bool failed = false;
};

// Main thread only. The production outlives the editor.
class CalendarEditor {
public:
    explicit CalendarEditor(kestrin::Production& production);
    ~CalendarEditor();
    CalendarEditor(const CalendarEditor&) = delete;
    CalendarEditor& operator=(const CalendarEditor&) = delete;

    kestrin::Production& production() { return m_production; }

    // --- what is shown -------------------------------------------------------------------------
    // Shows a calendar: its phases in production-phase order, the units once per editor.
    void setCalendar(const kestrin::CalendarPtr& calendar);
    const kestrin::CalendarPtr& calendar() const { return m_calendar; }
    const kestrin::RecordList<kestrin::CalendarPhase>& calendarPhases() const {
        return m_calendarPhases;
    }
    const std::vector<kestrin::UnitPtr>& units() const { return m_units; }
    // The shown unit's main unit calendar in the selected phase; none while no settings show.
    const kestrin::UnitCalendarPtr& unitCalendar() const { return m_unitCalendar; }
    const kestrin::RecordList<kestrin::UnitCalendar>& unitCalendars() const {
        return m_unitCalendars;
    }
    const kestrin::RecordList<kestrin::CalendarDateBlocked>& blockedDates() const {
        return m_blockedDates;
    }
    // Gives back every use; the lists are empty afterwards.
    void cleanHouse();

    // --- selections ----------------------------------------------------------------------------
    // The phases table's selection changed (-1: none): the settings go; with a phase the first
    // unit is chosen and its settings load.
    void selectPhaseRow(int row);
    int selectedPhaseRow() const { return m_selectedPhaseRow; }
    kestrin::CalendarPhasePtr selectedCalendarPhase() const;
    // "Unit Settings for %1 Phase" with the selected phase's title; empty without a selection.
    QString selectedPhaseLabel() const;
    // The unit choice changed (-1: none, which changes nothing): the unit's main unit calendar of
    // the selected phase loads, or no settings show when it has none.
    void chooseUnit(int index);
    int selectedUnitIndex() const { return m_selectedUnitIndex; }
    kestrin::UnitPtr selectedUnit() const;
    // Loads the settings of a main unit calendar (none: hides them).
    void setUnitCalendar(const kestrin::UnitCalendarPtr& unitCalendar);
    void setSelectedPeriodRow(int row) { m_selectedPeriodRow = row; }
    int selectedPeriodRow() const { return m_selectedPeriodRow; }
    void setSelectedBlockedDateRow(int row) { m_selectedBlockedDateRow = row; }
    int selectedBlockedDateRow() const { return m_selectedBlockedDateRow; }

    // --- rights --------------------------------------------------------------------------------
    // Works out what the user may do now and keeps it (rights()).
    const CalendarEditorRights& configureForCurrentUser();
    const CalendarEditorRights& rights() const { return m_rights; }
    // The current user holds the schedule-owner role in the selected unit (never without one).
    bool isScheduleOwnerOfSelectedUnit() const;

    // --- the calendar's own fields -------------------------------------------------------------
    bool titleEditingEnded(const QString& title);
    bool descriptionEditingEnded(const QString& description);
    // The active box was clicked to `on`; answers the state the box must show (the former one
    // when the user may not change it or the save failed).
    bool activeChanged(bool on);

    // --- deletes (the "Yes" of their confirmations) ---------------------------------------------
    bool deletePhase();
    // Hands the selected period's days to the period before it (none before it: nothing is
    // extended); the main period is never deleted.
    bool deleteUnitCalendar();
    bool deleteBlockedDate();

    // --- what the sheets hand back --------------------------------------------------------------
    // These and the deletes above recount the stripboards in the change's own unit of work when
    // a board of this calendar, the shown unit and the phase exists (every board of the calendar
    // and the selected phase, announced once with CalendarChanges::calendarChanged after commit); a
    // failed recount keeps nothing of the change.
    // New records (empty key) are inserted under the shown unit's main unit calendar, edited ones
    // saved; then the follow-up runs once for the whole list.
    bool saveBlockedDates(const kestrin::RecordList<kestrin::CalendarDateBlocked>& dates);
    bool savePeriod(const kestrin::UnitCalendarPtr& period);
    // A new phase gets a main period for every unit spanning `totalCalendarDays`; an edited one
    // moves the shown unit's periods with its start and ends the last on its last day.
    bool savePhase(const kestrin::CalendarPhasePtr& phase, qint64 totalCalendarDays);
    // Replaces the shown unit's main period and blocked dates by copies of the unit's; nothing
    // changes (and the answer is true) while the shown unit has no main period in the phase.
    bool copyUnitSettings(const kestrin::UnitPtr& unit);
    // A weekday box of a period row; `weekday` 0 Sunday to 6 Saturday. In the change's unit of
    // work the selected phase's stripboards are recounted when one belongs to the shown unit
    // (otherwise the shown unit's), and CalendarChanges::calendarChanged announced after commit.
    WeekdayChange changeWeekday(int periodRow, int weekday, bool on);

    // --- what other windows announce ----------------------------------------------------------
    void unitAdded(const QString& unitUUID);
    // Answers whether the selected unit changed (its settings were loaded again).
    bool unitDeleted(const QString& unitUUID);
    void unitTitleChanged();
    // The phase row of the production phase; -1 when none shows it.
    int rowOfPhaseUUID(const QString& phaseUUID) const;
    int indexOfUnitUUID(const QString& unitUUID) const;

private:
    void releaseSettings();
    // The recount of the boards of the calendar and the selected phase (only the unit's when
    // `unitUUID` is not empty), in the change's unit of work.
    bool recountStripBoards(const QString& unitUUID, kestrin::UnitOfWork& work);
    // After a change of the shown unit's settings in the phase: when a stripboard of this
    // calendar, the shown unit and the phase exists, the recount above for every unit, and the
    // change announced twice (the recount's and the follow-up's).
    bool followUp(const kestrin::CalendarPhasePtr& phase, kestrin::UnitOfWork& work);
    // After a weekday change: the change announced, and with such a board the recount, which
    // announces it again.
    bool weekdayFollowUp(kestrin::UnitOfWork& work);
    // CalendarChanges::calendarChanged once more after commit, beside an equal announcement.
    void announceChangeAgain(kestrin::UnitOfWork& work) const;
    bool shownUnitHasStripBoards(const QString& phaseUUID) const;
    kestrin::RecordList<kestrin::UnitCalendar> periodsOfShownUnit(const QString& calendarPhaseUUID);
    QString shownUnitUUID() const;

    kestrin::Production& m_production;
    kestrin::CalendarPtr m_calendar;
    kestrin::RecordList<kestrin::Calendar> m_calendarUse;
    kestrin::RecordList<kestrin::CalendarPhase> m_calendarPhases;
    std::vector<kestrin::UnitPtr> m_units;
    bool m_unitsLoaded = false;
    kestrin::UnitCalendarPtr m_unitCalendar;
    kestrin::RecordList<kestrin::UnitCalendar> m_unitCalendarUse;
    kestrin::RecordList<kestrin::UnitCalendar> m_unitCalendars;
    kestrin::RecordList<kestrin::CalendarDateBlocked> m_blockedDates;
    int m_selectedPhaseRow = -1;
    int m_selectedUnitIndex = -1;
    int m_selectedPeriodRow = -1;
    int m_selectedBlockedDateRow = -1;
    CalendarEditorRights m_rights;
};

}  // namespace tarvo
