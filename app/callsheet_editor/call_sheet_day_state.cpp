// Loading a shoot day for the call-sheet window: the records are taken through scoped retains,
// so a second load or the window's close gives back exactly what was taken.

#include "app/callsheet_editor/call_sheet_day_state.h"

#include "app/callsheet_editor/call_sheet_call_times.h"
#include "app/callsheet_editor/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/callsheet/call_sheet_permission.h"
#include "kestrin/callsheet/call_sheet_regeneration.h"
#include "kestrin/callsheet/call_sheet_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/records/phase.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using callsheet_editor::Tr;

}  // namespace

// The holders start empty and are bound to the production, which must outlive this object because
// the destructor still releases through them.
CallSheetDayState::CallSheetDayState(kestrin::Production& production)
    : m_production(production),
      m_heldDay(production),
      m_heldStripBoard(production),
      m_heldCalendar(production),
      m_heldCalendarPhases(production),
      m_callSheets(production) {}

CallSheetDayState::~CallSheetDayState() {
    cleanHouse();
}

// The day's own title wins, then its accounting number; a number of 0 marks a day outside the
// phase's count. With board "Main", phase "Shoot" and file "Film", an untitled day 5 gives the
// heading "Call Sheet - Main Shoot Day 5" and the window title "Film - Call Sheet - Main Shoot Day
// 5"; number 0 gives "Main Non-Shoot Day" as the tail. Either output pointer may be null.
void CallSheetDayState::headingFor(const QString& baseFileName, const QString& stripBoardTitle,
                                   const QString& phaseTitle, const kestrin::StripBoardDay& day,
                                   QString* windowTitle, QString* heading) {
    QString tail;
    if (!day.title().isEmpty()) {
        // Passing both strings to one arg() call fills the places in a single pass, so a "%2"
        // inside a board title stays plain text.
        tail = QStringLiteral("%1 %2").arg(stripBoardTitle, day.title());
    } else if (day.accountingDayNumber() != 0) {
        tail = Tr::tr("%1 %2 Day %3")
                   .arg(stripBoardTitle, phaseTitle, QString::number(day.accountingDayNumber()));
    } else {
        tail = Tr::tr("%1 Non-%2 Day").arg(stripBoardTitle, phaseTitle);
    }
    if (heading) {
        *heading = Tr::tr("Call Sheet - %1").arg(tail);
    }
    if (windowTitle) {
        *windowTitle = Tr::tr("%1 - Call Sheet - %2").arg(baseFileName, tail);
    }
}

// Gives the records back, then drops the pointers that were taken from the front of the holders.
// m_day, the labels and the permission are left alone; load() resets those itself.
void CallSheetDayState::cleanHouse() {
    m_callSheets.release();
    m_heldCalendarPhases.release();
    m_heldCalendar.release();
    m_heldStripBoard.release();
    m_heldDay.release();
    m_calendarPhase.reset();
    m_calendar.reset();
    m_stripBoard.reset();
}

