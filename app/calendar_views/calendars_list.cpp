/*
 * Keeps the retained calendars in two sorted lists and flattens them, headers included, into one
 * vector of rows through which callers address a calendar by row number. A successful save or copy
 * ends in a full rebuild by refreshView, while a delete edits the lists and rows in place. Row
 * numbers therefore hold only until the next of these calls.
 */
#include "app/calendar_views/calendars_list.h"

#include "app/calendar_views/calendar_phase_choices.h"
#include "app/calendar_views/tr.h"
#include "kestrin/calendar/calendar_repository.h"
#include "kestrin/calendar/calendar_writes.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/participant.h"

#include <QCoreApplication>

namespace tarvo {

using namespace kestrin;

namespace {

using calendar_views::Tr;

}  // namespace

CalendarsList::CalendarsList(Production& production) : m_production(production) {}

CalendarsList::~CalendarsList() {
    cleanHouse();
}

void CalendarsList::release(RecordList<Calendar>& list) {
    releaseRecords(m_production, list, false);
    list.clear();
}

// Also the first step of refreshView: the old uses are given back before new ones are taken, so
// uses do not pile up however often the list is read.
void CalendarsList::cleanHouse() {
    m_entities.clear();
    release(m_active);
    release(m_inactive);
}

void CalendarsList::refreshView() {
    cleanHouse();
    retainActiveCalendars(m_production, m_active);
    sortWithComparison(m_active, &sortByActiveThenTitle);
    retainInactiveCalendars(m_production, m_inactive);
    sortWithComparison(m_inactive, &sortByActiveThenTitle);

    // With two active calendars and one inactive, the rows are header 0, calendars 1 and 2, header
    // 3 and calendar 4.
    m_entities.push_back(CalendarsListEntity{1, nullptr});
    for (const auto& calendar : m_active) {
        m_entities.push_back(CalendarsListEntity{0, calendar});
    }
    if (!m_inactive.empty()) {
        m_entities.push_back(CalendarsListEntity{2, nullptr});
        for (const auto& calendar : m_inactive) {
            m_entities.push_back(CalendarsListEntity{0, calendar});
        }
    }
}

CalendarsListButtons CalendarsList::configureButtons(int selectedRow) const {
    CalendarsListButtons buttons;
    const auto user = m_production.currentUser();
    // Without a current user, or with one who is not the file owner, the result keeps its defaults
    // and all three buttons stay off.
    if (!user || user->fileOwnerFlag() != 1) {
        return buttons;
    }
    buttons.add = true;
    if (const CalendarPtr calendar = calendarAtRow(selectedRow)) {
        buttons.copy = true;
        buttons.remove = canDeleteCalendarWithUUID(m_production, calendar->calendarUUID());
    }
    return buttons;
}

CalendarPtr CalendarsList::calendarAtRow(int row) const {
    if (row < 0 || row >= static_cast<int>(m_entities.size())) {
        return nullptr;
    }
    return m_entities[static_cast<size_t>(row)].calendar;
}

int CalendarsList::rowOfCalendarUUID(const QString& calendarUUID) const {
    for (size_t row = 0; row < m_entities.size(); ++row) {
        const auto& calendar = m_entities[row].calendar;
        if (calendar && calendar->calendarUUID() == calendarUUID) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

CalendarPtr CalendarsList::saveCalendar(const QString& title, const QString& description,
                                        bool active, const QDate& today) {
    QStringList phaseUUIDs;
    for (const PhasePtr& phase : productionPhasesInOrder(m_production)) {
        phaseUUIDs.append(phase->phaseUUID());
    }
    kestrin::UnitOfWork work(m_production);
    const CalendarPtr calendar = addCalendar(
        m_production, CalendarValues{title, description, active}, phaseUUIDs, today, work);
    // A null calendar skips the commit, so this one branch rolls back after a failed write as well
    // as after a failed commit.
    if (!calendar || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    refreshView();
    const int row = rowOfCalendarUUID(calendar->calendarUUID());
    // The record held by the refreshed list is preferred, so the caller works with the object the
    // rows show. The one built above is the answer only when the calendar is not among the rows.
    return row >= 0 ? calendarAtRow(row) : calendar;
}

CalendarPtr CalendarsList::copyCalendar(int row) {
    const CalendarPtr source = calendarAtRow(row);
    if (!source) {
        return nullptr;
    }
    kestrin::UnitOfWork work(m_production);
    const CalendarPtr copy = copyCalendarWithTitle(m_production, source->calendarUUID(),
                                                   Tr::tr("%1 Copy").arg(source->title()), work);
    if (!copy || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    refreshView();
    const int copyRow = rowOfCalendarUUID(copy->calendarUUID());
    return copyRow >= 0 ? calendarAtRow(copyRow) : copy;
}

bool CalendarsList::deleteCalendar(int row) {
    const CalendarPtr calendar = calendarAtRow(row);
    if (!calendar || !deleteCalendarWithUUID(m_production, calendar->calendarUUID())) {
        return false;
    }
    // calendarAtRow has already checked the range. The rows below move up by one: after deleting
    // row 1, the former row 2 is row 1.
    m_entities.erase(m_entities.begin() + row);
    // The row does not tell which list holds the calendar, so both are searched. Its use is given
    // back here and the entry erased, so that cleanHouse does not give it back a second time. The
    // break is needed because erase invalidates the iterator.
    for (auto* list : {&m_active, &m_inactive}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (*it == calendar) {
                releaseRecords(m_production, RecordList<Calendar>{calendar}, true);
                list->erase(it);
                break;
            }
        }
    }
    return true;
}

}  // namespace tarvo
