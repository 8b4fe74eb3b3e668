#include "app/calendar_views/calendars_list.h"

#include "app/calendar_views/calendar_phase_choices.h"
#include "kestrin/calendar/calendar_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit.h"
#include "kestrin/stripboards/schedule_notifications.h"

#include <QCoreApplication>

namespace tarvo {

using namespace kestrin;

namespace {

QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::CalendarsList", text);
}

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

}  // namespace

CalendarsList::CalendarsList(Production& production) : m_production(production) {}

CalendarsList::~CalendarsList() {
    cleanHouse();
}

void CalendarsList::release(RecordList<Calendar>& list) {
    releaseRecords(m_production, list, false);
    list.clear();
}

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
    auto calendar = std::make_shared<Calendar>();
    calendar->setProductionUUID(m_production.productionUUID());
    calendar->setTitle(title);
    calendar->setDescription(description);
    calendar->setActiveFlag(active ? 1 : 0);

    kestrin::UnitOfWork write(m_production);
    static_cast<void>(write.insert(calendar));
    RetainedRecords<Unit> units(m_production);
    units.retainAll();
    QDate running = today;
    for (const PhasePtr& phase : productionPhasesInOrder(m_production)) {
        if (!write.ok()) {
            break;
        }
        auto calendarPhase = std::make_shared<CalendarPhase>();
        calendarPhase->setCalendarUUID(calendar->calendarUUID());
        calendarPhase->setPhaseUUID(phase->phaseUUID());
        calendarPhase->setDurationDays(1);
        calendarPhase->setStartDate(stringFromCalendarDay(running));
        calendarPhase->setBudget(0);
        static_cast<void>(write.insert(calendarPhase));
        for (const auto& unit : units) {
            auto unitCalendar = newUnitCalendar();
            unitCalendar->setUnitUUID(unit->unitUUID());
            unitCalendar->setCalendarPhaseUUID(calendarPhase->calendarPhaseUUID());
            unitCalendar->setMainUnitCalendarFlag(1);
            unitCalendar->setFromDate(calendarPhase->startDate());
            unitCalendar->setToDate(calendarPhase->startDate());
            static_cast<void>(write.insert(unitCalendar));
        }
        running = running.addDays(1);
    }
    units.release();
    write.postAfterCommit(latin(TRCalendarAddedNotification), nullptr,
                          {{latin(kCalendarUUIDKey), calendar->calendarUUID()}});
    if (!write.commit()) {
        return nullptr;
    }
    refreshView();
    const int row = rowOfCalendarUUID(calendar->calendarUUID());
    return row >= 0 ? calendarAtRow(row) : calendar;
}

CalendarPtr CalendarsList::copyCalendar(int row) {
    const CalendarPtr source = calendarAtRow(row);
    if (!source) {
        return nullptr;
    }
    auto copy = std::make_shared<Calendar>();
    kestrin::UnitOfWork write(m_production);
    static_cast<void>(write.insert(copy));
    if (write.ok()) {
        write.check(kestrin::copyCalendar(m_production, *copy, *source));
    }
    copy->setTitle(translate("%1 Copy").arg(source->title()));
    static_cast<void>(write.save(copy));
    if (!write.commit()) {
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
    m_entities.erase(m_entities.begin() + row);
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
