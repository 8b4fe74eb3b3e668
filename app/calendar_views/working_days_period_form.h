// What the working-day period sheet decides, apart from its widgets: the dates and weekdays it
// proposes for a new period after the shown ones, how a proposed date keeps from before to, the
// hours rule (a whole number from 2 to 23, else 8), and the period it hands back. It writes
// nothing; the calendar editor inserts or saves what it returns.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/unit_calendar.h"

#include <QDate>
#include <QString>
#include <array>

namespace tarvo {

// Any thread; plain values.
class WorkingDaysPeriodForm {
public:
    // Editing `edited`, or adding after the last of `shownPeriods` (in FromDate order) when it
    // is none. `today` stands in for an edited period without a FromDate, or when no period shows.
    WorkingDaysPeriodForm(kestrin::UnitCalendarPtr edited,
                          const kestrin::RecordList<kestrin::UnitCalendar>& shownPeriods,
                          const QDate& today);

    bool isEditing() const { return m_edited != nullptr; }
    QString sheetTitle() const;
    QDate fromDate() const { return m_from; }
    QDate toDate() const { return m_to; }
    // By weekday, 0 Sunday to 6 Saturday.
    const std::array<bool, 7>& weekdays() const { return m_weekdays; }
    qint64 hours() const { return m_hours; }
    bool saveEnabled() const { return m_saveEnabled; }

    // A from date after the to date takes the to date along.
    void fromDateProposed(const QDate& date);
    // A to date before the from date becomes the from date; answers the date kept.
    QDate toDateProposed(const QDate& date);
    void setWeekday(int weekday, bool worked);
    // The hours text as a whole number; outside 2 to 23 it becomes 8.
    void hoursEditingEnded(const QString& text);

    // The edited period or a new one (with the unit calendar defaults) holding the sheet's values.
    kestrin::UnitCalendarPtr save() const;

    // The hours rule on its own.
    static qint64 wholeHours(const QString& text);

private:
    kestrin::UnitCalendarPtr m_edited;
    QDate m_from;
    QDate m_to;
    std::array<bool, 7> m_weekdays{};
    qint64 m_hours = 8;
    bool m_saveEnabled = false;
};

}  // namespace tarvo
