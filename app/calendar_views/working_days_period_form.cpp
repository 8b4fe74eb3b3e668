/*
 * Loads a calendar record, or proposes defaults for a new one, as plain values and writes them
 * back into a record. The constructor fills the dates, weekdays and hours, the proposal methods
 * adjust them one at a time, and save() copies them all out. Each accepted change sets
 * m_saveEnabled, which nothing here clears again. When a proposed date breaks the order, it is the
 * to date that gives way.
 */
#include "app/calendar_views/working_days_period_form.h"

#include "app/calendar_views/tr.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/string_utilities.h"

#include <QCoreApplication>

namespace tarvo {

using namespace kestrin;

WorkingDaysPeriodForm::WorkingDaysPeriodForm(UnitCalendarPtr edited,
                                             const RecordList<UnitCalendar>& shownPeriods,
                                             const QDate& today)
    : m_edited(std::move(edited)) {
    if (m_edited) {
        const WorkingDayCalendar::Period period = WorkingDayCalendar::periodOf(*m_edited);
        m_weekdays = period.worked;
        m_hours = static_cast<qint64>(m_edited->hoursPerDay());
        m_from = period.from.isValid() ? period.from : today;
        // Falls back to m_from, so m_from has to be settled on the line above first.
        m_to = period.to.isValid() ? period.to : m_from;
        return;
    }
    m_weekdays = {false, true, true, true, true, true, true};
    m_hours = 8;
    const QDate lastTo =
        shownPeriods.empty() ? QDate() : calendarDayFromString(shownPeriods.back()->toDate());
    // A last period ending on 10 March proposes 11 March to 12 March; without a readable end date
    // the proposal is today and tomorrow.
    m_from = lastTo.isValid() ? lastTo.addDays(1) : today;
    m_to = m_from.addDays(1);
}

QString WorkingDaysPeriodForm::sheetTitle() const {
    return isEditing() ? calendar_views::Tr::tr("Edit Unit Calendar")
                       : calendar_views::Tr::tr("Add Unit Calendar");
}

void WorkingDaysPeriodForm::fromDateProposed(const QDate& date) {
    if (!date.isValid()) {
        return;
    }
    m_from = date;
    if (m_to < m_from) {
        m_to = m_from;
    }
    m_saveEnabled = true;
}

QDate WorkingDaysPeriodForm::toDateProposed(const QDate& date) {
    if (date.isValid()) {
        // A day before m_from is replaced, not refused, so it still enables Save.
        m_to = date < m_from ? m_from : date;
        m_saveEnabled = true;
    }
    return m_to;
}

void WorkingDaysPeriodForm::setWeekday(int weekday, bool worked) {
    if (weekday >= 0 && weekday < 7) {
        m_weekdays[static_cast<size_t>(weekday)] = worked;
        m_saveEnabled = true;
    }
}

qint64 WorkingDaysPeriodForm::wholeHours(const QString& text) {
    // The cast drops the fraction before the range test: 7.9 gives 7, 23.5 gives 23, and 1.9 gives
    // 1 and so becomes 8.
    const qint64 hours = static_cast<qint64>(floatValue(text));
    return hours < 2 || hours > 23 ? 8 : hours;
}

void WorkingDaysPeriodForm::hoursEditingEnded(const QString& text) {
    m_hours = wholeHours(text);
    m_saveEnabled = true;
}

UnitCalendarPtr WorkingDaysPeriodForm::save() const {
    // When editing, this is the caller's own record, so the setters below change it at once for
    // everyone who shares the pointer.
    UnitCalendarPtr period = m_edited ? m_edited : std::make_shared<UnitCalendar>();
    period->setFromDate(stringFromCalendarDay(m_from));
    period->setToDate(stringFromCalendarDay(m_to));
    period->setSundayFlag(m_weekdays[0] ? 1 : 0);
    period->setMondayFlag(m_weekdays[1] ? 1 : 0);
    period->setTuesdayFlag(m_weekdays[2] ? 1 : 0);
    period->setWednesdayFlag(m_weekdays[3] ? 1 : 0);
    period->setThursdayFlag(m_weekdays[4] ? 1 : 0);
    period->setFridayFlag(m_weekdays[5] ? 1 : 0);
    period->setSaturdayFlag(m_weekdays[6] ? 1 : 0);
    period->setHoursPerDay(static_cast<float>(m_hours));
    return period;
}

}  // namespace tarvo
