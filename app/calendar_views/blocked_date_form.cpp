/*
 * Turns the state of the blocked-date sheet into records and back. The constructor fills the
 * fields from an edited record or from today, the setters change them as the user works, and
 * save() reads them once at the end. Times are held as display text in between and converted to
 * their stored form only on saving. Two empty stored times mean a whole day, a rule that the
 * constructor, save() and timeText() share.
 */
#include "app/calendar_views/blocked_date_form.h"

#include "app/calendar_views/tr.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "kestrin/calendar/calendar_date_blocked_repository.h"
#include "kestrin/calendar/working_day_calendar.h"

#include <QCoreApplication>

namespace tarvo {

using namespace kestrin;

namespace {

using calendar_views::Tr;

}  // namespace

BlockedDateForm::BlockedDateForm(CalendarDateBlockedPtr edited, const QDate& today)
    : m_edited(std::move(edited)) {
    // Today also remains the range of an edited record whose stored date can't be read.
    m_firstDay = today;
    m_lastDay = today;
    if (!m_edited) {
        return;
    }
    m_description = m_edited->description();
    const QDate day = calendarDayFromString(m_edited->blockedDate());
    if (day.isValid()) {
        m_firstDay = day;
        m_lastDay = day;
    }
    m_fromTime = SelectTimeViewController::shortTimeFromStoredTime(m_edited->fromTime());
    m_toTime = SelectTimeViewController::shortTimeFromStoredTime(m_edited->toTime());
    // One stored time is enough to make this false: a record with only an end time opens with its
    // time pickers enabled.
    m_entireDay = m_edited->fromTime().isEmpty() && m_edited->toTime().isEmpty();
}

QString BlockedDateForm::sheetTitle() const {
    return isEditing() ? Tr::tr("Edit Blocked Date") : Tr::tr("Add Blocked Date");
}

void BlockedDateForm::setRange(const QDate& firstDay, const QDate& lastDay) {
    if (!firstDay.isValid()) {
        return;
    }
    m_firstDay = firstDay;
    m_lastDay = lastDay.isValid() && firstDay <= lastDay ? lastDay : firstDay;
}

void BlockedDateForm::setEntireDay(bool on) {
    // The typed times are lost here; switching back off leaves both fields empty.
    m_entireDay = on;
    if (on) {
        m_fromTime.clear();
        m_toTime.clear();
    }
}

std::optional<RecordList<CalendarDateBlocked>> BlockedDateForm::save() const {
    if (m_description.isEmpty()) {
        return std::nullopt;
    }
    const QString fromTime =
        m_entireDay ? QString() : SelectTimeViewController::storedTimeFromShortTime(m_fromTime);
    const QString toTime =
        m_entireDay ? QString() : SelectTimeViewController::storedTimeFromShortTime(m_toTime);
    const auto fill = [&](CalendarDateBlocked& blocked, const QDate& day) {
        blocked.setDescription(m_description);
        blocked.setBlockedDate(stringFromCalendarDay(day));
        blocked.setFromTime(fromTime);
        blocked.setToTime(toTime);
    };
    RecordList<CalendarDateBlocked> records;
    if (m_edited) {
        // The edited record itself is changed, although save() is const, and it takes the first
        // day only; the last day plays no part.
        fill(*m_edited, m_firstDay);
        records.push_back(m_edited);
        return records;
    }
    // The walk's horizon bounds a range typed far into the future.
    const qint64 days =
        std::min<qint64>(m_firstDay.daysTo(m_lastDay) + 1, WorkingDayCalendar::kHorizonDays);
    for (qint64 offset = 0; offset < days; ++offset) {
        auto blocked = std::make_shared<CalendarDateBlocked>();
        fill(*blocked, m_firstDay.addDays(offset));
        records.push_back(blocked);
    }
    return records;
}

QString BlockedDateForm::timeText(const CalendarDateBlocked& blocked) {
    const QString from = localizedFromTime(blocked);
    const QString to = localizedToTime(blocked);
    // Both times empty must be tested first, or the next test would catch that case and show a
    // start time that doesn't exist.
    if (blocked.fromTime().isEmpty() && blocked.toTime().isEmpty()) {
        return Tr::tr("All Day");
    }
    if (blocked.toTime().isEmpty()) {
        return Tr::tr("From %1 to end of day").arg(from);
    }
    if (blocked.fromTime().isEmpty()) {
        return Tr::tr("From start of day to %1").arg(to);
    }
    return Tr::tr("From %1 to %2").arg(from, to);
}

}  // namespace tarvo
