/*
 * Keeps the working days, the calendar days they span, and the start and end dates of one calendar
 * phase in step while it is added or edited. Each calculation takes one of the two counts as
 * given, derives the other from the main unit's working days, and then sets the end from start and
 * total. Typed counts recalculate at once, but setStartDate and endDateProposed only store their
 * values, so the caller has to run the matching calculation afterwards. The edited record keeps
 * its old values until save().
 */
#include "app/calendar_views/calendar_phase_form.h"

#include "app/calendar_views/calendar_phase_choices.h"
#include "app/calendar_views/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/string_utilities.h"

#include <QCoreApplication>

#include <algorithm>

namespace tarvo {

using namespace kestrin;

namespace {

using calendar_views::Tr;

// Typed counts stay within the walk's horizon.
qint64 bounded(qint64 value) {
    // The upper limit also bounds the day-by-day loop in calculateDaysForTotalDays; a negative
    // count becomes 0.
    return std::clamp<qint64>(value, 0, WorkingDayCalendar::kHorizonDays);
}

}  // namespace

CalendarPhaseForm::CalendarPhaseForm(Production& production, CalendarPtr calendar,
                                     CalendarPhasePtr edited, const QDate& today)
    : m_production(production), m_calendar(std::move(calendar)), m_edited(std::move(edited)) {
    if (m_edited) {
        // When the production phase is not found, the list stays empty and the choice stays -1, so
        // save() returns none.
        if (const PhasePtr phase = getPhaseForUUID(m_production, m_edited->phaseUUID())) {
            m_phases.push_back(phase);
            m_chosen = 0;
        }
        m_duration = bounded(m_edited->durationDays());
        const QDate start = calendarDayFromString(m_edited->startDate());
        m_startDate = start.isValid() ? start : today;
        // Needs the duration and start date set above; the total and the end date are derived here
        // and not read from the record.
        calculateDaysForShootDays();
        m_budgetText = currencyStringFromFloat(m_edited->budget());
        return;
    }
    // Without a calendar this list stays empty, and every live production phase is offered.
    RetainedRecords<CalendarPhase> existing(m_production);
    if (m_calendar) {
        retainCalendarPhasesForCalendarUUID(m_production, existing.list(),
                                            m_calendar->calendarUUID());
    }
    m_phases = phasesWithoutCalendarPhase(m_production, existing.list());
    m_startDate = today;
    m_endDate = today;
    m_budgetText = currencyStringFromFloat(0);
}

QString CalendarPhaseForm::sheetTitle() const {
    return isEditing() ? Tr::tr("Edit Calendar Phase") : Tr::tr("Add Calendar Phase");
}

void CalendarPhaseForm::choosePhase(int index) {
    if (isEditing()) {
        return;
    }
    // Any index outside the list becomes -1, the state in which saveEnabled() is false and save()
    // returns none.
    m_chosen = index >= 0 && index < static_cast<int>(m_phases.size()) ? index : -1;
}

QString CalendarPhaseForm::durationCaption() const {
    // The range test comes first because -1 must not be used as an index.
    const bool shooting =
        m_chosen >= 0 && m_phases[static_cast<size_t>(m_chosen)]->productionPhaseFlag() == 1;
    return shooting ? Tr::tr("Shoot Days") : Tr::tr("Work Days");
}

void CalendarPhaseForm::durationEditingEnded(qint64 value) {
    m_duration = value == 0 ? 1 : bounded(value);
    calculateDaysForShootDays();
}

void CalendarPhaseForm::totalDaysEditingEnded(qint64 value) {
    m_totalDays = value == 0 ? 1 : bounded(value);
    calculateDaysForTotalDays();
}

void CalendarPhaseForm::setStartDate(const QDate& date) {
    if (date.isValid()) {
        m_startDate = date;
    }
}

bool CalendarPhaseForm::endDateProposed(const QDate& date) {
    // An invalid date is ignored but still answers true, since false is kept for an end before the
    // start, which the sheet explains to the user.
    if (!date.isValid() || !m_startDate.isValid()) {
        return true;
    }
    if (date < m_startDate) {
        return false;
    }
    m_endDate = date;
    // The start day counts too: from 3 March to 5 March daysTo gives 2, and the total is 3.
    m_totalDays = bounded(m_startDate.daysTo(date) + 1);
    return true;
}

void CalendarPhaseForm::budgetEditingEnded(const QString& text) {
    m_budgetText = currencyString(text);
}

void CalendarPhaseForm::setEndFromTotal() {
    // The start is day one of the total, so 10 June with a total of 5 ends on 14 June.
    m_endDate = m_startDate.isValid() ? m_startDate.addDays(m_totalDays - 1) : QDate();
}

WorkingDayCalendar CalendarPhaseForm::mainUnitDays() const {
    // A phase being added has no periods yet: every calendar day counts.
    if (!m_edited) {
        return WorkingDayCalendar();
    }
    return WorkingDayCalendar::forUnit(m_production, m_edited->calendarPhaseUUID(),
                                       mainUnitUUID(m_production),
                                       WorkingDayCalendar::BlockedDatesOf::FirstPeriod,
                                       WorkingDayCalendar::UncoveredDays::WeekdaysWorked);
}

// The duration is kept and the total follows. With Monday to Friday worked, no blocked dates and a
// Monday start, 6 working days reach the next Monday, a total of 8. Without periods the total
// equals the duration.
void CalendarPhaseForm::calculateDaysForShootDays() {
    const WorkingDayCalendar calendar = mainUnitDays();
    if (calendar.hasPeriods()) {
        m_totalDays = calendar.spanForWorkingDays(m_startDate, m_duration).days;
    } else {
        m_totalDays = m_duration;
    }
    setEndFromTotal();
}

// The total is kept and the working days inside it are counted, so the end may fall on a day off:
// 7 days from a Monday, with Monday to Friday worked, count as 5 and end on the Sunday. Running
// the opposite calculation on that result would pull the end back to Friday.
void CalendarPhaseForm::calculateDaysForTotalDays() {
    const WorkingDayCalendar calendar = mainUnitDays();
    if (calendar.hasPeriods()) {
        qint64 counted = 0;
        // An invalid start date ends the loop at once and leaves the count at 0.
        for (qint64 day = 0; day < m_totalDays && m_startDate.isValid(); ++day) {
            if (calendar.isWorkingDay(m_startDate.addDays(day))) {
                ++counted;
            }
        }
        m_duration = counted;
    } else {
        m_duration = m_totalDays;
    }
    setEndFromTotal();
}

CalendarPhasePtr CalendarPhaseForm::save() {
    if (m_chosen < 0) {
        return nullptr;
    }
    // An edited phase is changed in place and the same object is returned, so its other holders
    // see the new values at once. The total and the end date are not put on the record; the caller
    // reads the total from totalDays().
    CalendarPhasePtr phase = m_edited ? m_edited : std::make_shared<CalendarPhase>();
    phase->setPhaseUUID(m_phases[static_cast<size_t>(m_chosen)]->phaseUUID());
    phase->setDurationDays(m_duration);
    phase->setStartDate(stringFromCalendarDay(m_startDate));
    phase->setBudget(floatValueFromCurrencyString(m_budgetText));
    return phase;
}

}  // namespace tarvo