bool CallSheetDayState::load(const kestrin::StripBoardDayPtr& day, const QString& baseFileName,
                             bool regenerate) {
    // This has to come before the new retains, or a reload would add to the old ones. It does not
    // touch m_day, so the reference returned by day() can be passed in to reload the same day.
    cleanHouse();
    m_day = day;
    m_labels = CallSheetDayLabels();
    m_regenerationError.clear();
    m_canManage = false;
    // Closing a day is no failure, so the answer is true, with empty labels and no permission to
    // manage.
    if (!day) {
        return true;
    }
    {
        // What the day shows is read under one lock of the file; regeneration and the default
        // call times write outside it.
        const kestrin::ReadSnapshot snapshot(m_production.database());
        m_heldDay.retain(
            kestrin::queryForKey(kestrin::StripBoardDay::tableDef(), day->stripBoardDayUUID()));
        m_heldStripBoard.retain(
            kestrin::queryForKey(kestrin::StripBoard::tableDef(), day->stripBoardUUID()));
        // The board may not be found. The code below then goes on without it: the permission is
        // asked for an empty unit, and the calendar and its phase stay null.
        m_stripBoard = m_heldStripBoard.empty() ? nullptr : m_heldStripBoard.front();
        m_canManage = canManageCallSheetForUnitUUID(
            m_production, m_stripBoard ? m_stripBoard->unitUUID() : QString());
    }
    bool regenerated = true;
    // This runs before the versions are retained below, so the list is read after any rows have
    // been rewritten. A failure is only remembered for the return value.
    if (regenerate) {
        const kestrin::CallSheetRegeneration result =
            kestrin::updateCallSheetDataForStripBoardDayUUID(m_production, day->stripBoardDayUUID(),
                                                             true);
        regenerated = result.succeeded;
        m_regenerationError = result.error;
    }
    // Declared outside the block because applyDefaults() needs it after the snapshot has ended.
    kestrin::StripBoardDayPtr previous;
    {
        const kestrin::ReadSnapshot snapshot(m_production.database());
        kestrin::retainCallSheetsForStripBoardDayUUID(m_production, m_callSheets.list(),
                                                      day->stripBoardDayUUID());
        sortCallSheets();
        if (m_stripBoard) {
            m_heldCalendar.retain(
                kestrin::queryForKey(kestrin::Calendar::tableDef(), m_stripBoard->calendarUUID()));
            m_calendar = m_heldCalendar.empty() ? nullptr : m_heldCalendar.front();
            kestrin::retainCalendarPhaseForCalendarUUIDForPhaseUUID(
                m_production, m_heldCalendarPhases.list(), m_stripBoard->calendarUUID(),
                m_stripBoard->phaseUUID());
            m_calendarPhase = m_heldCalendarPhases.empty() ? nullptr : m_heldCalendarPhases.front();
        }
        // The labels are built from m_stripBoard, m_calendar and m_calendarPhase, so all three
        // must be settled by now.
        fillLabels(baseFileName);
        // The day before is found by its number within the phase, not by the accounting number:
        // phase day 4 looks for phase day 3. Days numbered 1 or lower have none, and
        // applyDefaults() is then given null.
        if (day->phaseDayNumber() >= 2) {
            previous = kestrin::getStripBoardDayForStripBoardUUIDForPhaseDayNumber(
                m_production, day->stripBoardUUID(), day->phaseDayNumber() - 1);
        }
    }
    CallSheetCallTimes::applyDefaults(day, previous.get());
    return regenerated;
}

void CallSheetDayState::sortCallSheets() {
    kestrin::sortCallSheetsByVersionDateTime(m_callSheets.list());
}

// Only accounting day 1 is excluded by number, so a day numbered 0 passes. Whether a source day
// really exists is not looked up here.
bool CallSheetDayState::canCopyCallSheet() const {
    return m_canManage && m_day && m_day->accountingDayNumber() != 1;
}

// Needs a non-null m_day, which load() ensures by returning early. A missing board or phase gives
// empty titles instead of stopping.
void CallSheetDayState::fillLabels(const QString& baseFileName) {
    const kestrin::PhasePtr phase =
        m_stripBoard ? kestrin::getPhaseForUUID(m_production, m_stripBoard->phaseUUID()) : nullptr;
    const QString boardTitle = m_stripBoard ? m_stripBoard->title() : QString();
    const QString phaseTitle = phase ? phase->title() : QString();
    headingFor(baseFileName, boardTitle, phaseTitle, *m_day, &m_labels.windowTitle,
               &m_labels.heading);
    m_labels.stripBoard = boardTitle;
    m_labels.unit = m_stripBoard ? kestrin::titleForUnitUUID(m_production, m_stripBoard->unitUUID())
                                 : QString();
    m_labels.phase = phaseTitle;
    m_labels.calendar = m_calendar ? m_calendar->title() : QString();
    m_labels.dayNumber = kestrin::dayWithStripsOfDaysWithStripsForStripBoardDayUUID(
        m_production, m_day->stripBoardDayUUID());
    // The phase day is turned into one date first, and both the weekday and the short date come
    // from it, so the two cannot disagree. Phase day 3 of a phase lasting 20 days reads "3 of 20".
    // Without a start date these labels keep the empty values load() gave them.
    if (m_calendarPhase && !m_calendarPhase->startDate().isEmpty()) {
        const QString date =
            kestrin::dateStringForDays(m_day->phaseDayNumber(), m_calendarPhase->startDate());
        m_labels.weekday = kestrin::localizedWeekdayFromDate(date);
        m_labels.date = kestrin::localizedShortDateStringForDays(1, date);
        m_labels.phaseDay =
            Tr::tr("%1 of %2").arg(m_day->phaseDayNumber()).arg(m_calendarPhase->durationDays());
    }
}

}  // namespace tarvo
